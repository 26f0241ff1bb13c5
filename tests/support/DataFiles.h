#pragma once

// Data files as tests write and read them: exact bytes in the temporary home.
#include "platform/Folders.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <random>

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

// 4 KB of random bytes, as a damaged disk or another program leaves them in
// a file; the same for the same seed.
inline QByteArray randomBytes(unsigned seed)
{
    std::mt19937 generator(seed);
    QByteArray bytes(4096, '\0');
    for (char& byte : bytes)
        byte = char(generator() & 0xFF);
    return bytes;
}

} // namespace testsupport
