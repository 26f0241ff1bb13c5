#pragma once

#include <QFont>
#include <QString>

namespace platform {

// The program's font sizes are points of a 72-dpi screen, one pixel each,
// so a 12-point label is 12 pixels high whatever the screen says.
// "System" and "SmallSystem" name the desktop's own font.
QFont font(const QString& family, int size = 0, bool bold = false);

// Reads the system's list of fonts, which the first text laid out would
// otherwise wait for; safe on any thread once the application object exists
// (Qt's font database is thread-safe).
void loadFontList();

} // namespace platform
