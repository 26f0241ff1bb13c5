/*
 * Builds the archive text block by block, then turns it into file bytes or into text with uniform
 * line feeds for display.
 */
#include "core/ArchiveText.h"

#include "core/DayTableColumns.h"

#include <QByteArray>

namespace ArchiveText {

namespace {
constexpr QStringView kBlanks = u"     ";
constexpr QStringView kEmptyReading = u"--";
constexpr QStringView kAverage = u"     AV: ";

QStringView cellOf(std::span<const QStringView> cells, int column)
{
    // Out-of-range columns, negative ones included through the unsigned cast, give an empty view.
    // A short row therefore yields "--" readings and an empty Average rather than failing.
    return size_t(column) < cells.size() ? cells[size_t(column)] : QStringView();
}
} // namespace

void appendBlock(QString& text, std::span<const QStringView> cells)
{
    text += cellOf(cells, DayTableColumns::kDate);
    for (int column = DayTableColumns::kFirstReading; column <= DayTableColumns::kLastReading; ++column) {
        const QStringView reading = cellOf(cells, column);
        text += kBlanks;
        text += reading.isEmpty() ? kEmptyReading : reading;
    }
    text += kAverage;
    text += cellOf(cells, DayTableColumns::kAverage);
    text += u'\r';
    text += u'\r';
}

QByteArray fileBytes(QStringView text)
{
    // The whole text is written as one line, so one line end follows it.
    QByteArray bytes = text.toUtf8();
    bytes += '\n';
    return bytes;
}

QString withLineFeeds(QStringView text)
{
    QString result;
    // The result is never longer than the input, since CR LF shrinks to one character.
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r') {
            result += text[i];
            continue;
        }
        result += u'\n';
        // Example: "a\r\nb\rc" becomes "a\nb\nc". The LF after a CR is skipped, and a lone CR
        // still gives one line feed.
        if (i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
    }
    return result;
}

} // namespace ArchiveText
