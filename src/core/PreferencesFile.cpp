/*
 * Maps the indicator switch, the thresholds and the print options in Globals to eight text lines
 * and back. It loads and saves those lines in the system's preferences folder through
 * platform::DataFiles. lines and readLines must keep the same order: the switch; over, caution,
 * low and under; then meds, exercise and food.
 */
#include "core/PreferencesFile.h"

#include "core/Globals.h"
#include "platform/DataFiles.h"
#include "platform/Folders.h"
#include "platform/NumberText.h"

namespace PreferencesFile {

namespace {
const int kLineCount = 8;

QString booleanText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

QString fileName()
{
    const QString folder = platform::Folders::preferencesFolder();
    if (folder.isEmpty())
        return {};
    return folder + QStringLiteral("/Quillbook Preferences");
}

void readLines(const QStringList& lines)
{
    // A line the file lacks reads as the empty text, as past the end of any file.
    auto line = [&lines](int index) { return index < lines.size() ? lines[index] : QString(); };
    // Only the exact text "true" turns the indicators on; any other line, a missing one included,
    // turns them off.
    Globals::gShowIndicators = line(0) == u"true";
    // numberOf decides what an empty or unreadable line becomes, but the threshold is overwritten
    // either way and never keeps its old value.
    Globals::gOver = platform::numberOf(line(1));
    Globals::gCaution = platform::numberOf(line(2));
    Globals::gLow = platform::numberOf(line(3));
    Globals::gUnder = platform::numberOf(line(4));
    // The print options can only be switched on here.
    if (line(5) == u"true") Globals::gIncludeMeds = true;
    if (line(6) == u"true") Globals::gIncludeExercise = true;
    if (line(7) == u"true") Globals::gIncludeFood = true;
}

QStringList lines()
{
    return {
        booleanText(Globals::gShowIndicators),
        platform::numberText(Globals::gOver),
        platform::numberText(Globals::gCaution),
        platform::numberText(Globals::gLow),
        platform::numberText(Globals::gUnder),
        booleanText(Globals::gIncludeMeds),
        booleanText(Globals::gIncludeExercise),
        booleanText(Globals::gIncludeFood),
    };
}

bool load()
{
    QStringList read;
    const auto reading = platform::DataFiles::load(fileName(), [&read](QString text) {
        platform::TextInputStream stream(std::move(text));
        // There are always eight reads, so the list holds eight entries even when the file is
        // shorter.
        for (int i = 0; i < kLineCount; ++i)
            read << stream.readLine();
    });
    if (reading != platform::FileReading::Read)
        return false;
    // Globals change only after the read succeeds.
    readLines(read);
    return true;
}

bool save()
{
    const QString file = fileName();
    // An empty name means there is no preferences folder; nothing is written and false is
    // returned.
    if (file.isEmpty())
        return false;
    return platform::DataFiles::save(file, platform::linesText(lines()));
}

} // namespace PreferencesFile
