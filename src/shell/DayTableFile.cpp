/*
 * Writes a day-table row as one line of eleven fields and splits a stored line back into its raw
 * pieces; the escaping rules themselves live in RecordText.
 */
#include "shell/DayTableFile.h"

#include "shell/RecordText.h"

#include <algorithm>

namespace DayTableFile {

void appendLine(QString& text, std::span<const QStringView> cells)
{
    // Cells beyond eleven are ignored; fewer cells still give all eleven fields, with the missing
    // ones empty.
    const size_t count = std::min(cells.size(), size_t(kFields));
    // Ten separators always, plus each used cell; with the three-character separator, cells "a",
    // "bc" and "" give 30 + 3 = 33.
    qsizetype length = (kFields - 1) * RecordText::fieldSeparator.size();
    bool plain = true;
    for (size_t field = 0; field < count; ++field) {
        length += cells[field].size();
        plain = plain && RecordText::isPlainText(cells[field]);
    }
    if (plain) {
        // Copied straight into the line: a save writes a hundred thousand of these.
        const qsizetype start = text.size();
        if (text.capacity() < start + length)
            text.reserve(std::max(text.capacity() * 2, start + length));
        text.resize(start + length);
        QChar* out = text.data() + start;
        for (size_t field = 0; field < size_t(kFields); ++field) {
            if (field > 0) {
                std::copy_n(RecordText::fieldSeparator.data(), RecordText::fieldSeparator.size(), out);
                out += RecordText::fieldSeparator.size();
            }
            if (field < count) {
                std::copy_n(cells[field].data(), cells[field].size(), out);
                out += cells[field].size();
            }
        }
        return;
    }
    // One cell needing escapes sends every cell through appendStoredText, whose escaped length is
    // not counted ahead.
    for (size_t field = 0; field < size_t(kFields); ++field) {
        if (field > 0)
            text += RecordText::fieldSeparator;
        if (field < cells.size())
            RecordText::appendStoredText(text, cells[field]);
    }
}

std::array<QStringView, kFields> rawFields(QStringView line)
{
    std::array<QStringView, kFields> fields;
    RecordText::splitRawFields(line, fields);
    return fields;
}

} // namespace DayTableFile
