#include "platform/FileTypes.h"

#include <QHash>

namespace platform::FileTypes {

namespace {
QHash<QString, FileType>& registry()
{
    static QHash<QString, FileType> types;
    return types;
}
} // namespace

void define(const FileType& type)
{
    registry().insert(type.name, type);
}

std::optional<FileType> byName(const QString& name)
{
    const auto found = registry().constFind(name);
    if (found == registry().constEnd())
        return std::nullopt;
    return *found;
}

QString dialogFilter(const QString& name)
{
    const auto type = byName(name);
    if (!type || type->extensions.isEmpty())
        return QStringLiteral("All files (*)");
    QStringList patterns;
    for (const QString& extension : type->extensions)
        patterns << QStringLiteral("*.") + extension;
    // A text file here may carry no extension at all (the export suggests
    // "Quillbook Data"), which no pattern names: every file can be chosen too.
    return QStringLiteral("%1 (%2);;All files (*)").arg(type->name, patterns.join(u' '));
}

} // namespace platform::FileTypes
