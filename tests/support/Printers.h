#pragma once

// Readable failure messages for the Qt types tests compare.
#include <QDate>
#include <QRect>
#include <QString>

#include <optional>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(QDate date, std::ostream* out) { *out << date.toString(Qt::ISODate).toStdString(); }
inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
inline void PrintTo(const std::optional<QDate>& date, std::ostream* out)
{
    if (date) PrintTo(*date, out); else *out << "no date";
}
