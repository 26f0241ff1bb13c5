// The day table file's reader on any text; rows it reads, written and read
// again, come back the same.
#include "FuzzInput.h"

#include "core/DayTableFile.h"
#include "platform/TextFile.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
// Gathers the reader's cells into rows of kFields strings: the callback may get several rows'
// cells in one flat span, stepped through kFields at a time.
std::vector<QStringList> rowsOf(QStringView text)
{
    std::vector<QStringList> rows;
    DayTableFile::readRows(text, [&rows](DayTableFile::RowCells cells) {
        for (size_t at = 0; at < cells.size(); at += DayTableFile::kFields) {
            QStringList row;
            for (int field = 0; field < DayTableFile::kFields; ++field)
                row << cells[at + size_t(field)].toString();
            rows.push_back(row);
        }
    });
    return rows;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte's parity picks the input: odd sends the remaining bytes through
    // recordishText, even or empty decodes all bytes as a file's.
    const QString text = size > 0 && data[0] % 2 ? fuzz::recordishText(data + 1, size - 1)
                                                 : platform::textOfBytes(fuzz::bytesOf(data, size));
    const std::vector<QStringList> rows = rowsOf(text);
    QByteArray bytes;
    // The writer fills each row's cell span from the second callback and hands byte pieces, in
    // order, to the third.
    DayTableFile::writeRowPieces(
        int(rows.size()),
        [&rows](int row, std::span<QStringView> cells) {
            std::copy(rows[size_t(row)].cbegin(), rows[size_t(row)].cend(), cells.begin());
        },
        [&bytes](QByteArrayView piece) { bytes.append(piece); });
    // The written bytes are decoded as a file's would be and must read back as the same rows.
    const QString written = platform::textOfBytes(bytes);
    if (rowsOf(written) != rows)
        std::abort();
    return 0;
}
