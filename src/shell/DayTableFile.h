#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <span>

// The lines of the day table file "QBKData": the texts of day-table columns
// 0 to 10 of a row joined by "@#@", one line per row.
namespace DayTableFile {

constexpr int kFields = 11;
inline constexpr QStringView kSeparator = u"@#@";

// Appends the row's line (without a line end) to the text.
void appendLine(QString& text, std::span<const QStringView> cells);

// The raw pieces of a line: field k is the k-th piece between separators;
// missing fields are empty and pieces after the eleventh are dropped.
std::array<QStringView, kFields> rawFields(QStringView line);

// A cell as the file stores it, and back. A cell that holds none of the
// characters below is stored as it stands, byte for byte as files have
// always been written. Otherwise, so that every cell comes back whole in its
// own column:
//   a carriage return (the system's line break)  -> "$%$"
//   a line feed                                  -> ESC "n"
//   the separator "@#@"                          -> ESC "#"
//   a literal "$%$"                              -> ESC "%"
//   "@#" at the very end of the cell             -> ESC "@" (it would run into the separator)
//   a carriage return right after "$%"           -> ESC "r" (it would read as "$%$" too early)
//   ESC itself                                   -> ESC ESC
// ESC (U+001B) cannot be typed into a cell, so files written before held
// none and read back unchanged.
QString escapeCell(QStringView cell);
QString unescapeCell(QStringView stored);
// Whether unescapeCell would change the stored text.
bool needsUnescape(QStringView stored);

} // namespace DayTableFile
