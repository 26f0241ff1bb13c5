#include "core/HeadingsFile.h"

#include "core/RecordText.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"

namespace HeadingsFile {

QStringList defaultHeadings()
{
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
    auto stream = platform::TextInputStream::open(fileName());
    if (!stream)
        return std::nullopt;
    QStringList headings;
    while (headings.size() < headingCount && !stream->atEnd())
        headings << stream->readLine();
    return headings;
}

QString oneLine(const QString& heading)
{
    return RecordText::withoutLineBreaks(heading);
}

bool save(const QStringList& headings)
{
    if (!platform::Folders::ensureDataFolder())
        return false;
    QStringList lines;
    for (int i = 0; i < headingCount; ++i)
        lines << oneLine(headings.value(i));
    return platform::saveLines(fileName(), lines);
}

} // namespace HeadingsFile
