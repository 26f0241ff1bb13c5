#pragma once

#include <QString>

// The maker's web site and the addresses the program reaches on it.
namespace Site {

inline const QString kAddress = QStringLiteral("https://quillbook.example.org");

inline QString versionFile() { return kAddress + QStringLiteral("/VersionInfo/QuillbookVersion.txt"); }
inline QString usersGuide() { return kAddress + QStringLiteral("/docs/QuillbookGuide.pdf"); }
inline QString supportForum() { return kAddress + QStringLiteral("/forum/"); }
inline QString downloadArchive() { return kAddress + QStringLiteral("/downloads/Quillbook.zip"); }

} // namespace Site
