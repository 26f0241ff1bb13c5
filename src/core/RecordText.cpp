#include "core/RecordText.h"

#include "platform/TextFile.h"

namespace RecordText {

namespace {
bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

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
    return text.toString().replace(lineBreakMarker.toString(), QStringLiteral("\n"));
}

QString withoutLineBreaks(QStringView text)
{
    return replaceLineBreaks(text, u" ");
}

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

QString storedLine(const QStringList& texts)
{
    QStringList marked;
    marked.reserve(texts.size());
    for (const QString& text : texts)
        marked << markLineBreaks(text);
    return joinFields(marked);
}

QStringList textsOfStoredLine(QStringView line, int count)
{
    QStringList texts = splitFields(line, count);
    for (QString& text : texts)
        text = restoreLineBreaks(text);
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

std::vector<QStringList> rowsOfStoredLines(QStringView text, int count)
{
    std::vector<QStringList> rows;
    platform::TextInputStream lines(text.toString());
    do
        rows.push_back(textsOfStoredLine(lines.readLineView(), count));
    while (!lines.atEnd());
    return rows;
}

void appendStoredText(QString& line, QStringView text)
{
    if (isPlainText(text))
        line += text;
    else
        line += escapeField(markLineBreaks(text));
}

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
    return restoreLineBreaks(unescapeField(field));
}

} // namespace RecordText
