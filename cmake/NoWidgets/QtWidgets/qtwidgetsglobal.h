// Stands before Qt's own header on the include path of the widget-free
// libraries (platform core, core, chart): every widget header includes it.
#error "The widget-free layers must not include a widget header."
