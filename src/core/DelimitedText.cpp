#include "core/DelimitedText.h"

#include <algorithm>

namespace DelimitedText {

namespace {
constexpr char16_t kQuote = u'"';

bool endsLine(QChar c)
{
    return c == u'\n' || c == u'\r';
}

bool mustQuote(char16_t u, char16_t separator)
{
    return u == separator || u == kQuote || u == u'\n' || u == u'\r';
}

// No character above this one needs quotes, bar a separator beyond it.
char16_t quotingLimit(char16_t separator)
{
    return std::max(separator, kQuote);
}

// The line of cells none of which needs quotes, copied straight into the
// text (an export writes a hundred thousand of these); false, and the text
// as it was, when a cell needs them.
bool appendPlainLine(QString& text, std::span<const QStringView> cells, char16_t separator)
{
    qsizetype length = kFields;  // nine separators and the line feed
    for (const QStringView cell : cells)
        length += cell.size();
    const qsizetype start = text.size();
    if (text.capacity() < start + length)
        text.reserve(std::max(text.capacity() * 2, start + length));
    text.resize(start + length);
    char16_t* out = reinterpret_cast<char16_t*>(text.data()) + start;
    // Digits, points and slashes, the bulk of every table, lie above the limit.
    const char16_t limit = quotingLimit(separator);
    for (size_t field = 0; field < size_t(kFields); ++field) {
        if (field > 0)
            *out++ = separator;
        if (field >= cells.size())
            continue;
        const char16_t* in = cells[field].utf16();
        const char16_t* const end = in + cells[field].size();
        for (; in < end; ++in) {
            if (*in <= limit && mustQuote(*in, separator)) {
                text.resize(start);
                return false;
            }
            *out++ = *in;
        }
    }
    *out = u'\n';
    return true;
}

} // namespace

// Nearly every cell is a date or a number: its bytes are its characters,
// copied straight in. A line with any other cell is written as its text and
// converted, which gives the same bytes.
void LineWriter::appendLine(std::span<const QStringView> cells)
{
    cells = cells.first(std::min(cells.size(), size_t(kFields)));
    const auto convertLine = [&] {
        QString line;
        DelimitedText::appendLine(line, cells, QChar(separator_));
        pieces_.append(line.toUtf8());
    };
    if (separator_ >= 0x80)
        return convertLine();
    qsizetype length = kFields;  // nine separators and the line feed
    for (const QStringView cell : cells)
        length += cell.size();
    char* const start = pieces_.makeRoom(length);
    char* out = start;
    // Digits, points and slashes, the bulk of every table, lie above the limit:
    // each character is tested without a branch and the cell judged at its end.
    const char16_t limit = quotingLimit(separator_);
    for (size_t field = 0; field < size_t(kFields); ++field) {
        if (field > 0)
            *out++ = char(separator_);
        if (field >= cells.size())
            continue;
        const char16_t* in = cells[field].utf16();
        const qsizetype size = cells[field].size();
        bool convert = false;
        for (qsizetype at = 0; at < size; ++at) {
            const char16_t c = in[at];
            convert |= (c >= 0x80) | ((c <= limit) & mustQuote(c, separator_));
            out[at] = char(c);
        }
        if (convert)
            return convertLine();
        out += size;
    }
    *out++ = '\n';
    pieces_.written(out - start);
}

bool needsQuotes(QStringView cell, QChar separator)
{
    for (const QChar c : cell)
        if (mustQuote(c.unicode(), separator.unicode()))
            return true;
    return false;
}

void appendLine(QString& text, std::span<const QStringView> cells, QChar separator)
{
    cells = cells.first(std::min(cells.size(), size_t(kFields)));
    if (appendPlainLine(text, cells, separator.unicode()))
        return;
    for (size_t field = 0; field < size_t(kFields); ++field) {
        if (field > 0)
            text += separator;
        if (field >= cells.size())
            continue;
        const QStringView cell = cells[field];
        if (!needsQuotes(cell, separator)) {
            text += cell;
            continue;
        }
        text += kQuote;
        for (const QChar c : cell) {
            if (c == kQuote)
                text += kQuote;
            text += c;
        }
        text += kQuote;
    }
    text += u'\n';
}

Rows::Rows(QStringView text, QChar separator)
    : next_(text.data())
    , end_(text.data() + text.size())
    , separator_(separator)
{
    // Spreadsheets mark a UTF-8 file with a byte-order mark; it is no part of the first date.
    if (next_ < end_ && *next_ == QChar::ByteOrderMark)
        ++next_;
    start_ = next_;
}

QStringView Rows::plainField()
{
    const QChar* start = next_;
    while (next_ < end_ && *next_ != separator_ && !endsLine(*next_))
        ++next_;
    return QStringView(start, next_ - start);
}

const QChar* Rows::quoteFrom(const QChar* p)
{
    // Known from an earlier search: no quote stands between where it started and the quote it found.
    if (knownQuote_ && p >= searchedFrom_ && p <= knownQuote_)
        return knownQuote_;
    if (!lastQuoteKnown_) {
        // Looked for only once a field opens with a quote: most files have none.
        const qsizetype last = QStringView(start_, end_ - start_).lastIndexOf(QChar(kQuote));
        lastQuote_ = last >= 0 ? start_ + last : nullptr;
        lastQuoteKnown_ = true;
    }
    if (!lastQuote_ || p > lastQuote_)
        return end_;
    searchedFrom_ = p;
    knownQuote_ = std::find(p, end_, QChar(kQuote));
    return knownQuote_;
}

QStringView Rows::quotedField(std::deque<QString>& decoded)
{
    const QChar* const start = next_;
    const QChar* p = start + 1;
    bool doubled = false;
    for (;;) {
        const QChar* quote = quoteFrom(p);
        if (quote + 1 < end_ && quote[1] == kQuote) {
            doubled = true;
            p = quote + 2;
            continue;
        }
        if (quote < end_ && (quote + 1 == end_ || quote[1] == separator_ || endsLine(quote[1]))) {
            next_ = quote + 1;
            const QStringView inside(start + 1, quote - start - 1);
            if (!doubled)
                return inside;
            QString& text = decoded.emplace_back();
            text.reserve(inside.size());
            for (qsizetype i = 0; i < inside.size(); ++i) {
                text += inside[i];
                if (inside[i] == kQuote)
                    ++i;
            }
            return text;
        }
        // Never closed, or closed with more text after it: the quote was
        // part of the text, as in files that quote nothing.
        next_ = start;
        return plainField();
    }
}

bool Rows::next(std::array<QStringView, kFields>& fields, std::deque<QString>& decoded)
{
    if (next_ >= end_)
        return false;
    fields.fill(QStringView());
    for (int field = 0;; ++field) {
        const QStringView text = (next_ < end_ && *next_ == kQuote) ? quotedField(decoded) : plainField();
        if (field < kFields)
            fields[size_t(field)] = text;
        else
            ++dropped_;
        if (next_ < end_ && *next_ == separator_) {
            ++next_;
            continue;
        }
        break;
    }
    // The line's end: LF, CR LF or CR.
    if (next_ < end_ && *next_ == u'\r') {
        ++next_;
        if (next_ < end_ && *next_ == u'\n')
            ++next_;
    } else if (next_ < end_ && *next_ == u'\n') {
        ++next_;
    }
    return true;
}

} // namespace DelimitedText
