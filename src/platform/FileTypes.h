#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// File types as dialogs and drop targets name them.
namespace platform {

struct FileType {
    QString name;
    QStringList extensions;   // without the dot; empty for any
    QString macType;          // "????" for any
    QString macCreator;
};

namespace FileTypes {

// Registers a type under its name, replacing one of the same name.
void define(const FileType& type);
std::optional<FileType> byName(const QString& name);
// The name filters an open or save dialog offers for a type, the type's own
// first, then every file; only every file when the type is unknown or takes
// any extension.
QString dialogFilter(const QString& name);
// Whether a file is of the type: any file for a type that takes any extension or is unknown.
bool matches(const QString& name, const QString& path);

} // namespace FileTypes
} // namespace platform
