/*
 * Checks that PreferencesFile reads and writes the eight-line preferences file into Globals, one
 * setting per line: the indicators flag, four threshold numbers and three print options. Settings
 * takes a snapshot of those globals in file order, so a whole load is compared at once.
 * writePreferences puts raw bytes at PreferencesFile::fileName().
 */
#include "core/Globals.h"
#include "core/PreferencesFile.h"
#include "platform/Folders.h"

#include "support/DataFiles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {
struct Settings {
    bool lights;
    double over, caution, low, under;
    bool meds, exercise, food;

    static Settings current()
    {
        using namespace Globals;
        // The brace order must follow the field order, which is the file's line order.
        return {gShowIndicators, gOver, gCaution, gLow, gUnder, gIncludeMeds, gIncludeExercise, gIncludeFood};
    }
    bool operator==(const Settings&) const = default;
};

// GoogleTest calls this to print a Settings when an EXPECT_EQ fails.
void PrintTo(const Settings& s, std::ostream* out)
{
    *out << s.lights << " " << s.over << " " << s.caution << " " << s.low << " " << s.under << " " << s.meds << " "
         << s.exercise << " " << s.food;
}

void writePreferences(const QByteArray& bytes)
{
    // QFile does not create missing folders, so the folder is made first.
    platform::Folders::ensureFolder(platform::Folders::preferencesFolder());
    QFile file(PreferencesFile::fileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

TEST(PreferencesFile, ReadsEachLineAsItsSetting)
{
    // Only lowercase "true" counts as true, and a number keeps its leading digits ("14mmol" reads
    // 14, "abc" reads 0). CRLF lines read like LF lines, extra lines are ignored, and an empty
    // file still loads, leaving false and zero.
    const struct { const char* file; Settings settings; } cases[] = {
        {"", {false, 0, 0, 0, 0, false, false, false}},
        {"false\n12.5\n8\n4\n2.5\ntrue\nfalse\ntrue\n", {false, 12.5, 8, 4, 2.5, true, false, true}},
        {"true\nabc\n9\n5\n3\n", {true, 0, 9, 5, 3, false, false, false}},
        {"true\r\n14mmol\r\n9\r\n5\r\n3\r\nfalse\r\ntrue\r\nfalse\r\nextra\r\n", {true, 14, 9, 5, 3, false, true, false}},
        {"TRUE\n13\n9\n5\n3\nyes\n", {false, 13, 9, 5, 3, false, false, false}},
    };
    for (const auto& c : cases) {
        // Reset each time: the print options are only ever switched on, so one case's true would
        // carry into the next.
        Globals::resetToDefaults();
        writePreferences(c.file);
        EXPECT_TRUE(PreferencesFile::load());
        EXPECT_EQ(Settings::current(), c.settings) << c.file;
    }
}

TEST(PreferencesFile, NoFileKeepsTheDefaults)
{
    EXPECT_FALSE(PreferencesFile::load());
    EXPECT_EQ(Settings::current(), (Settings{true, 13, 9, 5, 3, false, false, false}));
}

TEST(PreferencesFile, WritesEightLinesThatReadBackTheSame)
{
    // 0.1 + 0.2 and a third must be written with all their digits, as the expected bytes show, to
    // read back as the same doubles.
    const Settings written{false, 7.5, 0.1 + 0.2, 1.0 / 3.0, 2, true, false, true};
    Globals::gShowIndicators = written.lights;
    Globals::gOver = written.over;
    Globals::gCaution = written.caution;
    Globals::gLow = written.low;
    Globals::gUnder = written.under;
    Globals::gIncludeMeds = written.meds;
    Globals::gIncludeFood = written.food;
    ASSERT_TRUE(PreferencesFile::save());
    EXPECT_EQ(testsupport::dataFileBytes(PreferencesFile::fileName()),
              QByteArray("false\n7.5\n0.30000000000000004\n0.3333333333333333\n2\ntrue\nfalse\ntrue\n"));
    // Resetting first makes load restore every value rather than find it already set.
    Globals::resetToDefaults();
    ASSERT_TRUE(PreferencesFile::load());
    EXPECT_EQ(Settings::current(), written);
}

TEST(PreferencesFile, PrintOptionsAreOnlyEverSwitchedOn)
{
    Globals::gIncludeFood = true;
    writePreferences("true\n13\n9\n5\n3\nfalse\nfalse\nfalse\n");
    PreferencesFile::load();
    EXPECT_TRUE(Globals::gIncludeFood);
}
