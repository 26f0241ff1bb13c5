/*
 * Draws a file or folder's desktop icon, as Qt's icon provider gives it, at 16 by 16 pixels.
 */
#include "platform/FileIcon.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QPainter>

namespace platform {

void drawSmallFileIcon(QPainter& painter, QPoint at, const QString& path)
{
    const QIcon icon = QFileIconProvider().icon(QFileInfo(path));
    painter.drawPixmap(at, icon.pixmap(16, 16));
}

} // namespace platform
