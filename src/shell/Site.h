#pragma once

#include <QString>

// The maker's web site and the addresses the program reaches on it. The site
// is a build setting (QUILLBOOK_SITE, such as "https://www.example.com"),
// empty unless the build names one: without a site there is no update check
// and Help's User's Guide and Support stay disabled.
namespace Site {

// The site without a trailing "/", or empty.
QString address();
bool isKnown();
// Puts another site in place of the build's; tests stand in one of their own.
void setAddress(const QString& address);

QString versionFile();
QString usersGuide();
QString supportForum();
QString downloadArchive();

} // namespace Site
