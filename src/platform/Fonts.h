#pragma once

#include <QFont>
#include <QString>

namespace platform {

// The program's font sizes are points of a 72-dpi screen, one pixel each,
// so a 12-point label is 12 pixels high whatever the screen says.
// "System" and "SmallSystem" name the desktop's own font.
QFont font(const QString& family, int size = 0, bool bold = false);

// Starts reading the system's font configuration on a thread of its own:
// most of what a font list takes, and it needs no application object yet.
void readFontConfiguration();

// Reads the system's list of fonts, which the first text laid out would
// otherwise wait for; safe on any thread once the application object exists.
// It waits for a reading of the configuration already started.
void loadFontList();

} // namespace platform
