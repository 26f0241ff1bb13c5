#include "shell/Globals.h"
#include "shell/PrefsModule.h"

#include "platform/TextFile.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {
struct Settings {
    bool lights;
    double over, caution, low, under;
    bool meds, exercise, food;
};

Settings current()
{
    return {Globals::gShowIndicators, Globals::gOver, Globals::gCaution, Globals::gLow, Globals::gUnder,
            Globals::gIncludeMeds, Globals::gIncludeExercise, Globals::gIncludeFood};
}

void expectSettings(const Settings& actual, const Settings& expected, const char* name)
{
    EXPECT_EQ(actual.lights, expected.lights) << name;
    EXPECT_EQ(actual.over, expected.over) << name;
    EXPECT_EQ(actual.caution, expected.caution) << name;
    EXPECT_EQ(actual.low, expected.low) << name;
    EXPECT_EQ(actual.under, expected.under) << name;
    EXPECT_EQ(actual.meds, expected.meds) << name;
    EXPECT_EQ(actual.exercise, expected.exercise) << name;
    EXPECT_EQ(actual.food, expected.food) << name;
}
} // namespace

TEST(PreferencesFile, ReadsEightLinesAsTheFileGivesThem)
{
    const struct {
        const char* name;
        QStringList lines;
        Settings expected;
    } cases[] = {
        {"empty file", {}, {false, 0, 0, 0, 0, false, false, false}},
        {"all given", {"false", "12.5", "8", "4", "2.5", "true", "false", "true"}, {false, 12.5, 8, 4, 2.5, true, false, true}},
        {"letters for a threshold", {"true", "abc", "9", "5", "3", "false", "false", "false"}, {true, 0, 9, 5, 3, false, false, false}},
        {"short file", {"true", "13"}, {true, 13, 0, 0, 0, false, false, false}},
        {"case of true", {"True", "13", "9", "5", "3", "TRUE", "yes", "1"}, {false, 13, 9, 5, 3, false, false, false}},
        {"numbers with trailing text", {"true", "14 mmol", "9.5x", "5", "3"}, {true, 14, 9.5, 5, 3, false, false, false}},
        {"lines after the eighth", {"true", "13", "9", "5", "3", "true", "true", "true", "false", "junk"}, {true, 13, 9, 5, 3, true, true, true}},
    };
    for (const auto& c : cases) {
        Globals::resetToDefaults();
        PrefsModule::readPreferenceLines(c.lines);
        expectSettings(current(), c.expected, c.name);
    }
}

TEST(PreferencesFile, PrintOptionsAreOnlyEverSwitchedOn)
{
    Globals::resetToDefaults();
    Globals::gIncludeFood = true;
    PrefsModule::readPreferenceLines({"true", "13", "9", "5", "3", "false", "false", "false"});
    EXPECT_TRUE(Globals::gIncludeFood);
}

TEST(PreferencesFile, WritesAndReadsBackTheSameSettings)
{
    Globals::resetToDefaults();
    Globals::gShowIndicators = false;
    Globals::gOver = 13;
    Globals::gCaution = 7.5;
    Globals::gLow = 0.1 + 0.2;   // a value whose shortest text has many digits
    Globals::gUnder = 180;
    Globals::gIncludeMeds = true;
    Globals::gIncludeFood = true;
    const Settings written = current();
    PrefsModule::savePrefs();

    QFile file(PrefsModule::preferencesFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("false\n13\n7.5\n0.30000000000000004\n180\ntrue\nfalse\ntrue\n"));
    file.close();

    Globals::resetToDefaults();
    auto stream = platform::TextInputStream::open(PrefsModule::preferencesFile());
    ASSERT_TRUE(stream.has_value());
    QStringList lines;
    for (int i = 0; i < 8; ++i)
        lines << stream->readLine();
    PrefsModule::readPreferenceLines(lines);
    expectSettings(current(), written, "round trip");
}

TEST(PreferencesFile, NoFileKeepsTheDefaults)
{
    Globals::resetToDefaults();
    QFile::remove(PrefsModule::preferencesFile());
    PrefsModule::getPrefs();
    expectSettings(current(), {true, 13, 9, 5, 3, false, false, false}, "no file");
}
