/*
 * Checks App::carryOverFormerFiles, which moves the Brackenly data folder and preferences file to
 * their Quillbook names and renames BKYData to QBKData, without replacing anything that already
 * exists. Also checks App::copyUsersGuide, which copies the guide into Resources only when it is
 * missing. The fixture removes both folder names and both preferences files before each case, so
 * every case starts from nothing.
 */
#include "app/App.h"

#include "platform/Folders.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::Folders::applicationDataFolder;
using platform::Folders::preferencesFolder;

namespace {
QString read(const QString& path)
{
    auto stream = platform::TextInputStream::open(path);
    // A missing file reads as <missing>, so a comparison fails with visible text instead of
    // matching empty content.
    return stream ? stream->readAll() : QStringLiteral("<missing>");
}

void write(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // As a gtest fatal assertion inside a helper, a failed save ends only this helper, not the
    // calling case.
    ASSERT_TRUE(platform::saveText(path, text));
}

// Each case starts from a home without any of the program's files.
class StartupMigration : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(applicationDataFolder() + "/Brackenly").removeRecursively();
        QDir(applicationDataFolder() + "/Quillbook").removeRecursively();
        QFile::remove(preferencesFolder() + "/Brackenly Preferences");
        QFile::remove(preferencesFolder() + "/Quillbook Preferences");
    }
    QString former(const QString& name) { return applicationDataFolder() + "/Brackenly/" + name; }
    QString current(const QString& name) { return applicationDataFolder() + "/Quillbook/" + name; }
};
} // namespace

TEST_F(StartupMigration, FirstStartRenamesNothingAndCreatesNoFolder)
{
    App::carryOverFormerFiles();
    EXPECT_FALSE(QFileInfo::exists(applicationDataFolder() + "/Quillbook"));
    EXPECT_FALSE(QFileInfo::exists(preferencesFolder() + "/Quillbook Preferences"));
}

TEST_F(StartupMigration, FormerFolderAndFileTakeTheNewNames)
{
    write(former("BKYData"), "day\n");
    write(former("BKYLogData"), "logs\n");
    App::carryOverFormerFiles();
    EXPECT_FALSE(QFileInfo::exists(applicationDataFolder() + "/Brackenly"));
    // The moved folder has BKYData renamed to QBKData, while BKYLogData keeps its name.
    EXPECT_EQ(read(current("QBKData")), "day\n");
    EXPECT_EQ(read(current("BKYLogData")), "logs\n");
}

TEST_F(StartupMigration, ExistingDataFolderIsNeverReplaced)
{
    write(former("BKYData"), "old\n");
    write(current("QBKData"), "new\n");
    App::carryOverFormerFiles();
    // With the current folder present, the former folder stays put, but its BKYData is still
    // renamed to QBKData inside it.
    EXPECT_EQ(read(former("QBKData")), "old\n");
    EXPECT_EQ(read(current("QBKData")), "new\n");
}

TEST_F(StartupMigration, EmptyDataFolderIsNotReplacedEither)
{
    write(former("BKYData"), "old\n");
    QDir().mkpath(applicationDataFolder() + "/Quillbook");
    App::carryOverFormerFiles();
    EXPECT_EQ(read(former("QBKData")), "old\n");
    EXPECT_TRUE(QDir(applicationDataFolder() + "/Quillbook").isEmpty());
}

TEST_F(StartupMigration, FormerFileInsideFormerFolderIsNotReplaced)
{
    write(former("BKYData"), "old\n");
    write(former("QBKData"), "already\n");
    // The file in the current folder only makes that folder exist, which keeps the former folder
    // from moving.
    write(current("keep"), "x");
    App::carryOverFormerFiles();
    // An existing QBKData blocks the rename, so both former files keep their contents.
    EXPECT_EQ(read(former("QBKData")), "already\n");
    EXPECT_EQ(read(former("BKYData")), "old\n");
}

TEST_F(StartupMigration, PreferencesFileTakesTheNewNameUnlessTaken)
{
    write(preferencesFolder() + "/Brackenly Preferences", "false\n");
    App::carryOverFormerFiles();
    EXPECT_EQ(read(preferencesFolder() + "/Quillbook Preferences"), "false\n");
    EXPECT_FALSE(QFileInfo::exists(preferencesFolder() + "/Brackenly Preferences"));

    // Second round: Quillbook Preferences now exists, so the former file is left where it is.
    write(preferencesFolder() + "/Brackenly Preferences", "old\n");
    App::carryOverFormerFiles();
    EXPECT_EQ(read(preferencesFolder() + "/Brackenly Preferences"), "old\n");
    EXPECT_EQ(read(preferencesFolder() + "/Quillbook Preferences"), "false\n");
}

TEST(UsersGuide, IsCopiedIntoResourcesOnlyWhenMissing)
{
    QTemporaryDir holder;
    // The guide's source sits two levels above Contents, in the folder holding the Quillbook
    // folder.
    const QString contents = holder.path() + "/Quillbook/Contents";
    QDir().mkpath(contents + "/Resources");
    const QString previous = platform::Folders::contentsFolder();
    platform::Folders::setContentsFolder(contents);

    App::copyUsersGuide();
    EXPECT_FALSE(QFileInfo::exists(contents + "/Resources/User's Guide.pdf"));

    write(holder.path() + "/User's Guide.pdf", "guide 1");
    App::copyUsersGuide();
    EXPECT_EQ(read(contents + "/Resources/User's Guide.pdf"), "guide 1");

    write(holder.path() + "/User's Guide.pdf", "guide 2");
    App::copyUsersGuide();
    // A copy already in Resources is kept even when the source has changed.
    EXPECT_EQ(read(contents + "/Resources/User's Guide.pdf"), "guide 1");

    platform::Folders::setContentsFolder(previous);
}
