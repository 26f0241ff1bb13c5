#pragma once

#include <QString>
#include <QStringView>

#include <span>

// The archive of selected days: plain text, one block per day. A block is
// the date, then each of the seven readings after five blanks ("--" for an
// empty one), then "     AV: " and the Average, a carriage return ending the
// day line and a second one leaving an empty line. The carriage returns are
// kept so that archives written by the former product and by this one read
// alike. The file holds the blocks and one line feed after the last.
namespace ArchiveText {

// Appends the block of a day-table row given its cells 0 to 8; missing cells are empty.
void appendBlock(QString& text, std::span<const QStringView> cells);

// The file's bytes for the archive text.
QByteArray fileBytes(QStringView text);

// A text file as the viewer shows it: every line end, LF, CR LF or a lone
// CR, as one line feed, so archives from either product and any text file
// show their lines alike.
QString withLineFeeds(QStringView text);

} // namespace ArchiveText
