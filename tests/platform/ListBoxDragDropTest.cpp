/*
 * Checks three things on a ListBox: that row pictures follow their rows through removal, moves and
 * sorting; what each kind of drop hands to onDropObject; and that closing a cell editor keeps its
 * text and reports the cell. The helpers read the first column, make solid pictures, send drops to
 * the viewport and build a shown two-column list of four rows.
 */
#include "platform/ListBox.h"

#include "support/Printers.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using platform::ListBox;

namespace {

QStringList firstColumn(const ListBox& list)
{
    QStringList texts;
    for (int row = 0; row < list.rowCount(); ++row)
        texts << list.cell(row, 0);
    return texts;
}

QPixmap filled(QColor colour)
{
    QPixmap picture(8, 8);
    picture.fill(colour);
    return picture;
}

// Delivers a drop of this data at the row's middle (or below the last row),
// as the desktop's drag and drop does.
void drop(ListBox& list, QMimeData& data, int row)
{
    // Past the last row the point is 5 pixels in and 2 above the viewport's bottom; with four rows
    // in a 300-pixel list, that is below every row.
    const QPoint at = row < list.rowCount() ? list.visualRect(list.model()->index(row, 0)).center() - QPoint(0, 2)
                                            : QPoint(5, list.viewport()->height() - 2);
    // The enter event goes first, the order a real drag delivers them in, so the list sees the
    // data before the drop.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &enter);
    QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &dropped);
}

struct ShownList {
    ListBox list{2};
    ShownList()
    {
        list.resize(200, 300);
        // Only column 0 gets a width; a single value is given for this two-column list.
        list.setColumnWidths(QStringLiteral("100"));
        for (const char* name : {"a", "b", "c", "d"})
            list.addRowCells({QString::fromLatin1(name), QString::fromLatin1(name).toUpper()});
        list.show();
        // Lets the shown list lay out, so visualRect gives real rows.
        QApplication::processEvents();
    }
};

} // namespace

// A row's picture stays with its row when other rows go, when rows move and
// when the list sorts.
TEST(ListBoxRows, PicturesStayWithTheirRows)
{
    // Pictures go on "c" and "b". Removing row 2 drops "d", giving c,a,b; moving row 2 to 0 gives
    // b,c,a, so blue is on row 0 and red on row 1.
    ListBox list(2);
    for (const char* name : {"c", "a", "d", "b"})
        list.addRow(QString::fromLatin1(name));
    list.setRowPicture(0, filled(Qt::red));
    list.setRowPicture(3, filled(Qt::blue));
    list.removeRow(2);
    list.moveRow(2, 0);
    EXPECT_EQ(firstColumn(list), (QStringList{"b", "c", "a"}));
    EXPECT_EQ(list.rowPicture(0).toImage().pixel(0, 0), QColor(Qt::blue).rgb());
    EXPECT_EQ(list.rowPicture(1).toImage().pixel(0, 0), QColor(Qt::red).rgb());
    EXPECT_TRUE(list.rowPicture(2).isNull());
    // Sorting gives a,b,c: "a" never had a picture and "b" keeps blue at row 1.
    list.setSortedColumn(0);
    list.sort();
    EXPECT_EQ(firstColumn(list), (QStringList{"a", "b", "c"}));
    EXPECT_TRUE(list.rowPicture(0).isNull());
    EXPECT_EQ(list.rowPicture(1).toImage().pixel(0, 0), QColor(Qt::blue).rgb());
    list.addRow(QStringLiteral("e"));
    // A newly added row starts with no picture.
    EXPECT_TRUE(list.rowPicture(3).isNull());
}

// What a drop hands the list's handler: the first file, else the text, else
// an empty item; a list that takes no drops hands nothing.
TEST(ListBoxRows, DropsHandOverTheirFirstItem)
{
    ShownList shown;
    ListBox& list = shown.list;
    std::vector<ListBox::DropItem> items;
    list.onDropObject = [&items](const ListBox::DropItem& item) { items.push_back(item); };
    // Sent before any drop kinds are accepted, so nothing may reach the handler.
    QMimeData ignored;
    ignored.setText(QStringLiteral("www.example.org"));
    drop(list, ignored, 0);
    EXPECT_TRUE(items.empty());

    list.acceptFileDrops(QStringLiteral("all"));
    list.acceptTextDrops();
    QTemporaryDir folder;
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(folder.filePath("first.pdf")), QUrl::fromLocalFile(folder.filePath("second.pdf"))});
    QMimeData text;
    text.setText(QStringLiteral("see www.example.org\nsoon"));
    QMimeData webLink;
    // A web address is not a local file, so it arrives as text.
    webLink.setUrls({QUrl(QStringLiteral("https://www.example.org/a"))});
    QMimeData picture;
    picture.setImageData(QImage(2, 2, QImage::Format_RGB32));
    for (QMimeData* data : {&files, &text, &webLink, &picture})
        drop(list, *data, 1);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].file, folder.filePath("first.pdf"));
    EXPECT_TRUE(items[0].isFile());
    EXPECT_TRUE(items[1].isText());
    EXPECT_EQ(items[1].text, QStringLiteral("see www.example.org\nsoon"));
    EXPECT_EQ(items[2].text, QStringLiteral("https://www.example.org/a"));
    EXPECT_FALSE(items[3].isFile() || items[3].isText());
    // Drops reach only the handler; the list itself gains no rows.
    EXPECT_EQ(list.rowCount(), 4);
}

TEST(ListBoxRows, ClosingAnEditorKeepsItsTextAndTellsTheList)
{
    ShownList shown;
    ListBox& list = shown.list;
    std::vector<std::pair<int, int>> closed;
    list.onCellLostFocus = [&closed](int row, int column) { closed.emplace_back(row, column); };
    // Typing "x" at the end of "c" leaves "cx".
    list.editCell(2, 0);
    ASSERT_NE(list.activeCell(), nullptr);
    QTest::keyClick(list.activeCell(), Qt::Key_End);
    QTest::keyClicks(list.activeCell(), QStringLiteral("x"));
    // Opening another cell closes the first editor: its text stays and (2, 0) is reported once.
    list.setListIndex(0);
    list.editCell(0, 0);
    EXPECT_EQ(list.cell(2, 0), QStringLiteral("cx"));
    EXPECT_EQ(closed, (std::vector<std::pair<int, int>>{{2, 0}}));
}
