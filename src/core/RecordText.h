#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>


// The pieces every record file shares: fields joined by "@#@" on one line
// (the day details' medication fields and the resource links by "@@@", the
// links by "###"), and "$%$" standing for each line break of a multi-line text.
//
// The files have no escaping, so a text holding "@#@" once split into two
// fields and shifted every later one. Writers now put the escape character
// U+FDD0 between the "@" and "#" of every "@#" and double any U+FDD0 the text
// holds; readers undo both. U+FDD0 is a Unicode noncharacter, reserved for a
// program's internal use, so files written before this rule never hold it
// and read back exactly as before.
namespace RecordText {

inline constexpr QStringView fieldSeparator = u"@#@";
inline constexpr QStringView lineBreakMarker = u"$%$";
inline constexpr QChar escapeCharacter = QChar(0xFDD0);

// Every line break, whatever its form (CR LF, CR, LF, U+2028, U+2029), as "$%$".
QString markLineBreaks(QStringView text);
// Every "$%$" as a line feed, the line break of the program's text areas.
QString restoreLineBreaks(QStringView text);
// Every line break as one blank, for texts that must stay on one line.
QString withoutLineBreaks(QStringView text);

// A field's text made safe to join with "@#@", and back.
QString escapeField(QStringView text);
QString unescapeField(QStringView field);

// The fields escaped and joined with "@#@".
QString joinFields(const QStringList& texts);
// The line's fields, unescaped: always count of them, a missing one empty,
// those after the count ignored.
QStringList splitFields(QStringView line, int count);

// Texts as one record line, each stored by the one rule below (storedText)
// and joined with "@#@"; and the line's count texts back exactly as they
// were. Lines written before the rule read as they did.
QString storedLine(const QStringList& texts);
QStringList textsOfStoredLine(QStringView line, int count);

// A file of such lines, a row of texts per line. A row is read before the
// end is looked for, so an empty text gives one row of empty texts; a final
// line end adds none.
QStringList storedLines(const std::vector<QStringList>& rows);
std::vector<QStringList> rowsOfStoredLines(QStringView text, int count);

// Whether a text is surely stored exactly as it stands: it holds no line
// break, no "@", "#" or "$" and no escape character.
inline bool isPlainText(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Digits, points and slashes, the bulk of every file, fall out at the first test.
        if (u < u'@' ? (u == u'\n' || u == u'\r' || u == u'#' || u == u'$')
                     : (u == u'@' || u == 0x2028 || u == 0x2029 || u == 0xFDD0))
            return false;
    }
    return true;
}

// The one rule for a text stored in a record line, so that any text comes
// back exactly as it was, whatever it holds:
// - a line feed, the line break of the program's text areas, becomes "$%$";
//   the other line breaks (CR, U+2028, U+2029) become the escape character
//   followed by "r", "l" or "p", so CR LF is escape, "r", "$%$";
// - the escape character is doubled;
// - the escape character goes between the "@" and "#" of every "@#" and
//   before the last character of every "@@@", "###" and "$%$", so no
//   separator or marker of any record file stands in a stored text.
// A text without line breaks, escape characters or those sequences is
// stored exactly as it stands.
QString storedText(QStringView text);
void appendStoredText(QString& line, QStringView text);
// Whether a stored field reads back as anything but itself.
bool storedTextNeedsDecoding(QStringView field);
// A stored field back as its text. Fields of files written before the rule
// ("$%$" for any line break) read as line feeds.
QString textOfStoredField(QStringView field);

// Stored texts joined by a separator of the day details or resource links
// ("@@@", "###"), so that splitting the line at each separator from the left
// gives them back: a text whose end would run into the separator (a last "@"
// before "@@@") is closed by the escape character.
QString joinStoredTexts(const QStringList& storedTexts, QStringView separator);
// The pieces of a line between its separators, found from the left.
QList<QStringView> splitAtSeparators(QStringView line, QStringView separator);

} // namespace RecordText
