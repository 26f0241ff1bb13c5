// The main window's toolbar. Only the headings editor is reached from here
// so far; the other items are dispatched once their windows exist.
#include "mainwindow/Window1.h"

#include "averages/EditHeadings.h"

#include <QAction>

void Window1::Toolbar11_Action(QAction& item)
{
    if (item.objectName() == u"HeadingsBtn") {
        EditHeadings& editor = EditHeadings::instance();
        editor.show();
        editor.raise();
        editor.activateWindow();
    }
}
