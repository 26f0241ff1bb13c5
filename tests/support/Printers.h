#pragma once

// Readable failure messages for the Qt types tests compare. Every test
// program reads this header first (tests/CMakeLists.txt), so GoogleTest
// prints these values as text, never as bytes.
#include <QDate>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <ostream>

// A text in quotes, its line breaks, tabs and other invisible characters
// written as escapes, so "a\nb" and "a\r\nb" look different.
inline void PrintTo(QStringView text, std::ostream* out)
{
    QString shown;
    shown.reserve(text.size() + 2);
    shown += u'"';
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n') shown += u"\\n";
        else if (u == u'\r') shown += u"\\r";
        else if (u == u'\t') shown += u"\\t";
        else if (u == u'"') shown += u"\\\"";
        else if (u == u'\\') shown += u"\\\\";
        else if (c.isPrint() || c.isSurrogate()) shown += c;
        else shown += QStringLiteral("\\u") + QString::number(unsigned(u), 16).rightJustified(4, u'0').toUpper();
    }
    shown += u'"';
    *out << shown.toStdString();
}
inline void PrintTo(const QString& text, std::ostream* out) { PrintTo(QStringView(text), out); }
inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *out << (i > 0 ? ", " : " ");
        PrintTo(texts[i], out);
    }
    *out << (texts.isEmpty() ? "}" : " }");
}
inline void PrintTo(QDate date, std::ostream* out) { *out << date.toString(Qt::ISODate).toStdString(); }
inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
inline void PrintTo(const std::optional<QDate>& date, std::ostream* out)
{
    if (date) PrintTo(*date, out); else *out << "no date";
}
