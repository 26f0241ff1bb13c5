// The import's reader of delimited text on any text, with a comma, a tab or
// a semicolon between fields; the rows it reads, written as an export writes
// them and read again, come back the same.
#include "FuzzInput.h"

#include "core/DelimitedText.h"

#include <cstdlib>
#include <vector>

namespace {
using Row = std::array<QString, DelimitedText::kFields>;

std::vector<Row> rowsOf(QStringView text, QChar separator)
{
    std::vector<Row> rows;
    DelimitedText::Rows reader(text, separator);
    std::array<QStringView, DelimitedText::kFields> fields;
    std::deque<QString> decoded;
    while (reader.next(fields, decoded)) {
        Row row;
        for (size_t field = 0; field < fields.size(); ++field)
            row[field] = fields[field].toString();
        rows.push_back(row);
        decoded.clear();
    }
    return rows;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QChar separator = QChar::fromLatin1(",\t;"[data[0] % 3]);
    const std::vector<Row> read = rowsOf(fuzz::recordishText(data + 1, size - 1), separator);
    QString written;
    for (const Row& row : read) {
        const std::vector<QStringView> cells(row.begin(), row.end());
        DelimitedText::appendLine(written, cells, separator);
    }
    // A first field that starts with a byte-order mark is taken for one when read again.
    if (written.startsWith(QChar(0xfeff)))
        return 0;
    if (rowsOf(written, separator) != read)
        std::abort();
    return 0;
}
