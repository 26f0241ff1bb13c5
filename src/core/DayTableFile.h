#pragma once

#include "core/DayTableColumns.h"
#include "core/PieceBuffer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <span>

// The lines of the day table file "QBKData": the texts of day-table columns
// 0 to 10 of a row joined by "@#@", one line per row. Cells are stored as
// every record file stores its texts (RecordText): an ordinary cell byte for
// byte as it stands, a line break as "$%$", and an "@#" broken by the
// escape character so it can never be taken for a separator.
namespace DayTableFile {

constexpr int kFields = DayTableColumns::kStoredCount;

// "QBKData" in the data folder.
QString fileName();

// A row's cells as views, columns 0 on; cells after the stored ones are not written.
using RowCells = std::span<const QStringView>;

// Text in, rows out: every row the file's text holds, in the order of its
// lines, handed over in batches of whole rows: a batch holds its rows' kFields
// cells one row after the other, as views valid only during the call.
void readRows(QStringView text, const std::function<void(RowCells cells)>& addRows);

// The file's bytes a row at a time, for a writer that has its rows at hand,
// handed to put a piece at a time, in order: a save never holds the whole
// file in memory, and each piece is written out while it is fresh.
class RowWriter {
public:
    using Put = PieceBuffer::Put;
    explicit RowWriter(Put put) : pieces_(std::move(put)) {}
    // The row's line and a line feed.
    void appendRow(RowCells cells);
    // Hands over what is left, after the last row.
    void finish() { pieces_.finish(); }

private:
    PieceBuffer pieces_;
};

// The file's bytes for rowCount rows handed to put in order, as RowWriter
// writes them, a large table in ranges side by side (writeInRanges):
// rowTexts(row, cells) fills the row's cells with views that stay valid
// during the whole call, and must be safe to call from several threads.
using RowTexts = std::function<void(int row, std::span<QStringView> cells)>;
void writeRowPieces(int rowCount, const RowTexts& rowTexts, const RowWriter::Put& put);

// Appends the row's line (without a line end) to the text.
void appendLine(QString& text, std::span<const QStringView> cells);

// The pieces of a line as stored: field k is the k-th piece between
// separators; missing fields are empty and pieces after the eleventh are dropped.
std::array<QStringView, kFields> rawFields(QStringView line);

// How many rows the text may hold at most, so a reader can make room at once.
int rowsAtMost(QStringView text);

// The rows of the day table text, each as its eleven stored fields: the lines
// the line reader gives (ended by LF, CR LF or CR; empty ones skipped), each
// split as rawFields splits it, with a mark on every field that RecordText
// must decode. One pass over the characters does all three, which a table of
// a hundred thousand days notices.
class StoredRows {
public:
    explicit StoredRows(QStringView text) : next_(text.data()), end_(text.data() + text.size()) {}

    // The next row's fields, or false at the end of the text; bit k of
    // needsDecoding is set when field k must go through RecordText.
    bool next(std::array<QStringView, kFields>& fields, unsigned& needsDecoding);

private:
    unsigned notable(const QChar* block) const;
    void readLine(std::array<QStringView, kFields>& fields, unsigned& needsDecoding);

    const QChar* next_;
    const QChar* end_;
    const QChar* lineEnd_ = nullptr;
};

} // namespace DayTableFile
