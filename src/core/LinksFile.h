#pragma once

#include "platform/TextFile.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <optional>

// The resource links file "BKYFileData": the resources drawer's links on one
// line, each link its name, "@@@" and its target, the links joined by "###".
// A target is a stored reference to a file or a web or e-mail address as
// it was dropped; what kind of link it is follows from the target.
namespace LinksFile {

struct Link {
    QString name;
    QString target;

    bool operator==(const Link&) const = default;
};

QString filePath();

// The one line with its line end, and back: the file is read whole and its
// last line end dropped. A file without text holds no link.
QString text(const QList<Link>& links);
QList<Link> parse(QStringView text);

using LoadStatus = platform::FileReading;

struct Loaded {
    LoadStatus status = LoadStatus::Missing;
    QList<Link> links;
};

// By the rule of every data file (platform::DataFiles): a file that exists
// but cannot be read is never replaced or removed; what would have gone into
// it is kept beside it.
Loaded load();
// Creates the data folder when needed and replaces the file; removes it.
bool save(const QList<Link>& links);
bool remove();

// File: the target resolves to a file. Email: it holds "@". Web: it holds
// "www". None: neither, such as a file that is gone.
enum class Kind { File, Email, Web, None };
Kind kindOf(const QString& target);

// What a double-click hands the system: the file, or a "mailto:", "http:"
// or "https:" address ("https://" put before a web address without a
// scheme). Any other scheme, or a text that makes no such address, gives
// nothing.
std::optional<QUrl> urlToOpen(const QString& target);

} // namespace LinksFile
