#pragma once

#include <QString>
#include <QStringList>

// The preferences file "Quillbook Preferences" in the preferences folder:
// the light switch, the four thresholds and the three print options.
namespace PrefsModule {

// Reads the file into Globals, then starts the main window hidden.
void getPrefs();
// Writes the eight settings of Globals.
void savePrefs();

// The file's place, and its lines as the reader and writer see them.
QString preferencesFile();
void readPreferenceLines(const QStringList& lines);
QStringList preferenceLines();

} // namespace PrefsModule
