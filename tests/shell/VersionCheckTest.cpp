/*
 * Tests the version check. VersionCheck::doVersionCheck fetches a two-line file, name then
 * version, through the main window's VersionCheckSocket into a temporary file. It compares the
 * second line with the program's own version and shows a modal newVersionWindow when that version
 * is newer. The fixture points TMPDIR at its own folder, lets the check the window makes on
 * opening finish, and records each notice's text through scripted().whileModal. serve() sets the
 * LoopbackHttpServer's answer and waits until the socket is idle. The VersionCheckAtStart tests
 * instead rebuild the main window through PrefsModule and watch when the check begins.
 */
#include "core/Version.h"
#include "mainwindow/Window1.h"
#include "shell/PrefsModule.h"
#include "shell/Site.h"
#include "shell/VersionCheck.h"
#include "shell/VersionCheckSocket.h"
#include "shell/newVersionWindow.h"

#include "support/LocalNetwork.h"
#include "support/LoopbackHttpServer.h"
#include "support/Printers.h"
#include "support/ScriptedInteraction.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using testsupport::LoopbackHttpServer;
using testsupport::scripted;

namespace {

// The exact message expected for every failed check.
const QString kNoConnection = QStringLiteral("Could not connect to server for version check.");

QString noticeText(const QString& appName)
{
    return QStringLiteral("There is a newer version of ") + appName
        + QStringLiteral(" available. Would you like to download it now?");
}

VersionCheckSocket& socket()
{
    return Window1::instance().VersionCheckSocket1();
}

// False when the socket is still running after 10 s.
bool waitUntilCheckEnded()
{
    // The outcome's handler runs to its end, notice included, before the
    // socket reads as idle to the next look from the event loop.
    return QTest::qWaitFor([] { return !socket().isRunning(); }, 10000);
}

// Each check downloads into a temporary folder of this test's own, so what
// the check leaves behind is seen exactly.
class VersionCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        // The former TMPDIR is kept so TearDown can restore it; the new one is set before the
        // window exists, so even the opening check downloads into this test's folder.
        formerTemporary = qgetenv("TMPDIR");
        qputenv("TMPDIR", temporary.path().toUtf8());
        // Opening the main window checks the maker's site, answered here by the local stand-in.
        Window1::instance();
        ASSERT_TRUE(waitUntilCheckEnded());
        scripted().reset();
        // Cleared after the opening check, so each test sees only the names and versions from its
        // own checks.
        VersionCheck::theAppName.clear();
        VersionCheck::theVersionString.clear();
        recordNotices();
    }

    void TearDown() override { qputenv("TMPDIR", formerTemporary); }

    void recordNotices()
    {
        // Every modal window shown here is cast to newVersionWindow, and its text is recorded.
        scripted().whileModal = [this](QWidget& window) {
            notices << static_cast<newVersionWindow&>(window).StaticText1().text();
        };
    }

    void checkAt(const QString& address)
    {
        VersionCheck::doVersionCheck(address);
        ASSERT_TRUE(waitUntilCheckEnded());
    }

    void serve(const QByteArray& body, int status = 200)
    {
        // Resets the answer to its defaults first, so options set by an earlier row or test do not
        // carry over.
        server.answer = {};
        server.answer.status = status;
        server.answer.body = body;
        checkAt(server.address());
    }

    QStringList leftovers() const
    {
        // Hidden and system entries are included, so any leftover at all counts.
        return QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }

    QTemporaryDir temporary;
    QByteArray formerTemporary;
    LoopbackHttpServer server;
    QStringList notices;
};

} // namespace

TEST_F(VersionCheckTest, TheSecondLineDecidesAgainstOurOwnVersion)
{
    // Each second line is paired with whether a notice must appear. The rows pin the exact
    // comparison, including "1.10" and "10", which give none, against "1.10.0" and "2", which do.
    const struct { const char* line2; bool notice; } rows[] = {
        {"1.8.4", false}, {"1.8.5", true}, {"1.8.3", false}, {"1.9", true},   {"1.10", false}, {"1.10.0", true},
        {"1.8.10", true}, {"1.8.4.1", true}, {"2", true},   {"10", false}, {"1.8", false},  {"", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line2);
        notices.clear();
        serve("Quillbook\n" + QByteArray(row.line2) + "\n");
        EXPECT_EQ(VersionCheck::theAppName, QStringLiteral("Quillbook"));
        EXPECT_EQ(VersionCheck::theVersionString, QString::fromLatin1(row.line2));
        EXPECT_EQ(notices, row.notice ? QStringList{noticeText(QStringLiteral("Quillbook"))} : QStringList{});
        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u',').toStdString();
    }
    EXPECT_TRUE(scripted().messages.isEmpty());
}

TEST_F(VersionCheckTest, AnyReplyWithABodyIsReadAsTheVersionFile)
{
    // Only the body matters, not the status. A body without a second line shows nothing, CRLF
    // endings are trimmed, and an error page's second line is not taken as newer.
    const struct { const char* name; int status; QByteArray body; QStringList notices; } rows[] = {
        {"404 with a body", 404, "Quillbook\n1.9\n", {noticeText(QStringLiteral("Quillbook"))}},
        {"500 with a body", 500, "Quillbook\n2\n", {noticeText(QStringLiteral("Quillbook"))}},
        {"404 without a body", 404, "", {}},
        {"empty body", 200, "", {}},
        {"one line", 200, "Quillbook", {}},
        {"CRLF line ends", 200, "Quillbook Pro\r\n1.9\r\n", {noticeText(QStringLiteral("Quillbook Pro"))}},
        {"error page", 404, "<html>\n<title>Not Found</title>\n</html>\n", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        notices.clear();
        serve(row.body, row.status);
        EXPECT_EQ(notices, row.notices);
        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u',').toStdString();
    }
    // The last row's first line is taken as the name, even from a 404 page.
    EXPECT_EQ(VersionCheck::theAppName, QStringLiteral("<html>"));
    EXPECT_TRUE(scripted().messages.isEmpty());
}

TEST_F(VersionCheckTest, RedirectsWithinTheSiteAreFollowed)
{
    // Only the old path answers with a 302 to the real path; the server must log both requests in
    // that order.
    LoopbackHttpServer::Answer moved;
    moved.status = 302;
    moved.headers = {{"Location", "/VersionInfo/QuillbookVersion.txt"}};
    server.answersByPath.insert("/old/QuillbookVersion.txt", moved);
    server.answer.body = "Quillbook\n1.9\n";
    checkAt(server.address(QStringLiteral("/old/QuillbookVersion.txt")));
    EXPECT_EQ(server.paths, (QList<QByteArray>{"/old/QuillbookVersion.txt", "/VersionInfo/QuillbookVersion.txt"}));
    EXPECT_EQ(notices, QStringList{noticeText(QStringLiteral("Quillbook"))});
}

TEST_F(VersionCheckTest, TheNoticeShowsTheNameFromTheWebAsPlainText)
{
    // The name carries HTML markup and a link, which the notice must show as literal text.
    const QString name = QStringLiteral("<b>Quillbook</b> & <a href=\"file:///etc\">Co</a>");
    QString shownText;
    Qt::TextFormat format = Qt::AutoText;
    QStringList captions;
    bool nowIsDefault = false;
    // Everything is read while the notice is modal, since it is gone once serve returns.
    scripted().whileModal = [&](QWidget& window) {
        auto& notice = static_cast<newVersionWindow&>(window);
        shownText = notice.StaticText1().text();
        format = notice.StaticText1().textFormat();
        captions = {notice.PushButton1().text(), notice.PushButton2().text()};
        nowIsDefault = notice.PushButton1().isDefault();
        EXPECT_EQ(notice.size(), QSize(476, 161));
        EXPECT_TRUE(notice.Canvas1().backdrop());
    };
    serve(name.toUtf8() + "\n1.9\n");
    EXPECT_EQ(scripted().modalWindowNames, QStringList{QStringLiteral("newVersionWindow")});
    EXPECT_EQ(shownText, noticeText(name));
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Download Now"), QStringLiteral("Download Later")}));
    EXPECT_TRUE(nowIsDefault);
}

TEST_F(VersionCheckTest, OnlyDownloadNowOpensTheArchiveAndEveryWayOutClosesTheNotice)
{
    // Five ways to end the notice. Return counts as pressing the default button, Download Now.
    const struct { const char* name; std::function<void(newVersionWindow&)> act; bool opensArchive; } rows[] = {
        {"Download Now", [](newVersionWindow& notice) { QTest::mouseClick(&notice.PushButton1(), Qt::LeftButton); }, true},
        {"Download Later", [](newVersionWindow& notice) { QTest::mouseClick(&notice.PushButton2(), Qt::LeftButton); }, false},
        {"close box", [](newVersionWindow& notice) { notice.close(); }, false},
        {"Return key", [](newVersionWindow& notice) { QTest::keyClick(&notice, Qt::Key_Return); }, true},
        {"Escape key", [](newVersionWindow& notice) { QTest::keyClick(&notice, Qt::Key_Escape); }, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        scripted().reset();
        bool leftOpen = false;
        scripted().whileModal = [&](QWidget& window) {
            row.act(static_cast<newVersionWindow&>(window));
            leftOpen = window.isVisible();
        };
        serve("Quillbook\n1.9\n");
        ASSERT_EQ(scripted().modalWindowNames.size(), 1);
        EXPECT_EQ(scripted().openedUrls,
                  row.opensArchive ? std::vector<QUrl>{QUrl(Site::downloadArchive())} : std::vector<QUrl>{});
        // Escape is no cancel key: the notice stays until a button or its close box ends it.
        EXPECT_EQ(leftOpen, QByteArray(row.name) == "Escape key");
        // Whichever way was used, no notice exists once the check has ended.
        EXPECT_FALSE(newVersionWindow::hasInstance());
    }
}

TEST_F(VersionCheckTest, TheDownloadLivesInAPrivateFolderUntilTheNoticeCloses)
{
    QStringList filesWhileShown;
    QFileDevice::Permissions folderPermissions;
    QByteArray contentWhileShown;
    // While the notice is shown, every file under the temporary folder is listed, with its
    // folder's permissions and its content.
    scripted().whileModal = [&](QWidget&) {
        QDirIterator files(temporary.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo file(files.next());
            filesWhileShown << file.fileName();
            folderPermissions = QFileInfo(file.absolutePath()).permissions();
            QFile opened(file.absoluteFilePath());
            opened.open(QIODevice::ReadOnly);
            contentWhileShown = opened.readAll();
        }
    };
    serve("Quillbook\n1.9\n");
    EXPECT_EQ(filesWhileShown, QStringList{QStringLiteral("Temporary Version File")});
    EXPECT_EQ(contentWhileShown, QByteArray("Quillbook\n1.9\n"));
    // The download's folder grants nothing to group or others.
    EXPECT_EQ(folderPermissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                   | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u',').toStdString();
}

TEST_F(VersionCheckTest, ABodyTooLargeForAVersionFileShowsNothing)
{
    // 200 KiB of padding follow the two lines. Each pass is served once with a Content-Length and
    // once without, so the size limit must hold whether or not the size is declared.
    const QByteArray body = "Quillbook\n1.9\n" + QByteArray(200 * 1024, 'x');
    for (bool sendLength : {true, false}) {
        SCOPED_TRACE(sendLength ? "with a length" : "without a length");
        server.answer = {};
        server.answer.body = body;
        server.answer.sendLength = sendLength;
        checkAt(server.address());
        EXPECT_TRUE(notices.isEmpty());
        EXPECT_TRUE(scripted().messages.isEmpty());
        EXPECT_TRUE(VersionCheck::theVersionString.isEmpty());
        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u',').toStdString();
    }
}

TEST_F(VersionCheckTest, ATemporaryFolderThatCannotHoldTheDownloadShowsNothing)
{
    // TMPDIR names a folder that does not exist, so no request is made. The 100 ms wait gives any
    // stray request time to show, since no event marks the end here.
    qputenv("TMPDIR", QFile::encodeName(temporary.filePath(QStringLiteral("missing/folder"))));
    server.answer.body = "Quillbook\n1.9\n";
    VersionCheck::doVersionCheck(server.address());
    QTest::qWait(100);
    EXPECT_TRUE(server.paths.isEmpty());
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_TRUE(scripted().messages.isEmpty());
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u',').toStdString();
}

TEST_F(VersionCheckTest, ARefusedConnectionShowsTheMessageOnce)
{
    // A refused connection gives the failure message exactly once, and no notice.
    checkAt(testsupport::refusingAddress());
    EXPECT_EQ(scripted().messages, QStringList{kNoConnection});
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u',').toStdString();
}

// The check returns while the server is still silent, so the start goes on;
// the failure comes later, from the event loop.
TEST_F(VersionCheckTest, ASilentServerNeverHoldsTheStartAndEndsAsAFailure)
{
    server.answer.silent = true;
    // A 300 ms transfer timeout makes the failure come quickly; doVersionCheck must still return
    // with the socket running and no message yet.
    socket().transferTimeout = 300;
    VersionCheck::doVersionCheck(server.address());
    EXPECT_TRUE(socket().isRunning());
    EXPECT_TRUE(scripted().messages.isEmpty());
    ASSERT_TRUE(waitUntilCheckEnded());
    EXPECT_EQ(scripted().messages, QStringList{kNoConnection});
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u',').toStdString();
}

TEST_F(VersionCheckTest, ANewCheckAbandonsTheOneStillRunning)
{
    // A second server that never answers; once its request has arrived, a new check is served, and
    // after 100 ms there must be one notice and no failure from the abandoned check.
    LoopbackHttpServer silent;
    silent.answer.silent = true;
    VersionCheck::doVersionCheck(silent.address());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !silent.paths.isEmpty(); }, 5000));
    serve("Quillbook\n1.9\n");
    QTest::qWait(100);
    EXPECT_EQ(notices.size(), 1);
    EXPECT_TRUE(scripted().messages.isEmpty());
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u',').toStdString();
}

namespace {
// Starts as the program does: the preferences, then the main window, hidden
// until its timer shows it.
Window1& startMainWindow()
{
    // Start from a main window not yet made, also when the tests share one process.
    if (Window1::hasInstance())
        delete &Window1::instance();
    // The network request log and scripted state are cleared, so only this start's requests and
    // messages are seen; getPrefs then builds the window hidden.
    testsupport::localNetwork().requests.clear();
    scripted().reset();
    PrefsModule::getPrefs();
    return Window1::instance();
}
} // namespace

TEST(VersionCheckAtStart, TheMainWindowChecksTheMakersSiteOnceItIsOnScreen)
{
    Site::setAddress(QStringLiteral("https://www.quillbook.test"));
    Window1& window = startMainWindow();
    // Nothing of the network is set up while the window is still to show.
    EXPECT_FALSE(window.VersionCheckSocket1().isRunning());
    // No request goes out before the window is shown.
    EXPECT_TRUE(testsupport::localNetwork().requests.isEmpty());
    // The check starts only once the window is visible and its native window is exposed, and it
    // requests the version file under the site's address.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.VersionCheckSocket1().isRunning(); }, 5000));
    EXPECT_TRUE(window.isVisible());
    ASSERT_TRUE(window.windowHandle());
    EXPECT_TRUE(window.windowHandle()->isExposed());
    EXPECT_EQ(testsupport::localNetwork().requests,
              QList<QUrl>{QUrl("https://www.quillbook.test/VersionInfo/QuillbookVersion.txt")});
    // The stand-in site names our own version: the check ends without a word.
    ASSERT_TRUE(waitUntilCheckEnded());
    // The version served equals the program's own, so the check ends with no message and no modal
    // window.
    EXPECT_EQ(VersionCheck::theVersionString, Version::ownVersion());
    EXPECT_TRUE(scripted().messages.isEmpty());
    EXPECT_TRUE(scripted().modalWindows.empty());
}

// Offline, the failure stands over the main window as soon as it is known:
// it comes from the refused connection, not from the transfer's time-out.
TEST(VersionCheckAtStart, AnOfflineStartSaysSoOverTheMainWindowPromptly)
{
    Site::setAddress(testsupport::refusingAddress());
    Window1& window = startMainWindow();
    QList<int> failures;
    VersionCheckSocket& checking = window.VersionCheckSocket1();
    // Records each error code and then passes it on to Event_Error, so the normal failure handling
    // still runs.
    checking.onError = [&failures, &checking](int code) {
        failures << code;
        checking.Event_Error(code);
    };
    ASSERT_TRUE(QTest::qWaitFor([] { return !scripted().messages.isEmpty(); }, 10000));
    // Exactly one ConnectionRefusedError, with the single message parented to the main window.
    EXPECT_EQ(failures, QList<int>{QNetworkReply::ConnectionRefusedError});
    EXPECT_EQ(scripted().messages, QStringList{kNoConnection});
    ASSERT_EQ(scripted().messageParents.size(), 1u);
    EXPECT_EQ(scripted().messageParents.front(), &window);
}

// A build that names no site asks nothing and says nothing at start.
TEST(VersionCheckAtStart, WithoutASiteTheMainWindowChecksNothing)
{
    // No site address is set, so the window starts no check; the 100 ms wait confirms that no
    // request or message follows.
    ASSERT_FALSE(Site::isKnown());
    if (Window1::hasInstance())
        delete &Window1::instance();
    testsupport::localNetwork().requests.clear();
    scripted().reset();
    Window1& window = Window1::instance();
    EXPECT_FALSE(window.VersionCheckSocket1().isRunning());
    QTest::qWait(100);
    EXPECT_TRUE(testsupport::localNetwork().requests.isEmpty());
    EXPECT_TRUE(scripted().messages.isEmpty());
    EXPECT_TRUE(scripted().modalWindows.empty());
}
