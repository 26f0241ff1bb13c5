#pragma once

#include <QPixmap>
#include <QString>

// The window side of Globals: the file icon of the resources drawer's rows,
// which needs the desktop's icons and so stays out of the widget-free core.
namespace Globals {

// A 32 x 32 transparent picture with the file's small icon drawn at (10, 7).
QPixmap getIcon(const QString& path);

} // namespace Globals
