/*
 * Drives the Resources drawer through the main window's toolbar and checks both the list it shows
 * and the links file it writes. Each test opens the drawer with openDrawer, acts on it with
 * clicks, drops or the scripted dialogs, and reads back through rows and linksBytes. The file
 * holds one line: each link is a name and a target joined by "@@@", links are joined by "###", and
 * the line ends in a newline. closeDrawer must run before a test reopens the drawer, so that the
 * next instance reads the file afresh.
 */
#include "app/App.h"
#include "core/LinksFile.h"
#include "mainwindow/AutoButton.h"
#include "platform/DataFiles.h"
#include "records/fileWindow.h"

#include "records/DrawerTesting.h"
#include "support/DataFiles.h"
#include "support/DayTableFixture.h"
#include "support/Printers.h"
#include "support/ScriptedInteraction.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using testsupport::clickButton;
using testsupport::clickToolbar;
using testsupport::scripted;

namespace {

// Raw bytes of the links file, so the tests compare its exact layout rather than parsed links.
QByteArray linksBytes()
{
    return testsupport::dataFileBytesNamed(QStringLiteral("BKYFileData"));
}

fileWindow& openDrawer()
{
    Window1& window = testsupport::openMainWindow();
    // The same toolbar button both opens and closes the drawer, so this assumes it is closed
    // beforehand.
    clickToolbar(window, QStringLiteral("ResourcesBtn"));
    return fileWindow::instance();
}

void closeDrawer()
{
    clickToolbar(Window1::instance(), QStringLiteral("ResourcesBtn"));
    // Flushing deferred deletes makes the closed drawer's instance go away now, so a following
    // openDrawer builds a new one that loads the file again.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each row as "name -> target", which lets one comparison cover both columns.
QStringList rows(fileWindow& drawer)
{
    QStringList texts;
    for (int row = 0; row < drawer.ListBox1().rowCount(); ++row)
        texts << drawer.ListBox1().cell(row, 0) + QStringLiteral(" -> ") + drawer.ListBox1().cell(row, 1);
    return texts;
}

void drop(fileWindow& drawer, QMimeData& data)
{
    platform::ListBox& list = drawer.ListBox1();
    // Drops land just above the bottom edge of the viewport, below any rows these tests create.
    const QPoint at(10, list.viewport()->height() - 5);
    // The drop is preceded by a drag-enter on the same viewport, which is the order a real drag
    // delivers.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &enter);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &dropped);
}

void dropText(fileWindow& drawer, const QString& text)
{
    QMimeData data;
    data.setText(text);
    drop(drawer, data);
}

void doubleClickRow(fileWindow& drawer, int row)
{
    platform::ListBox& list = drawer.ListBox1();
    const QPoint at = list.visualRect(list.model()->index(row, 0)).center();
    // The single click comes first, so the row is current before the double-click.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}

} // namespace

TEST(ResourcesDrawer, TheToolbarOpensAndClosesIt)
{
    Window1& window = testsupport::openMainWindow();
    // The drawer's top follows this window top: with 120 set here, the drawer is expected at 132.
    window.setWindowTop(120);
    clickToolbar(window, QStringLiteral("ResourcesBtn"));
    ASSERT_TRUE(fileWindow::hasInstance());
    fileWindow& drawer = fileWindow::instance();
    EXPECT_TRUE(Globals::fileWindowOpen && Globals::gFilesOpen);
    EXPECT_EQ(drawer.geometry(), QRect(testsupport::screenArea().left(), 132, 170, 490));
    EXPECT_EQ(drawer.ListBox1().rowCount(), 0);
    // The list fills the drawer's 490 height less 50.
    EXPECT_EQ(drawer.ListBox1().height(), 490 - 50);

    clickToolbar(window, QStringLiteral("ResourcesBtn"));
    EXPECT_FALSE(Globals::fileWindowOpen || Globals::gFilesOpen);
    EXPECT_FALSE(fileWindow::hasInstance());
    // An empty list writes no file.
    EXPECT_FALSE(QFileInfo::exists(LinksFile::filePath()));
}

// Links come from the open dialog and from drops; each add writes the file.
TEST(ResourcesDrawer, AddsFilesAndDroppedAddresses)
{
    QTemporaryDir folder;
    const QString plan = folder.filePath(QStringLiteral("plan.txt"));
    QFile(plan).open(QIODevice::WriteOnly);
    fileWindow& drawer = openDrawer();

    // No file is scripted for this first dialog, so the list stays empty, yet the dialog is still
    // requested; that is why two requests are counted below.
    clickButton(drawer.UtilityButton1());
    EXPECT_EQ(drawer.ListBox1().rowCount(), 0);
    scripted().nextFilesToOpen.push_back(plan);
    clickButton(drawer.UtilityButton1());
    ASSERT_EQ(scripted().openRequests.size(), 2u);
    EXPECT_EQ(scripted().openRequests[1].title, QStringLiteral("Select a file"));
    EXPECT_EQ(scripted().openRequests[1].fileType, QStringLiteral("all"));
    EXPECT_EQ(rows(drawer), QStringList{"plan.txt -> " + plan});
    EXPECT_FALSE(drawer.ListBox1().rowPicture(0).isNull());
    EXPECT_EQ(linksBytes(), ("plan.txt@@@" + plan + "\n").toUtf8());

    dropText(drawer, QStringLiteral("nurse@clinic.example"));
    // A plain text that is not an address adds no row and does not beep; only the picture drop
    // below beeps.
    dropText(drawer, QStringLiteral("just words"));
    EXPECT_EQ(scripted().beeps, 0);
    QMimeData picture;
    picture.setImageData(QImage(2, 2, QImage::Format_RGB32));
    drop(drawer, picture);
    EXPECT_EQ(scripted().beeps, 1);
    QMimeData twoFiles;
    // Of a file and a folder dropped together, only the file becomes a row, as the expected rows
    // show.
    twoFiles.setUrls({QUrl::fromLocalFile(plan), QUrl::fromLocalFile(folder.path())});
    drop(drawer, twoFiles);
    EXPECT_EQ(rows(drawer), (QStringList{"plan.txt -> " + plan, "nurse@clinic.example -> nurse@clinic.example",
                                         "plan.txt -> " + plan}));
    EXPECT_FALSE(drawer.ListBox1().rowPicture(1).isNull());
    // Three links give two "###" joins and a single trailing newline.
    EXPECT_EQ(linksBytes(), ("plan.txt@@@" + plan + "###nurse@clinic.example@@@nurse@clinic.example###plan.txt@@@" + plan
                             + "\n").toUtf8());
}

// A dropped text keeps its line break, and the links after it still load.
TEST(ResourcesDrawer, LinksComeBackAtTheNextOpening)
{
    fileWindow& drawer = openDrawer();
    dropText(drawer, QStringLiteral("www.clinic.example/diet\nask for Ann"));
    dropText(drawer, QStringLiteral("mailto:ann@clinic.example"));
    // A command-click renames.
    platform::ListBox& list = drawer.ListBox1();
    // Ctrl-click opens the name cell's editor, and the typed name replaces the selected text.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list.visualRect(list.model()->index(1, 0)).center());
    QApplication::processEvents();
    ASSERT_NE(list.activeCell(), nullptr);
    list.activeCell()->selectAll();
    QTest::keyClicks(list.activeCell(), QStringLiteral("Ann"));
    // Closing ends the edit and writes the file; the reopening below checks the rename was kept.
    closeDrawer();

    fileWindow& again = openDrawer();
    EXPECT_EQ(rows(again), (QStringList{"www.clinic.example/diet\nask for Ann -> www.clinic.example/diet\nask for Ann",
                                        "Ann -> mailto:ann@clinic.example"}));
    // A renamed address still opens as it was dropped.
    doubleClickRow(again, 1);
    ASSERT_EQ(scripted().openedUrls.size(), 1u);
    EXPECT_EQ(scripted().openedUrls[0].toString(), QStringLiteral("mailto:ann@clinic.example"));
}

TEST(ResourcesDrawer, RemovingTheLastLinkDeletesTheFile)
{
    testsupport::writeDataFile(QStringLiteral("BKYFileData"), "a@@@a@x.example###b@@@www.b.example\n");
    fileWindow& drawer = openDrawer();
    // With no row selected, the remove button removes nothing.
    clickButton(drawer.UtilityButton2());
    EXPECT_EQ(drawer.ListBox1().rowCount(), 2);

    drawer.ListBox1().setListIndex(0);
    clickButton(drawer.UtilityButton2());
    EXPECT_EQ(rows(drawer), QStringList{"b -> www.b.example"});
    // Removing a link that leaves others does not change the file here; only emptying the list
    // removes the file.
    EXPECT_EQ(linksBytes(), QByteArray("a@@@a@x.example###b@@@www.b.example\n"));
    drawer.ListBox1().setListIndex(0);
    clickButton(drawer.UtilityButton2());
    EXPECT_FALSE(QFileInfo::exists(LinksFile::filePath()));
    closeDrawer();
    // Closing with an empty list does not write the file back.
    EXPECT_FALSE(QFileInfo::exists(LinksFile::filePath()));
    EXPECT_EQ(openDrawer().ListBox1().rowCount(), 0);
}

// A double-click hands the system the file or the address, and nothing for
// a link that is neither or that hides another scheme.
TEST(ResourcesDrawer, DoubleClickOpensEachKindThroughTheSystem)
{
    QTemporaryDir folder;
    const QString plan = folder.filePath(QStringLiteral("plan.txt"));
    QFile(plan).open(QIODevice::WriteOnly);
    // Six links, one of each kind: a file, a mail address, a web address, a javascript address, a
    // file URL and a path that does not exist.
    const QString links = "Plan@@@" + plan
        + "###Nurse@@@nurse@clinic.example###Clinic@@@www.clinic.example###Trap@@@javascript:alert('www')"
          "###Local@@@file:///etc/www###Gone@@@/no/such/file\n";
    testsupport::writeDataFile(QStringLiteral("BKYFileData"), links.toUtf8());
    fileWindow& drawer = openDrawer();
    ASSERT_EQ(drawer.ListBox1().rowCount(), 6);
    // The missing file's row gets no picture.
    EXPECT_TRUE(drawer.ListBox1().rowPicture(5).isNull());
    for (int row = 0; row < 6; ++row)
        doubleClickRow(drawer, row);
    QStringList opened;
    for (const QUrl& url : scripted().openedUrls)
        opened << url.toString();
    // Only three opens: the file as a local URL, the bare address with mailto, and the web address
    // with https; the other three hand nothing to the system.
    EXPECT_EQ(opened, (QStringList{QUrl::fromLocalFile(plan).toString(), "mailto:nurse@clinic.example",
                                   "https://www.clinic.example"}));
}

// A links file that cannot be read is said to be so, once, and is neither
// replaced nor removed. The drawer takes links all the same: they are kept
// beside the file where the message says, from the first one on, come back
// at the next opening and go with the last removal.
TEST(ResourcesDrawer, AnUnreadableLinksFileIsLeftAloneAndNewLinksAreKeptBesideIt)
{
    App::instance();
    QTemporaryDir folder;
    const QString plan = folder.filePath(QStringLiteral("plan.txt"));
    QFile(plan).open(QIODevice::WriteOnly);
    platform::Folders::ensureDataFolder();
    // A folder at the links file's path makes the file unreadable while keeping it on disk.
    ASSERT_TRUE(QDir().mkpath(LinksFile::filePath() + QStringLiteral("/inside")));
    const QString kept = platform::DataFiles::keptAsidePath(LinksFile::filePath());
    fileWindow& drawer = openDrawer();
    EXPECT_EQ(drawer.ListBox1().rowCount(), 0);
    // The message is shown once, when the drawer opens, not on each later add.
    ASSERT_EQ(scripted().messages.size(), 1);
    EXPECT_TRUE(scripted().messages[0].startsWith("Quillbook could not read \"BKYFileData\" in "))
        << scripted().messages[0].toStdString();
    EXPECT_TRUE(scripted().messages[0].endsWith("What you enter is kept beside it, in \"" + QFileInfo(kept).fileName() + "\"."))
        << scripted().messages[0].toStdString();

    scripted().nextFilesToOpen.push_back(plan);
    clickButton(drawer.UtilityButton1());
    EXPECT_EQ(rows(drawer), QStringList{"plan.txt -> " + plan});
    // Adds go to the kept-aside file, so the unreadable path is left as it was.
    EXPECT_EQ(testsupport::dataFileBytes(kept), ("plan.txt@@@" + plan + "\n").toUtf8());
    dropText(drawer, QStringLiteral("www.clinic.example"));
    EXPECT_EQ(scripted().beeps, 0);
    EXPECT_EQ(testsupport::dataFileBytes(kept),
              ("plan.txt@@@" + plan + "###www.clinic.example@@@www.clinic.example\n").toUtf8());
    closeDrawer();

    fileWindow& again = openDrawer();
    EXPECT_EQ(rows(again), (QStringList{"plan.txt -> " + plan, "www.clinic.example -> www.clinic.example"}));
    for (int left = 2; left > 0; --left) {
        again.ListBox1().setListIndex(0);
        clickButton(again.UtilityButton2());
    }
    // Removing the last link deletes the kept-aside file as well.
    EXPECT_FALSE(QFileInfo::exists(kept));
    closeDrawer();
    EXPECT_EQ(openDrawer().ListBox1().rowCount(), 0);
    // The folder is still in place, and reopening raised no second message.
    EXPECT_TRUE(QFileInfo::exists(LinksFile::filePath() + QStringLiteral("/inside")));
    EXPECT_EQ(scripted().messages.size(), 1);
}
