#pragma once

#include "core/DayTableColumns.h"
#include "core/PieceBuffer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

#include <array>
#include <deque>
#include <functional>
#include <span>

// Delimited text as the export writes it and the import reads it: one line
// per day, the ten visible columns of the row joined by a comma or a tab, no
// header. A cell is written as it stands unless it holds the separator, a
// double quote or a line break; then it goes in double quotes with each
// inner quote doubled, as spreadsheets write such a cell, so that a file
// read back gives the same cells. Every line ends with a line feed.
namespace DelimitedText {

// The day table's shown columns, date to Weight.
constexpr int kFields = DayTableColumns::kShownCount;

// Appends the row's line, its line feed included. Cells past the tenth are
// not written; missing ones are empty.
void appendLine(QString& text, std::span<const QStringView> cells, QChar separator);

// The file's bytes, UTF-8, a line at a time: each line as appendLine writes
// it, handed to put a piece at a time, in order, so a long table need never
// stand whole in memory.
class LineWriter {
public:
    using Put = PieceBuffer::Put;
    LineWriter(QChar separator, Put put) : separator_(separator.unicode()), pieces_(std::move(put)) {}
    void appendLine(std::span<const QStringView> cells);
    // Hands over what is left, after the last line.
    void finish() { pieces_.finish(); }

private:
    char16_t separator_;
    PieceBuffer pieces_;
};

// Whether a cell must go in quotes to come back unchanged.
bool needsQuotes(QStringView cell, QChar separator);

// The rows of a delimited text, each as its ten fields. Lines end with LF,
// CR LF or a lone CR; a line end at the end of the text starts no further
// row, so an empty text has no rows and an empty line anywhere else is a row
// of empty fields. A field that opens with a double quote runs to its closing
// quote, separators and line breaks included, "" standing for one quote. When
// no closing quote ends the field (none comes, or more text follows it) the
// quote is text, as in files that quote nothing, and the field runs to the
// next separator or line end. A byte-order mark at the start is not part of
// the first field.
class Rows {
public:
    Rows(QStringView text, QChar separator);

    // The next row's fields, or false at the end of the text. A field with
    // doubled quotes is decoded into a text appended to decoded, which the
    // field's view then shows: the views stay valid as long as the text and
    // those elements of decoded. Fields past the tenth are counted in
    // droppedFields and otherwise left out.
    bool next(std::array<QStringView, kFields>& fields, std::deque<QString>& decoded);

    // How many fields past the tenth the rows read so far held.
    qsizetype droppedFields() const { return dropped_; }

private:
    QStringView quotedField(std::deque<QString>& decoded);
    QStringView plainField();
    // The first quote at or after p, or the end.
    const QChar* quoteFrom(const QChar* p);

    const QChar* next_;
    const QChar* end_;
    QChar separator_;
    const QChar* start_;
    const QChar* lastQuote_ = nullptr;
    bool lastQuoteKnown_ = false;
    const QChar* searchedFrom_ = nullptr;
    const QChar* knownQuote_ = nullptr;
    qsizetype dropped_ = 0;
};

} // namespace DelimitedText
