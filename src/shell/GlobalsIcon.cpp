/*
 * Makes a transparent 32 x 32 picture and has the platform draw the file's small icon into it at
 * (10, 7).
 */
#include "shell/GlobalsIcon.h"

#include "platform/FileIcon.h"

#include <QPainter>

namespace Globals {

QPixmap getIcon(const QString& path)
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    platform::drawSmallFileIcon(painter, QPoint(10, 7), path);
    return picture;
}

} // namespace Globals
