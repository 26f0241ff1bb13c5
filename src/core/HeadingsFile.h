#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The headings file "QBKHeadings": thirteen lines, the meal labels
// "Breakfast", "Lunch", "Supper", the weight label, then the headings of
// day-table columns 1 to 9. Written by the headings editor, read by it, by
// the main window and by the graph window.
namespace HeadingsFile {

inline constexpr int headingCount = 13;
// The header band's labels come first, the column headings after them.
inline constexpr int bandLabelCount = 4;

QStringList defaultHeadings();
QString fileName();

// The lines the file holds, at most thirteen; fewer when the file is short,
// so a reader keeps its own texts for the headings the file lacks. Nothing
// when the file is missing or cannot be read.
std::optional<QStringList> read();
// Exactly thirteen lines; a heading the list lacks is written empty, and a
// line break inside a heading becomes a blank so it cannot shift the others.
bool save(const QStringList& headings);

// A heading as one line of the file.
QString oneLine(const QString& heading);

} // namespace HeadingsFile
