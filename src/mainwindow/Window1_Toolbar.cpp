// The main window's toolbar: each item shows the window it names, or opens
// or closes the drawer it names.
#include "mainwindow/Window1.h"

#include "averages/EditHeadings.h"
#include "graphwindow/GrafThingWindow.h"
#include "records/InfoWindow.h"
#include "records/logsWindow.h"

#include <QAction>

namespace {
void bringUp(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}
} // namespace

void Window1::Toolbar11_Action(QAction& item)
{
    const QString name = item.objectName();
    if (name == u"ResourcesBtn")
        openOrCloseResources();
    else if (name == u"LogsBtn")
        bringUp(logsWindow::instance());
    else if (name == u"TeamMedBtn")
        bringUp(InfoWindow::instance());
    else if (name == u"GraphBtn")
        bringUp(GrafThingWindow::instance());
    else if (name == u"DailyBtn")
        openOrCloseDetails();
    else if (name == u"HeadingsBtn")
        bringUp(EditHeadings::instance());
}
