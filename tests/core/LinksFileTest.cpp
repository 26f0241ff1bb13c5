/*
 * Tests the links file BKYFileData, which holds every link on one line: name and target joined by
 * @@@, links joined by ###, and a line break written as $%$. It checks round trips through save
 * and load, and files that other writers left. It also covers a missing or unreadable file with
 * its kept-aside copy, and which targets kindOf and urlToOpen let the system open.
 */
#include "core/LinksFile.h"
#include "platform/DataFiles.h"
#include "platform/Folders.h"

#include "support/DataFiles.h"
#include "support/Printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using LinksFile::Link;
using LinksFile::LoadStatus;

namespace LinksFile {
// Placed in LinksFile so gtest finds it by argument-dependent lookup and prints a failing Link as
// its name and target.
void PrintTo(const Link& link, std::ostream* out)
{
    *out << "{" << link.name.toStdString() << " -> " << link.target.toStdString() << "}";
}
} // namespace LinksFile

namespace {
QByteArray linksBytes()
{
    return testsupport::dataFileBytesNamed(QStringLiteral("BKYFileData"));
}
} // namespace

TEST(LinksFile, OneLineOfLinksWrittenAndReadBack)
{
    const struct {
        const char* what;
        QList<Link> links;
        QByteArray bytes;
    } cases[] = {
        {"one link", {{"Guide.pdf", "/home/me/Guide.pdf"}}, "Guide.pdf@@@/home/me/Guide.pdf\n"},
        {"several, in order",
         {{"Clinic", "www.clinic.example"}, {"Nurse", "nurse@clinic.example"}, {"Plan", "/home/me/plan.txt"}},
         "Clinic@@@www.clinic.example###Nurse@@@nurse@clinic.example###Plan@@@/home/me/plan.txt\n"},
        {"a dropped text with a line break", {{"www.a.example\nsee", "www.a.example\nsee"}, {"b", "b@c"}},
         "www.a.example$%$see@@@www.a.example$%$see###b@@@b@c\n"},
        {"texts that hold the separators", {{"C#", "x###y"}, {"a@", "@@@"}, {"", ""}},
         "C#@@@x##\xef\xb7\x90#y###a@\xef\xb7\x90@@@@@\xef\xb7\x90@###@@@\n"},
    };
    // Each case saves, compares the exact bytes, then loads, so both directions meet one
    // expectation. In the last case, bytes are inserted so a run of @ or # inside a text, or one
    // meeting the separator beside it, never reads as a boundary; load takes them out again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(LinksFile::save(c.links));
        EXPECT_EQ(linksBytes(), c.bytes);
        const LinksFile::Loaded loaded = LinksFile::load();
        EXPECT_EQ(loaded.status, LoadStatus::Read);
        EXPECT_EQ(loaded.links, c.links);
    }
}

// Files as the former product and hand edits left them: raw line breaks
// inside a link, a CR at the end, no text at all, a piece without "@@@".
TEST(LinksFile, ReadsWhatOtherWritersLeft)
{
    const struct {
        QByteArray bytes;
        QList<Link> links;
    } cases[] = {
        {"a@@@www.x\ny###b@@@c\n", {{"a", "www.x\ny"}, {"b", "c"}}},
        {"a@@@b\r", {{"a", "b"}}},
        {"a@@@b\n\n", {{"a", "b\n"}}},
        {"", {}},
        {"\n", {}},
        {"lonely", {{"lonely", ""}}},
        {"n@@@t@@@dropped###", {{"n", "t"}, {"", ""}}},
    };
    // Only a final line break or CR is dropped, so a blank last line leaves "b\n". A lone newline
    // gives no link, and a piece without @@@ is all name. Text after a second @@@ is lost, and a
    // trailing ### adds an empty link.
    for (const auto& c : cases) {
        testsupport::writeDataFile(QStringLiteral("BKYFileData"), c.bytes);
        EXPECT_EQ(LinksFile::load().links, c.links) << c.bytes.toStdString();
    }
}

TEST(LinksFile, MissingUnreadableAndRemoved)
{
    // With the data folder gone, load reports Missing, and remove must not create the folder.
    QDir(platform::Folders::dataFolder()).removeRecursively();
    EXPECT_EQ(LinksFile::load().status, LoadStatus::Missing);
    LinksFile::remove();
    EXPECT_FALSE(QFileInfo::exists(platform::Folders::dataFolder()));

    ASSERT_TRUE(LinksFile::save({{"a", "b@c"}}));
    EXPECT_TRUE(LinksFile::remove());
    EXPECT_FALSE(QFileInfo::exists(LinksFile::filePath()));

    // Never written over nor removed while it cannot be read; what was meant
    // for it goes beside it, loads from there and goes with a removal.
    ASSERT_TRUE(QDir().mkpath(LinksFile::filePath() + QStringLiteral("/inside")));
    // A directory standing at the file's path makes the file unreadable.
    EXPECT_EQ(LinksFile::load().status, LoadStatus::Unreadable);
    EXPECT_TRUE(LinksFile::save({{"a", "b@c"}}));
    // save still reports success, writing to the kept-aside path beside the file, which load then
    // reads.
    const QString kept = platform::DataFiles::keptAsidePath(LinksFile::filePath());
    EXPECT_EQ(testsupport::dataFileBytes(kept), QByteArray("a@@@b@c\n"));
    const LinksFile::Loaded again = LinksFile::load();
    EXPECT_EQ(again.status, LoadStatus::Read);
    EXPECT_EQ(again.links, (QList<LinksFile::Link>{{"a", "b@c"}}));
    // remove reports failure because the directory stays, yet it deletes the kept-aside copy, so
    // load is back to Unreadable.
    EXPECT_FALSE(LinksFile::remove());
    EXPECT_TRUE(QFileInfo::exists(LinksFile::filePath() + QStringLiteral("/inside")));
    EXPECT_FALSE(QFileInfo::exists(kept));
    EXPECT_EQ(LinksFile::load().status, LoadStatus::Unreadable);
}

// What a double-click hands the system for each kind of link, hostile texts
// among them.
TEST(LinksFile, OnlyFilesMailAndWebAddressesOpen)
{
    // A real file whose name holds www and @ shows that an existing path counts as File ahead of
    // the web and mail rules. A missing path with www is Web, and one without www is None.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("plan www@x.txt"));
    QFile(file).open(QIODevice::WriteOnly);
    const struct {
        QString target;
        LinksFile::Kind kind;
        QString opened;  // empty: nothing opens
    } cases[] = {
        {file, LinksFile::Kind::File, QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)},
        {"nurse@clinic.example", LinksFile::Kind::Email, "mailto:nurse@clinic.example"},
        {"mailto:nurse@clinic.example", LinksFile::Kind::Email, "mailto:nurse@clinic.example"},
        {"MAILTO:nurse@clinic.example", LinksFile::Kind::Email, "mailto:nurse@clinic.example"},
        {"www.clinic.example@home", LinksFile::Kind::Email, "mailto:www.clinic.example@home"},
        {"javascript:alert(1)//@x", LinksFile::Kind::Email, "mailto:javascript:alert(1)//@x"},
        {"www.clinic.example/diet?a=1", LinksFile::Kind::Web, "https://www.clinic.example/diet?a=1"},
        {"WWW.Clinic.example", LinksFile::Kind::Web, "https://www.clinic.example"},
        {"www.clinic.example:8080/x", LinksFile::Kind::Web, "https://www.clinic.example:8080/x"},
        {"http://www.clinic.example", LinksFile::Kind::Web, "http://www.clinic.example"},
        {"https://www.clinic.example/a b", LinksFile::Kind::Web, "https://www.clinic.example/a%20b"},
        {"javascript:alert('www')", LinksFile::Kind::Web, ""},
        {"javascript:1//www", LinksFile::Kind::Web, ""},
        {"file:///home/www/secret", LinksFile::Kind::Web, ""},
        {"ftp://www.clinic.example", LinksFile::Kind::Web, ""},
        {"/no/such/www/file", LinksFile::Kind::Web, ""},
        {"see www and more", LinksFile::Kind::Web, ""},
        {"https://see www", LinksFile::Kind::Web, ""},
        {"www.a.example\nsee", LinksFile::Kind::Web, ""},
        {"/no/such/file", LinksFile::Kind::None, ""},
        {"plain words", LinksFile::Kind::None, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LinksFile::kindOf(c.target), c.kind) << c.target.toStdString();
        const std::optional<QUrl> url = LinksFile::urlToOpen(c.target);
        // Kind and opening differ. Here a Web kind opens nothing for javascript:, file: or ftp:
        // schemes, a line break or a missing path. Mail targets get a lower-case mailto:, and bare
        // www addresses get https: with the host lower-cased.
        EXPECT_EQ(url ? url->toString(QUrl::FullyEncoded) : QString(), c.opened) << c.target.toStdString();
    }
}
