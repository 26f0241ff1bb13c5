#pragma once

#include <QString>

// The special folders and the application folder, named once for every caller.
namespace platform::Folders {

// The user's preferences folder (the preferences file lies directly in it).
QString preferencesFolder();
// The user's application-data folder ("Application Support").
QString applicationDataFolder();
// The system's temporary folder.
QString temporaryFolder();
// The program's data folder, "Quillbook" in the application-data folder.
// Readers treat a missing folder as nothing to load; writers call
// ensureDataFolder first.
QString dataFolder();
bool ensureDataFolder();
// A file of the data folder by name.
QString dataFile(const QString& name);

// The application folder is shaped like a bundle: Contents/bin holds the
// executable, Contents/Resources the pictures.
QString executableFolder();
QString contentsFolder();
QString resourcesFolder();
// The folder that holds the application folder.
QString applicationHolderFolder();

// Tests point the program at a built application folder of their choice.
void setContentsFolder(const QString& path);

// Creates a folder and every missing parent; true when it exists afterwards.
bool ensureFolder(const QString& path);

} // namespace platform::Folders
