/*
 * Turns texts into record-file fields and back by two schemes. escapeField, joinFields and
 * splitFields escape only the "@#" of the field separator. storedText, storedLine and
 * textsOfStoredLine follow the stored-text rule, which also encodes every line break and breaks
 * "@@@", "###" and "$%$", so joinStoredTexts works with any separator. A line must be read by the
 * same scheme that wrote it: joinFields pairs with splitFields, and storedLine with
 * textsOfStoredLine. The line-break helpers at the top convert texts for other callers.
 */
#include "core/RecordText.h"

#include "platform/TextFile.h"

namespace RecordText {

namespace {
bool isLineBreak(QChar c)
{
    // The four forms counted as a line break; merging CR LF into one is left to the caller.
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Copies text with the replacement in place of each line break. A CR directly followed by LF
// counts once, so "a\r\nb" with " " gives "a b", and a lone "\r" or "\n" also gives one
// replacement.
QString replaceLineBreaks(QStringView text, QStringView replacement)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isLineBreak(text[i])) {
            result.append(text[i]);
            continue;
        }
        // CR LF is one line break, not two.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        result.append(replacement);
    }
    return result;
}
} // namespace

QString markLineBreaks(QStringView text)
{
    return replaceLineBreaks(text, lineBreakMarker);
}

QString restoreLineBreaks(QStringView text)
{
    // Every "$%$", matched from the left, becomes a line feed, so a text marked by markLineBreaks
    // comes back with LF for each former CR LF, CR, U+2028 or U+2029.
    return text.toString().replace(lineBreakMarker.toString(), QStringLiteral("\n"));
}

QString withoutLineBreaks(QStringView text)
{
    return replaceLineBreaks(text, u" ");
}

// Doubles each escape character and puts one after each "@" that is followed by "#", so the result
// holds no "@#" and thus no "@#@". With E for the escape character, "a@#@b" becomes "a@E#@b".
QString escapeField(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        result.append(c);
        if (c == escapeCharacter)
            result.append(escapeCharacter);
        else if (c == u'@' && i + 1 < text.size() && text[i + 1] == u'#')
            result.append(escapeCharacter);
    }
    return result;
}

// A doubled escape gives one escape character and a single one is dropped, so "a@E#@b" gives back
// "a@#@b". A lone escape at the end is dropped too.
QString unescapeField(QStringView field)
{
    QString result;
    result.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] != escapeCharacter) {
            result.append(field[i]);
            continue;
        }
        // A doubled escape is the character itself; a single one only broke an "@#".
        if (i + 1 < field.size() && field[i + 1] == escapeCharacter) {
            result.append(escapeCharacter);
            ++i;
        }
    }
    return result;
}

QString joinFields(const QStringList& texts)
{
    QStringList escaped;
    escaped.reserve(texts.size());
    for (const QString& text : texts)
        escaped << escapeField(text);
    return escaped.join(fieldSeparator);
}

// Cuts at each "@#@" from the left and unescapes each piece. Once the last field is taken, start
// passes the line's end and every further field is empty: "a@#@b" with count 3 gives "a", "b", "".
// A line ending in the separator still gets its empty last field the normal way, because its start
// then equals the size.
QStringList splitFields(QStringView line, int count)
{
    QStringList fields;
    fields.reserve(count);
    qsizetype start = 0;
    while (fields.size() < count) {
        if (start > line.size()) {
            fields << QString();
            continue;
        }
        qsizetype end = line.indexOf(fieldSeparator, start);
        if (end < 0)
            end = line.size();
        fields << unescapeField(line.sliced(start, end - start));
        start = end + fieldSeparator.size();
    }
    return fields;
}

// Each text is stored on its own and then joined by joinStoredTexts, which closes any text whose
// end would run into "@#@".
QString storedLine(const QStringList& texts)
{
    QStringList stored;
    stored.reserve(texts.size());
    for (const QString& text : texts)
        stored << storedText(text);
    return joinStoredTexts(stored, fieldSeparator);
}

// Missing pieces become empty texts and pieces past count are dropped.
QStringList textsOfStoredLine(QStringView line, int count)
{
    const QList<QStringView> pieces = splitAtSeparators(line, fieldSeparator);
    QStringList texts;
    texts.reserve(count);
    for (int k = 0; k < count; ++k)
        texts << (k < pieces.size() ? textOfStoredField(pieces[k]) : QString());
    return texts;
}

QStringList storedLines(const std::vector<QStringList>& rows)
{
    QStringList lines;
    lines.reserve(qsizetype(rows.size()));
    for (const QStringList& row : rows)
        lines << storedLine(row);
    return lines;
}

// One row per line of text. The do-while reads a line before testing for the end, which is why an
// empty text still yields a single row.
std::vector<QStringList> rowsOfStoredLines(QStringView text, int count)
{
    std::vector<QStringList> rows;
    platform::TextInputStream lines(text.toString());
    do
        rows.push_back(textsOfStoredLine(lines.readLineView(), count));
    while (!lines.atEnd());
    return rows;
}

namespace {
// The characters that stand for the line breaks other than a line feed.
constexpr char16_t kCarriageReturnLetter = u'r';
constexpr char16_t kLineSeparatorLetter = u'l';
constexpr char16_t kParagraphSeparatorLetter = u'p';

// Whether c after the last characters of out would complete "@#", "@@@",
// "###" or "$%$".
bool completesReserved(QStringView out, QChar c)
{
    // out holds only the current text's stored output, so the test looks back at most two
    // characters: "ab@" with '#' is true, "##" with '#' is true, and "$%" with '$' is true.
    const qsizetype n = out.size();
    if (n >= 1 && out[n - 1] == u'@' && c == u'#')
        return true;
    if (n < 2 || (c != u'@' && c != u'#' && c != u'$'))
        return false;
    const QChar a = out[n - 2];
    const QChar b = out[n - 1];
    return (c == u'@' && a == u'@' && b == u'@') || (c == u'#' && a == u'#' && b == u'#')
        || (c == u'$' && a == u'$' && b == u'%');
}

// start is where the current text began in out, so separators and earlier texts already in the
// line never count toward a sequence. The escape goes right before c, the sequence's last
// character.
void appendBroken(QString& out, qsizetype start, QChar c)
{
    if (completesReserved(QStringView(out).sliced(start), c))
        out += escapeCharacter;
    out += c;
}
} // namespace

// Plain texts are copied as they stand. Other texts go character by character, and each check is
// made only against what has already been appended for this text.
void appendStoredText(QString& line, QStringView text)
{
    if (isPlainText(text)) {
        line += text;
        return;
    }
    const qsizetype start = line.size();
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\n':
            // The marker is checked as a whole: its own "$%$" must stay.
            appendBroken(line, start, u'$');
            // The "$" is guarded first and the rest of the marker is appended after it, so the
            // marker itself is never broken. With E for the escape character, "$%" then LF is
            // stored as "$%E$%$", which reads back as "$%" and a line feed.
            line += u"%$";
            break;
        case u'\r':
            // An escape character followed by a letter cannot be part of any reserved sequence, so
            // these pairs skip appendBroken.
            line += escapeCharacter;
            line += QChar(kCarriageReturnLetter);
            break;
        case QChar::LineSeparator:
            line += escapeCharacter;
            line += QChar(kLineSeparatorLetter);
            break;
        case QChar::ParagraphSeparator:
            line += escapeCharacter;
            line += QChar(kParagraphSeparatorLetter);
            break;
        case escapeCharacter.unicode():
            line += escapeCharacter;
            line += escapeCharacter;
            break;
        default:
            appendBroken(line, start, c);
        }
    }
}

QString storedText(QStringView text)
{
    QString stored;
    appendStoredText(stored, text);
    return stored;
}

// A field with neither an escape character nor "$%$" decodes to itself, so textOfStoredField can
// copy it without building the text character by character.
bool storedTextNeedsDecoding(QStringView field)
{
    const QChar* data = field.data();
    const qsizetype n = field.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (data[i] == escapeCharacter)
            return true;
        if (data[i] == u'$' && i + 2 < n && data[i + 1] == u'%' && data[i + 2] == u'$')
            return true;
    }
    return false;
}

QString textOfStoredField(QStringView field)
{
    if (!storedTextNeedsDecoding(field))
        return field.toString();
    QString text;
    text.reserve(field.size());
    const qsizetype n = field.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = field[i];
        // The marker is checked first, so the "$%$" written for a line feed becomes one LF. In
        // older files, where "$%$" stood for any line break, it also reads as LF.
        if (c == u'$' && i + 2 < n && field[i + 1] == u'%' && field[i + 2] == u'$') {
            text += u'\n';
            i += 2;
            continue;
        }
        if (c != escapeCharacter) {
            text += c;
            continue;
        }
        // A single escape character only broke a sequence; the next character stands.
        const char16_t next = i + 1 < n ? field[i + 1].unicode() : 0;
        if (next == escapeCharacter.unicode())
            text += escapeCharacter;
        else if (next == kCarriageReturnLetter)
            text += u'\r';
        else if (next == kLineSeparatorLetter)
            text += QChar(QChar::LineSeparator);
        else if (next == kParagraphSeparatorLetter)
            text += QChar(QChar::ParagraphSeparator);
        else
            continue;
        // Skips the character that was just decoded after the escape.
        ++i;
    }
    return text;
}

namespace {
// Whether the separator would be found inside the text's end when the two are joined.
bool runsIntoSeparator(QStringView text, QStringView separator)
{
    // Only the last separator-size-minus-one characters can combine with the separator into an
    // earlier match. With "@@@", the text "x@" gives "x@@@@"; there "@@@" is first found at 1,
    // before the appended separator at 2, so the result is true.
    QString joined = text.right(separator.size() - 1).toString();
    joined += separator;
    return joined.indexOf(separator) < joined.size() - separator.size();
}
} // namespace

// The escape is added only between texts, never after the last one. "x@" before "@@@" gives
// "x@E@@@", which splits into "x@E", and textOfStoredField then drops the lone trailing escape.
QString joinStoredTexts(const QStringList& storedTexts, QStringView separator)
{
    QString line;
    for (qsizetype k = 0; k < storedTexts.size(); ++k) {
        if (k > 0)
            line += separator;
        line += storedTexts[k];
        if (k + 1 < storedTexts.size() && runsIntoSeparator(storedTexts[k], separator))
            line += escapeCharacter;
    }
    return line;
}

// Separators are found from the left and never overlap. There is always one more piece than there
// are separators, so an empty line gives one empty piece.
QList<QStringView> splitAtSeparators(QStringView line, QStringView separator)
{
    QList<QStringView> pieces;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = line.indexOf(separator, start);
        if (end < 0)
            break;
        pieces << line.sliced(start, end - start);
        start = end + separator.size();
    }
    pieces << line.sliced(start);
    return pieces;
}

} // namespace RecordText
