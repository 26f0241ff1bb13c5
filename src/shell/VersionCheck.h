#pragma once

#include <QString>

// The update check: at every start the maker's web site is asked for its
// version file, and a newer version than ours (core/Version.h) is offered
// for download.
namespace VersionCheck {

// Line 1 (the application's display name) and line 2 (its version) of the
// last version file read; empty until one is read.
inline QString theAppName;
inline QString theVersionString;

// Starts the GET of the version file at this address through the main
// window's socket and returns at once; the outcome arrives on the event loop.
void doVersionCheck(const QString& address);

// The check of the main window's open handler: the same, started from the
// event loop once the main window is on screen, so that setting up the
// network (its secure connections above all) never holds up the window.
void doVersionCheckOnceShown(const QString& address);

} // namespace VersionCheck
