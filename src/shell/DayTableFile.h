#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <span>

// The lines of the day table file "QBKData": the texts of day-table columns
// 0 to 10 of a row joined by "@#@", one line per row. Cells are stored as
// every record file stores its texts (RecordText): an ordinary cell byte for
// byte as it stands, a line break as "$%$", and an "@#" broken by the
// escape character so it can never be taken for a separator.
namespace DayTableFile {

constexpr int kFields = 11;

// Appends the row's line (without a line end) to the text.
void appendLine(QString& text, std::span<const QStringView> cells);

// The pieces of a line as stored: field k is the k-th piece between
// separators; missing fields are empty and pieces after the eleventh are dropped.
std::array<QStringView, kFields> rawFields(QStringView line);

} // namespace DayTableFile
