#pragma once

#include <QString>
#include <QStringList>

// The preferences file "Quillbook Preferences", directly in the user's
// preferences folder: eight lines, the light switch, the four thresholds and
// the three print options, read into Globals and written from it.
namespace PreferencesFile {

// The file's place; empty when the system names no preferences folder.
QString fileName();

// The eight lines as Globals hold them now.
QStringList lines();
// Sets Globals from the lines; a line the list lacks reads as the empty text.
void readLines(const QStringList& lines);

// Reads the file into Globals; false, and Globals left alone, when there is
// no file or it cannot be read.
bool load();
// Writes the eight lines of Globals.
bool save();

} // namespace PreferencesFile
