#include "shell/PrefsModule.h"

#include "mainwindow/Window1.h"
#include "platform/Folders.h"
#include "platform/NumberText.h"
#include "platform/TextFile.h"
#include "shell/Globals.h"

namespace PrefsModule {

namespace {
QString booleanText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

QString preferencesFile()
{
    const QString folder = platform::Folders::preferencesFolder();
    if (folder.isEmpty())
        return {};
    return folder + QStringLiteral("/Quillbook Preferences");
}

void readPreferenceLines(const QStringList& lines)
{
    // A line the file lacks reads as the empty text, as past the end of any file.
    auto line = [&lines](int index) { return index < lines.size() ? lines[index] : QString(); };
    Globals::gShowIndicators = line(0) == u"true";
    Globals::gOver = platform::numberOf(line(1));
    Globals::gCaution = platform::numberOf(line(2));
    Globals::gLow = platform::numberOf(line(3));
    Globals::gUnder = platform::numberOf(line(4));
    // The print options can only be switched on here.
    if (line(5) == u"true") Globals::gIncludeMeds = true;
    if (line(6) == u"true") Globals::gIncludeExercise = true;
    if (line(7) == u"true") Globals::gIncludeFood = true;
}

QStringList preferenceLines()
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

void getPrefs()
{
    if (auto stream = platform::TextInputStream::open(preferencesFile())) {
        QStringList lines;
        for (int i = 0; i < 8; ++i)
            lines << stream->readLine();
        readPreferenceLines(lines);
    }
    Window1& window = Window1::instance();
    window.setVisible(false);
    window.Timer1().setMode(1);
}

void savePrefs()
{
    const QString file = preferencesFile();
    if (file.isEmpty())
        return;
    platform::Folders::ensureFolder(platform::Folders::preferencesFolder());
    platform::saveLines(file, preferenceLines());
}

} // namespace PrefsModule
