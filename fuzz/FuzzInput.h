#pragma once

// What the fuzz targets share: the fuzzer's bytes as the texts a reader meets.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A text in which the characters the record files give a meaning to are
// common: each byte picks one of them, or stands for itself.
inline QString recordishText(const uint8_t* data, size_t size)
{
    static const char16_t meaningful[] = {u'@', u'#', u'$', u'%', u'\n', u'\r', 0x2028, 0x2029, 0xFDD0, u'a', u' ', u'5'};
    QString text;
    text.reserve(qsizetype(size));
    for (size_t i = 0; i < size; ++i) {
        const uint8_t byte = data[i];
        text += byte < sizeof meaningful / sizeof *meaningful ? QChar(meaningful[byte]) : QChar(byte);
    }
    return text;
}

} // namespace fuzz
