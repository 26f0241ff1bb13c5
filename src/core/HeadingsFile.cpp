/*
 * Reads and writes the thirteen headings, one per line, through the shared data-file loader and
 * saver. read keeps whatever lines the file holds, up to thirteen. save always writes thirteen
 * lines, each kept to one line.
 */
#include "core/HeadingsFile.h"

#include "core/RecordText.h"
#include "platform/DataFiles.h"
#include "platform/Folders.h"

namespace HeadingsFile {

QStringList defaultHeadings()
{
    // Order matters: the three meal labels and the weight label come first, then the nine column
    // headings, with "Before" and "After" repeated for each meal.
    return {QStringLiteral("Breakfast"), QStringLiteral("Lunch"), QStringLiteral("Supper"),
            QStringLiteral("Weight"), QStringLiteral("Before"), QStringLiteral("After"),
            QStringLiteral("Before"), QStringLiteral("After"), QStringLiteral("Before"),
            QStringLiteral("After"), QStringLiteral("Before Bed"), QStringLiteral("Average"),
            QStringLiteral("Weight")};
}

QString fileName()
{
    return platform::Folders::dataFile(QStringLiteral("QBKHeadings"));
}

std::optional<QStringList> read()
{
    QStringList headings;
    const auto reading = platform::DataFiles::load(fileName(), [&headings](QString text) {
        platform::TextInputStream stream(std::move(text));
        // Reading stops at thirteen lines, so extra lines are ignored, and a short file yields a
        // shorter list.
        while (headings.size() < headingCount && !stream.atEnd())
            headings << stream.readLine();
    });
    if (reading != platform::FileReading::Read)
        return std::nullopt;
    return headings;
}

QString oneLine(const QString& heading)
{
    return RecordText::withoutLineBreaks(heading);
}

bool save(const QStringList& headings)
{
    QStringList lines;
    for (int i = 0; i < headingCount; ++i)
        lines << oneLine(headings.value(i));
    return platform::DataFiles::save(fileName(), platform::linesText(lines));
}

} // namespace HeadingsFile
