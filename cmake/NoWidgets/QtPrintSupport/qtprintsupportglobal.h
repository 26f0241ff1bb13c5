// Stands before Qt's own header on the include path of the widget-free
// libraries (platform core, core, chart): every printing header includes it.
#error "The widget-free layers must not include a printing header."
