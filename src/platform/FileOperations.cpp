/*
 * Renames and copies without replacing an existing target, and turns paths into absolute-path
 * references and back, resolving only absolute paths that exist.
 */
#include "platform/FileOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace platform {

bool renameWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // EINVAL or ENOSYS means the kernel or file system lacks the no-replace flag, so it falls back
    // to looking first; any other failure is final.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    // Where the file system cannot refuse by itself, look first.
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        return false;
    return std::rename(source.constData(), target.constData()) == 0;
}

bool copyWithoutReplacing(const QString& from, const QString& to)
{
    // QFile::copy never overwrites an existing target.
    return QFile::copy(from, to);
}

QString storableReference(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

std::optional<QString> resolveReference(QStringView reference)
{
    const QString path = reference.toString();
    // A web or e-mail address fails the absolute-path test, so it resolves to nothing.
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || !QFileInfo::exists(path))
        return std::nullopt;
    return QDir::cleanPath(path);
}

} // namespace platform
