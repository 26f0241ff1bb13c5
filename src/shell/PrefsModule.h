#pragma once

// The preferences at start and at the preferences window's close; the file's
// lines are core/PreferencesFile.h.
namespace PrefsModule {

// Reads the preferences file into Globals, then starts the main window hidden.
void getPrefs();
// Writes the eight settings of Globals.
void savePrefs();

} // namespace PrefsModule
