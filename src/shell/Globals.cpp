/*
 * Builds the resources drawer's file icon from the desktop's icon provider and puts every shared
 * setting back to the value its declaration starts with.
 */
#include "shell/Globals.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QPainter>

namespace Globals {

QPixmap getIcon(const QString& path)
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    const QIcon icon = QFileIconProvider().icon(QFileInfo(path));
    QPainter painter(&picture);
    painter.drawPixmap(10, 7, icon.pixmap(16, 16));
    return picture;
}

void resetToDefaults()
{
    gOver = 13.0;
    gCaution = 9.0;
    gLow = 5.0;
    gUnder = 3.0;
    gShowIndicators = true;
    gIncludeMeds = gIncludeExercise = gIncludeFood = false;
    gExercise.clear();
    gFood.clear();
    gMedication.clear();
    gJournal.clear();
    // The open-drawer and printing flags are cleared too, and ps goes back to absent.
    gDetailsOpen = fileWindowOpen = gFilesOpen = gPrintingOn = false;
    ps.reset();
}

} // namespace Globals
