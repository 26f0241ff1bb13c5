#include "ExchangeTesting.h"

#include "app/App.h"
#include "platform/FileTypes.h"
#include "shell/FileTypes1.h"
#include "platform/MenuCommands.h"

#include <QDir>
#include <QTest>

using testsupport::scripted;

namespace {

class ExportImport : public testsupport::ExchangeTest {
protected:
    // The Export Data... command with the comma or the tab, saved to file.
    void exportTo(const QString& file, bool tab = false)
    {
        App::instance();
        ASSERT_TRUE(platform::menuCommands().dispatch(QStringLiteral("FileExportData"), nullptr));
        ASSERT_TRUE(exportWindow::hasInstance());
        exportWindow& sheet = exportWindow::instance();
        EXPECT_TRUE(sheet.isVisible());
        if (tab)
            QTest::mouseClick(&sheet.RadioButton2(), Qt::LeftButton);
        scripted().nextFilesToSave.push_back(file);
        sheet.PushButton1().click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(exportWindow::hasInstance());
    }

    // The Import Data... command reading file with the comma or the tab.
    void importFrom(const QString& file, bool tab = false)
    {
        ASSERT_TRUE(platform::menuCommands().dispatch(QStringLiteral("FileImportData"), window));
        ASSERT_TRUE(importWindow::hasInstance());
        importWindow& sheet = importWindow::instance();
        EXPECT_TRUE(sheet.isVisible());
        if (tab)
            QTest::mouseClick(&sheet.RadioButton2(), Qt::LeftButton);
        scripted().nextFilesToOpen.push_back(file);
        sheet.PushButton1().click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(importWindow::hasInstance());
    }

    QByteArray bytes(const QString& file) { return testsupport::dataFileBytes(file); }

    void writeFile(const QString& file, const QByteArray& bytes)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    // The cells 0 to 9 of a row: these, then empty ones.
    static QStringList row(QStringList cells)
    {
        while (cells.size() < 10)
            cells << QString();
        return cells;
    }
};

} // namespace

TEST_F(ExportImport, ExportWritesEveryRowInTheTablesOrderWithItsTenVisibleCells)
{
    setDays({{"12/3/26", "5.5", "", "7.5", "", "", "", "", "", "70.2"},
             {"12/1/26", "", "8", "", "", "", "", "", "", ""},
             {"12/2/26"}});
    select({0, 2});
    const QString file = path(QStringLiteral("Quillbook Data"));
    exportTo(file);
    ASSERT_EQ(scripted().saveRequests.size(), 1u);
    EXPECT_EQ(scripted().saveRequests[0].title, QStringLiteral("Save your data"));
    EXPECT_EQ(scripted().saveRequests[0].prompt, QStringLiteral("Enter a filename"));
    EXPECT_EQ(scripted().saveRequests[0].suggestedName, QStringLiteral("Quillbook Data"));
    EXPECT_EQ(scripted().saveRequests[0].fileType, QString());
    // The Averages as the table computed them; no sort keys.
    EXPECT_EQ(bytes(file), QByteArray("12/3/26,5.5,,7.5,,,,,6.5,70.2\n"
                                      "12/1/26,,8,,,,,,8.0,\n"
                                      "12/2/26,,,,,,,,,\n"));

    // After a header sort the lines follow the shown order; the tab
    // separates, and a choosing again replaces the file.
    window->ListBox1_HeaderPressed(0);
    exportTo(file, true);
    EXPECT_EQ(bytes(file), QByteArray("12/1/26\t\t8\t\t\t\t\t\t8.0\t\n"
                                      "12/2/26\t\t\t\t\t\t\t\t\t\n"
                                      "12/3/26\t5.5\t\t7.5\t\t\t\t\t6.5\t70.2\n"));
}

TEST_F(ExportImport, EachSheetStartsWithTheCommaAndCancelLeavesEverythingAsItWas)
{
    setDays({{"12/1/26", "5"}});
    const QString file = path(QStringLiteral("out.csv"));
    App::instance().FileExportData_Action();
    QTest::mouseClick(&exportWindow::instance().RadioButton2(), Qt::LeftButton);
    exportWindow::instance().PushButton2().click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(exportWindow::hasInstance());
    EXPECT_TRUE(scripted().saveRequests.empty());

    App::instance().FileExportData_Action();
    EXPECT_TRUE(exportWindow::instance().RadioButton1().isChecked());
    EXPECT_FALSE(exportWindow::instance().RadioButton2().isChecked());
    exportWindow::instance().PushButton1().click();  // the save dialog is cancelled
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(exportWindow::hasInstance());

    window->FileImportData_Action();
    importWindow& sheet = importWindow::instance();
    EXPECT_EQ(sheet.theDelim, QStringLiteral("comma"));
    QTest::mouseClick(&sheet.RadioButton2(), Qt::LeftButton);
    EXPECT_EQ(sheet.theDelim, QStringLiteral("tab"));
    QTest::mouseClick(&sheet.RadioButton1(), Qt::LeftButton);
    EXPECT_EQ(sheet.theDelim, QStringLiteral("comma"));
    sheet.PushButton2().click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(importWindow::hasInstance());
    EXPECT_TRUE(scripted().openRequests.empty());

    importFrom(QString());  // the open dialog is cancelled
    ASSERT_EQ(scripted().openRequests.size(), 1u);
    EXPECT_EQ(scripted().openRequests[0].title, QStringLiteral("Select glucose readings data file"));
    EXPECT_EQ(scripted().openRequests[0].fileType, QStringLiteral("txt"));
    importFrom(path(QStringLiteral("no such file")));
    EXPECT_EQ(visibleCells(), (std::vector<QStringList>{row({"12/1/26", "5", "", "", "", "", "", "", "5.0"})}));
}

TEST_F(ExportImport, ExportThenImportGivesBackTheSameCells)
{
    // Commas, quotes, tabs and line breaks inside cells, as imports and
    // decimal commas bring them.
    const std::vector<QStringList> days{
        {"12/1/26", "5,5", "say \"hi\"", "a\tb", "", "", "", "", "", "70,2"},
        {"12/2/26", "\"", "two\nlines", "", "", "", "", "", "", ""},
        {"12/3/26", "6.1", "7.3", "", "", "", "", "", "", "71.0"},
        {"", "", "", "", "", "", "", "", "", ""},
    };
    for (const bool tab : {false, true}) {
        setDays(days);
        const std::vector<QStringList> before = visibleCells();
        const QString file = path(tab ? QStringLiteral("days.tab") : QStringLiteral("days.csv"));
        exportTo(file, tab);
        importFrom(file, tab);
        std::vector<QStringList> expected = before;
        expected.insert(expected.end(), before.begin(), before.end());
        EXPECT_EQ(visibleCells(), expected) << (tab ? "tab" : "comma");
    }
    // The lines without such cells are written as they stand.
    setDays({days[2]});
    const QString plain = path(QStringLiteral("plain.csv"));
    exportTo(plain);
    EXPECT_EQ(bytes(plain), QByteArray("12/3/26,6.1,7.3,,,,,,6.7,71.0\n"));

    // A table of no rows gives an empty file, which imports no row.
    setDays({});
    const QString empty = path(QStringLiteral("empty.csv"));
    exportTo(empty);
    EXPECT_TRUE(QFile::exists(empty));
    EXPECT_EQ(bytes(empty), QByteArray());
    importFrom(empty);
    EXPECT_EQ(list().rowCount(), 0);
}

TEST_F(ExportImport, ImportAppendsEveryLineAsItStandsWithoutEditOrSelectionEvents)
{
    setDays({{"11/30/26", "10", "12"}});
    select({0});
    const QString averageBefore = window->StaticText1().text();
    const QString file = path(QStringLiteral("foreign.txt"));
    writeFile(file, "12/1/26,5.5,,7,,,,,99,70\r\n"
                    "\r\n"
                    "Date,Before,After\r"
                    "no separator here\n"
                    "d,1,2,3,4,5,6,7,8,9,extra,more\n"
                    "\"12/2/26\",\"5,5\",\"6\"\n");
    importFrom(file);
    EXPECT_EQ(visibleCells(), (std::vector<QStringList>{
                                  row({"11/30/26", "10", "12", "", "", "", "", "", "11.0"}),
                                  row({"12/1/26", "5.5", "", "7", "", "", "", "", "99", "70"}),
                                  row({}),
                                  row({"Date", "Before", "After"}),
                                  row({"no separator here"}),
                                  row({"d", "1", "2", "3", "4", "5", "6", "7", "8", "9"}),
                                  row({"12/2/26", "5,5", "6"}),
                              }));
    // No average, no sort key, no change of selection or of the averages row.
    EXPECT_EQ(list().cell(1, 8), QStringLiteral("99"));
    for (int column = 10; column < 20; ++column)
        EXPECT_EQ(list().cell(1, column), QString()) << column;
    EXPECT_EQ(list().selectedRows(), std::vector<int>{0});
    EXPECT_EQ(list().listIndex(), 0);
    EXPECT_EQ(window->StaticText1().text(), averageBefore);
    EXPECT_FALSE(QFile::exists(testsupport::dayTableFile()));

    // A comma file read with the tab: each line whole in its date cell.
    setDays({});
    writeFile(file, "12/1/26,5\n12/2/26,6\n");
    importFrom(file, true);
    EXPECT_EQ(visibleCells(), (std::vector<QStringList>{row({"12/1/26,5"}), row({"12/2/26,6"})}));
}

TEST_F(ExportImport, DamagedBytesImportWithoutHarm)
{
    setDays({});
    const QString file = path(QStringLiteral("damaged.txt"));
    QByteArray damaged("12/1/26,\xff\xfe\xc3,5\n");
    damaged += QByteArray("\xef\xbb\xbf", 3);  // a byte-order mark where it does not belong
    damaged += "\x80\n";
    writeFile(file, damaged);
    importFrom(file);
    ASSERT_EQ(list().rowCount(), 2);
    EXPECT_EQ(list().cell(0, 0), QStringLiteral("12/1/26"));
    EXPECT_EQ(list().cell(0, 2), QStringLiteral("5"));
    EXPECT_TRUE(scripted().messages.isEmpty());

    // A file from a spreadsheet: byte-order mark, quotes, CR LF.
    setDays({});
    writeFile(file, "\xef\xbb\xbf\"12/1/26\",\"5.5\",\"\",\"said \"\"later\"\"\"\r\n");
    importFrom(file);
    EXPECT_EQ(visibleCells(), (std::vector<QStringList>{row({"12/1/26", "5.5", "", "said \"later\""})}));
}

// A file that holds a NUL byte is no text (a program, a picture): it adds
// no row and the person is told why, in the words every reader uses, so the
// day table saved next is the one the next start reads.
TEST_F(ExportImport, AFileThatIsNotTextImportsNothingAndSaysWhy)
{
    testsupport::closeWindow(*window);
    testsupport::writeDayTableFile({testsupport::fileLine("12/1/26", {"5.5"}), testsupport::fileLine("12/2/26", {"6"})});
    window = &testsupport::openMainWindow();
    const QByteArray saved = testsupport::dayTableBytes();
    const std::vector<QStringList> before = visibleCells();
    ASSERT_EQ(before.size(), 2u);

    const QString file = path(QStringLiteral("program"));
    writeFile(file, QByteArray("12/3/26,7\n\x7f" "ELF\x02\x01\x01\0\0\0,8\n12/4/26,9\n", 25));
    importFrom(file);
    EXPECT_EQ(visibleCells(), before);
    ASSERT_EQ(scripted().messages.size(), 1);
    EXPECT_EQ(scripted().messages[0],
              QStringLiteral("Quillbook could not read \"program\" in %1 (it holds bytes that are not text), so it has "
                             "imported nothing.")
                  .arg(QDir::toNativeSeparators(folder.path())));
    App::instance().Event_Deactivate();
    EXPECT_EQ(testsupport::dayTableBytes(), saved);

    // A text file imports as before.
    writeFile(file, "12/3/26,7\n");
    importFrom(file);
    EXPECT_EQ(list().rowCount(), 3);
    EXPECT_EQ(scripted().messages.size(), 1);
}

TEST_F(ExportImport, TheImportDialogOffersFilesWithoutAnExtension)
{
    // The export suggests "Quillbook Data": the import's "txt" filter must let it be chosen.
    FileTypes1::initialise();
    const QStringList filters = platform::FileTypes::dialogFilter(QStringLiteral("txt")).split(QStringLiteral(";;"));
    EXPECT_TRUE(filters.contains(QStringLiteral("txt (*.txt)")));
    EXPECT_TRUE(filters.contains(QStringLiteral("All files (*)")));
}
