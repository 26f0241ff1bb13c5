#pragma once

// Data files as tests write and read them: exact bytes in the temporary home.
#include "platform/Folders.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace testsupport {

inline void writeDataFile(const QString& name, const QByteArray& bytes)
{
    platform::Folders::ensureDataFolder();
    QFile file(platform::Folders::dataFile(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// The file's bytes; a null array when it does not exist.
inline QByteArray dataFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline QByteArray dataFileBytesNamed(const QString& name)
{
    return dataFileBytes(platform::Folders::dataFile(name));
}

} // namespace testsupport
