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

bool matches(const QString& name, const QString& path)
{
    const auto type = byName(name);
    if (!type || type->extensions.isEmpty())
        return true;
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0 || dot < path.lastIndexOf(u'/'))
        return false;
    const QStringView suffix = QStringView(path).sliced(dot + 1);
    for (const QString& extension : type->extensions)
        if (suffix.compare(extension, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace platform::FileTypes
