#include "shell/DayTableFile.h"

#include "shell/RecordText.h"

namespace DayTableFile {

void appendLine(QString& text, std::span<const QStringView> cells)
{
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
