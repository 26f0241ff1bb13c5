#pragma once

#include <QString>

// The update check: at every start the maker's web site is asked for its
// version file, and a newer version than ours is offered for download.
namespace VersionCheck {

// The program's own version, the one the About box shows.
inline const QString kOwnVersion = QStringLiteral("1.8.4");

// Line 1 (the application's display name) and line 2 (its version) of the
// last version file read; empty until one is read.
inline QString theAppName;
inline QString theVersionString;

// Starts the GET of the version file at this address through the main
// window's socket and returns at once; the outcome arrives on the event loop.
void doVersionCheck(const QString& address);

// A version text as a number for comparison: 184 for "1.8.4".
double versionValue(const QString& versionText);
// True when the version text names a later version than ours.
bool namesNewerVersion(const QString& versionText);

} // namespace VersionCheck
