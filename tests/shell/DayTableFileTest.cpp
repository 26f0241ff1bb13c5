#include "core/DayTableFile.h"
#include "core/RecordText.h"
#include "core/SortKeys.h"
#include "platform/Dates.h"
#include "platform/TextFile.h"
#include "shell/App.h"

#include "support/DayTableFixture.h"
#include "support/Printers.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::column;

TEST(DayTableFile, FieldsOfShortLongAndSeparatorOnlyLines)
{
    const auto three = DayTableFile::rawFields(u"1/1/26@#@5@#@6");
    EXPECT_EQ(three[0], u"1/1/26");
    EXPECT_EQ(three[2], u"6");
    EXPECT_TRUE(three[3].isEmpty());
    EXPECT_TRUE(three[10].isEmpty());
    const auto fourteen = DayTableFile::rawFields(u"a@#@1@#@2@#@3@#@4@#@5@#@6@#@7@#@8@#@9@#@k@#@x@#@y@#@z");
    EXPECT_EQ(fourteen[10], u"k");
    const auto separators = DayTableFile::rawFields(u"@#@@#@@#@@#@@#@@#@@#@@#@@#@@#@");
    for (const QStringView field : separators)
        EXPECT_TRUE(field.isEmpty());
}

// Every cell comes back whole in its own column, and a cell that holds
// nothing special is stored exactly as it stands.
TEST(DayTableFile, CellsComeBackWhole)
{
    const QString escape(RecordText::escapeCharacter);
    const struct { QString cell; QString readBack; } cases[] = {
        {"5.6", "5.6"}, {"a@b#c$d%e", "a@b#c$d%e"}, {"x@#@y", "x@#@y"}, {"@#@", "@#@"}, {"a@#", "a@#"},
        {"@#", "@#"}, {"#@", "#@"}, {"@", "@"}, {"@@#@@", "@@#@@"}, {escape, escape}, {escape + "#", escape + "#"},
        {"line\rbreak", "line\nbreak"}, {"line\nfeed", "line\nfeed"}, {"\r\n", "\n"},
    };
    for (const auto& c : cases) {
        QString line;
        const QStringView row[] = {u"before", c.cell, u"after"};
        DayTableFile::appendLine(line, row);
        EXPECT_FALSE(line.contains(u'\n') || line.contains(u'\r'));
        EXPECT_EQ(line.split(QStringLiteral("@#@")).size(), DayTableFile::kFields) << line.toStdString();
        const auto fields = DayTableFile::rawFields(line);
        EXPECT_EQ(fields[0], u"before");
        EXPECT_EQ(RecordText::textOfStoredField(fields[1]), c.readBack) << line.toStdString();
        EXPECT_EQ(fields[2], u"after");
    }
    for (const QString& ordinary : {QString("5.6"), QString("12/12/26"), QString("a@b"), QString("$5"), QString("#@x")}) {
        QString line;
        const QStringView row[] = {ordinary};
        DayTableFile::appendLine(line, row);
        EXPECT_EQ(line, ordinary + QStringLiteral("@#@").repeated(10));
    }
}

TEST(DayTableFile, SaveWritesTheRowsInTheirOrderAndLoadReadsThemBack)
{
    const QStringList lines{
        "12/1/26@#@5@#@@#@@#@@#@@#@@#@7@#@6.0@#@@#@003913142400",
        "",
        "@#@@#@@#@@#@@#@@#@@#@@#@@#@@#@",
        "11/30/26@#@120@#@130",
        "someday@#@x@#@@#@@#@@#@@#@@#@@#@@#@@#@KEEP@#@extra@#@fields",
    };
    testsupport::writeDayTableFile(lines);
    Window1& window = testsupport::openMainWindow();
    platform::ListBox& list = window.ListBox1();
    ASSERT_EQ(list.rowCount(), 4);
    EXPECT_EQ(column(list, 0), (QStringList{"12/1/26", "", "11/30/26", "someday"}));
    EXPECT_EQ(column(list, 8), (QStringList{"6.0", "", "125.0", ""}));
    const QString november30 = SortKeys::dateKey(QDate(2026, 11, 30));
    const QString december1 = SortKeys::dateKey(QDate(2026, 12, 1));
    EXPECT_EQ(list.cell(0, 10), december1);
    EXPECT_EQ(list.cell(2, 10), november30);
    EXPECT_EQ(list.cell(3, 10), QStringLiteral("KEEP"));
    window.ListBox1_HeaderPressed(0);
    list.setCell(1, 2, QStringLiteral("a@#@b\rc"));
    window.saveData();
    const QByteArray expected = "@#@@#@@#@@#@@#@@#@@#@@#@@#@@#@\n"
                                "11/30/26@#@120@#@a@\xef\xb7\x90#@b$%$c@#@@#@@#@@#@@#@@#@125.0@#@@#@" + november30.toUtf8() + "\n"
                                "12/1/26@#@5@#@@#@@#@@#@@#@@#@7@#@6.0@#@@#@" + december1.toUtf8() + "\n"
                                "someday@#@x@#@@#@@#@@#@@#@@#@@#@@#@@#@KEEP\n";
    EXPECT_EQ(testsupport::dayTableBytes().toStdString(), expected.toStdString());

    window.close();
    QApplication::processEvents();
    Window1& again = Window1::instance();
    // The cell comes back whole, its line break as the text areas' line feed.
    EXPECT_EQ(again.ListBox1().cell(1, 2), QStringLiteral("a@#@b\nc"));
    EXPECT_EQ(again.ListBox1().cell(1, 3), QString());
}

TEST(DayTableFile, EmptyTableWritesAnEmptyFileAndAMissingFileLoadsNothing)
{
    Window1& window = testsupport::openMainWindow();
    EXPECT_EQ(window.ListBox1().rowCount(), 0);
    EXPECT_EQ(window.StaticText16().text(), QStringLiteral("000"));
    window.saveData();
    EXPECT_TRUE(QFile::exists(testsupport::dayTableFile()));
    EXPECT_EQ(testsupport::dayTableBytes(), QByteArray());
}

// A day table file that exists but cannot be read is never replaced; rows
// typed meanwhile go to a file of their own beside it.
TEST(DayTableFile, AnUnreadableFileIsNeverReplaced)
{
    platform::Folders::ensureDataFolder();
    ASSERT_TRUE(QDir().mkpath(testsupport::dayTableFile()));
    QFile(testsupport::dayTableFile() + QStringLiteral("/inside")).open(QIODevice::WriteOnly);
    Window1& window = testsupport::openMainWindow();
    EXPECT_EQ(window.ListBox1().rowCount(), 0);
    window.saveData();
    EXPECT_TRUE(QFileInfo(testsupport::dayTableFile()).isDir());
    QTest::mouseClick(&window.BevelButton1(), Qt::LeftButton);
    window.saveData();
    EXPECT_TRUE(QFileInfo(testsupport::dayTableFile()).isDir());
    const QStringList kept = QDir(platform::Folders::dataFolder()).entryList({"QBKData (unsaved*"});
    ASSERT_EQ(kept.size(), 1);
    QFile file(platform::Folders::dataFile(kept.front()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(platform::shortDate(QDate::currentDate()).toUtf8()));
}

TEST(DayTableFile, TheApplicationSavesOnDeactivationAndCloseOnlyThroughAnOpenWindow)
{
    App::instance().Event_Deactivate();
    App::instance().Event_Close();
    EXPECT_FALSE(Window1::hasInstance());
    EXPECT_FALSE(QFile::exists(testsupport::dayTableFile()));
    Window1& window = testsupport::openMainWindow();
    QTest::mouseClick(&window.BevelButton1(), Qt::LeftButton);
    App::instance().Event_Deactivate();
    EXPECT_EQ(testsupport::dayTableBytes().count('\n'), 1);
    QTest::mouseClick(&window.BevelButton1(), Qt::LeftButton);
    App::instance().Event_Close();
    EXPECT_EQ(testsupport::dayTableBytes().count('\n'), 2);
}

// The loader splits the file in one pass; it must give each cell what the
// line reader, DayTableFile::rawFields and RecordText give it one step after
// the other. Dates that do not read as dates keep the loaded keys; the
// Averages are computed anew and left out.
TEST(DayTableFile, LoadSplitsEveryLineAsTheLineReaderAndTheFieldSplitterDo)
{
    const QString escape(RecordText::escapeCharacter);
    const QString text = QStringLiteral("a@#@b@#@c\n"
                                        "\n\r\n\r"
                                        "cr@#@only\rcrlf@#@x\r\n"
                                        "@#@\n"
                                        "@#@@#@@#@@#@@#@@#@@#@@#@@#@@#@@#@@#@\n"
                                        "d@#@1@#@2@#@3@#@4@#@5@#@6@#@7@#@8@#@9@#@k$%$k@#@x$%$x@#@y") + escape
                         + QStringLiteral("@#@z\n"
                                          "e@#@@#@@#@@#@@#@@#@@#@@#@@#@@#@") + escape + QStringLiteral("#@#@tail\n"
                                          "f$%$g@#@h$%@#@$%$@#@$$%$@#@%$@#@@#@#@#@@@#@#@@#@x@#@\n"
                                          "g@#@a@") + escape + QStringLiteral("#b@#@") + escape + escape
                         + QStringLiteral("@#@@@#@#@#@@\n"
                                          "h@#@ends with a partial separator@#@@#")
                         // The last few characters, a line end among them, are looked at one by one.
                         + QStringLiteral("\n  \n\t@#@x\r$%$@#@w\ra\rb$%$");
    platform::Folders::ensureDataFolder();
    platform::saveText(testsupport::dayTableFile(), text);

    QList<QStringList> expected;
    platform::TextInputStream reader(text);
    while (!reader.atEnd()) {
        const QString line = reader.readLine();
        if (line.isEmpty())
            continue;
        QStringList cells;
        for (const QStringView field : DayTableFile::rawFields(line))
            cells << RecordText::textOfStoredField(field);
        expected << cells;
    }

    Window1& window = testsupport::openMainWindow();
    platform::ListBox& list = window.ListBox1();
    ASSERT_EQ(list.rowCount(), expected.size());
    for (int row = 0; row < list.rowCount(); ++row) {
        ASSERT_FALSE(platform::parseDate(expected[row][0]).has_value()) << row;
        for (int c = 0; c < DayTableFile::kFields; ++c) {
            if (c == 8)
                continue;
            EXPECT_EQ(list.cell(row, c), expected[row][c]) << "row " << row << " column " << c;
        }
    }
}
