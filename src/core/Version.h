#pragma once

#include <QString>

// The program's own version, and the rule by which the update check compares
// a version text with it.
namespace Version {

// "1.8.4": the project version the build was made from.
QString ownVersion();

// A version text as a number for comparison: 184 for "1.8.4".
double versionValue(const QString& versionText);
// True when the version text names a later version than ours.
bool namesNewerVersion(const QString& versionText);

} // namespace Version
