#pragma once

#include <QPoint>
#include <QString>

class QPainter;

namespace platform {

// The desktop's small (16 x 16) icon of a file or folder, drawn with its
// top-left corner at the point.
void drawSmallFileIcon(QPainter& painter, QPoint at, const QString& path);

} // namespace platform
