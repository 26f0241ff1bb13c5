/*
 * Checks PrefsModule around start-up. getPrefs reads the eight-line preferences file into Globals,
 * then creates the main window without showing it and with its timer in mode 1, whether or not the
 * file exists. savePrefs writes Globals back as eight lines.
 */
#include "core/Globals.h"
#include "core/PreferencesFile.h"
#include "mainwindow/Window1.h"
#include "shell/PrefsModule.h"

#include "support/DataFiles.h"

#include <QFile>

#include <gtest/gtest.h>

// The file's lines are core's (tests/core/PreferencesFileTest.cpp); here the
// start-up around them.
TEST(PrefsModule, GetPrefsReadsTheFileThenStartsTheMainWindowHidden)
{
    platform::Folders::ensureFolder(platform::Folders::preferencesFolder());
    QFile file(PreferencesFile::fileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Eight lines. The assertions show the first as gShowIndicators, the second as gOver and the
    // eighth as gIncludeFood.
    file.write("false\n12.5\n8\n4\n2.5\ntrue\nfalse\ntrue\n");
    file.close();
    PrefsModule::getPrefs();
    EXPECT_FALSE(Globals::gShowIndicators);
    EXPECT_EQ(Globals::gOver, 12.5);
    EXPECT_TRUE(Globals::gIncludeFood);
    ASSERT_TRUE(Window1::hasInstance());
    EXPECT_FALSE(Window1::instance().isVisible());
    EXPECT_EQ(Window1::instance().Timer1().mode(), 1);
}

TEST(PrefsModule, WithoutAFileTheMainWindowStillStartsHidden)
{
    PrefsModule::getPrefs();
    // With no file, gOver keeps its default of 13.
    EXPECT_EQ(Globals::gOver, 13.0);
    EXPECT_FALSE(Window1::instance().isVisible());
    EXPECT_EQ(Window1::instance().Timer1().mode(), 1);
}

TEST(PrefsModule, SavePrefsWritesTheEightLines)
{
    Globals::gOver = 11;
    PrefsModule::savePrefs();
    // Only gOver changed; the other lines are the defaults from GlobalsTest. The value 11 is
    // written without a decimal part.
    EXPECT_EQ(testsupport::dataFileBytes(PreferencesFile::fileName()),
              QByteArray("true\n11\n9\n5\n3\nfalse\nfalse\nfalse\n"));
}
