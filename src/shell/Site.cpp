/*
 * Holds one site address, taken from the build setting on first use and replaceable later, and
 * builds each page and download address from it.
 */
#include "shell/Site.h"

namespace Site {

namespace {
QString withoutTrailingSlash(QString address)
{
    while (address.endsWith(u'/'))
        address.chop(1);
    return address;
}

QString& current()
{
    static QString site = withoutTrailingSlash(QStringLiteral(QUILLBOOK_SITE).trimmed());
    return site;
}
} // namespace

QString address() { return current(); }
bool isKnown() { return !current().isEmpty(); }
void setAddress(const QString& address) { current() = withoutTrailingSlash(address.trimmed()); }

QString versionFile() { return address() + QStringLiteral("/VersionInfo/QuillbookVersion.txt"); }
QString usersGuide() { return address() + QStringLiteral("/docs/QuillbookGuide.pdf"); }
QString supportForum() { return address() + QStringLiteral("/forum/"); }
QString downloadArchive() { return address() + QStringLiteral("/downloads/Quillbook.zip"); }

} // namespace Site
