/*
 * Builds the resources drawer and keeps its two-column list of links in step with the links file
 * through LinksFile. Event_Open appends the file's links with their pictures and Event_Close
 * writes the whole list back; a file added through the open dialog or by a drop is saved at once,
 * and removing the last row deletes the file. listFile is set once the file is found or written,
 * and the remove action reads it to decide whether there is a file to delete. Rows hold the shown
 * name in column 0 and the target in column 1.
 */
#include "records/fileWindow.h"

#include "core/Globals.h"
#include "mainwindow/AutoButton.h"
#include "platform/FileOperations.h"
#include "platform/Fonts.h"
#include "platform/Interaction.h"
#include "platform/Picture.h"
#include "shell/GlobalsIcon.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {
const QSize kLayoutSize(170, 374);

QFont drawerFont(bool bold = false)
{
    return platform::font(QStringLiteral("lucida grande"), 12, bold);
}

// Text counts as a web or mail address when it holds "www" in any case or an "@" anywhere; text
// with neither is never taken as a link target.
bool isAddress(const QString& text)
{
    return text.contains(u"www", Qt::CaseInsensitive) || text.contains(u'@');
}
} // namespace

fileWindow::fileWindow()
{
    Layout();
    CreateControls();
}

void fileWindow::Layout()
{
    setObjectName(QStringLiteral("fileWindow"));
    setWindowTitle(QStringLiteral("Files"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setLayoutSize(kLayoutSize);
}

void fileWindow::CreateControls()
{
    _CreateControls0();
    // Runs after the list exists, letting it accept dropped files of any type and dropped text.
    ListBox1_Open();
}

void fileWindow::_CreateControls0()
{
    listBox1_ = new platform::ListBox(2, this);
    listBox1_->setObjectName(QStringLiteral("ListBox1"));
    listBox1_->setGeometry(2, 19, 166, 324);
    listBox1_->setFont(drawerFont());
    listBox1_->horizontalHeader()->hide();
    listBox1_->verticalHeader()->setDefaultSectionSize(24);
    // Only column 0 is given width, so the target in column 1 is held but not on view.
    listBox1_->setColumnWidths(QStringLiteral("100%"));
    // One selected row at most: listIndex is the row the remove button acts on.
    listBox1_->setMultipleSelection(false);
    listBox1_->setRowsDraggable(true);
    listBox1_->onCellLostFocus = [this](int row, int column) { ListBox1_CellLostFocus(row, column); };
    listBox1_->onCellClick = [this](int row, int column, int x, int y) { return ListBox1_CellClick(row, column, x, y); };
    listBox1_->onDoubleClick = [this](int, int) { ListBox1_DoubleClick(); };
    listBox1_->onDropObject = [this](const platform::ListBox::DropItem& item) { ListBox1_DropObject(item); };
    listBox1_->onChange = [this] { ListBox1_Change(); };
    listBox1_->onCellBackgroundPaint = [this](platform::CellGraphics& g, int row, int column) {
        return ListBox1_CellBackgroundPaint(g, row, column);
    };

    staticText1_ = new QLabel(QStringLiteral("Resource Links:"), this);
    staticText1_->setObjectName(QStringLiteral("StaticText1"));
    staticText1_->setGeometry(20, -1, 112, 20);
    staticText1_->setFont(drawerFont(true));
    staticText1_->setStyleSheet(QStringLiteral("color: black"));
    staticText1_->setTextInteractionFlags(Qt::NoTextInteraction);

    // UtilityButton1 adds a file through an open dialog; UtilityButton2 removes the selected link
    // and is enabled by ListBox1_Change.
    utilityButton1_ = AutoButton::create(this, QStringLiteral("UtilityButton1"), {2, 348, 43, 25}, {}, 1);
    utilityButton2_ = AutoButton::create(this, QStringLiteral("UtilityButton2"), {46, 348, 43, 25}, {}, 2);
    utilityButton1_->Action = [this] { UtilityButton1_Action(); };
    utilityButton2_->Action = [this] { UtilityButton2_Action(); };
}

void fileWindow::followEdges(QSize grown)
{
    // The list follows all four edges, the buttons the bottom one.
    listBox1_->resize(listBox1_->size() + grown);
    for (AutoButton* button : {utilityButton1_, utilityButton2_})
        button->move(button->x(), button->y() + grown.height());
}

void fileWindow::ListBox1_Open()
{
    ListBox1().acceptFileDrops(QStringLiteral("all"));
    ListBox1().acceptTextDrops();
}

void fileWindow::Event_Open()
{
    // getFileList appends, so rows already in the list stay and the file's links follow them.
    getFileList();
    Globals::fileWindowOpen = true;
}

void fileWindow::Event_Close()
{
    // Nothing is written for an empty list; emptying the list removes the file in
    // UtilityButton2_Action instead.
    saveFileList();
    Globals::fileWindowOpen = false;
}

QPixmap fileWindow::webFileIcon()
{
    const platform::PictureRef picture = platform::Pictures::fromResources(QStringLiteral("webFileIcon.tif"));
    // An empty pixmap when the resource picture is not found.
    return picture ? picture->pixmap() : QPixmap();
}

QPixmap fileWindow::pictureOf(const QString& target)
{
    // A target that resolves to a file shows that file's icon; otherwise an address gets the web
    // icon and anything else no picture.
    if (const std::optional<QString> file = platform::resolveReference(target))
        return Globals::getIcon(*file);
    return isAddress(target) ? webFileIcon() : QPixmap();
}

QList<LinksFile::Link> fileWindow::links() const
{
    QList<LinksFile::Link> links;
    for (int row = 0; row < listBox1_->rowCount(); ++row)
        links << LinksFile::Link{listBox1_->cell(row, 0), listBox1_->cell(row, 1)};
    return links;
}

bool fileWindow::writeFileList()
{
    // Returns false without writing for an empty list or a failed save; listFile is set only when
    // the save succeeds.
    if (ListBox1().rowCount() == 0)
        return false;
    if (!LinksFile::save(links()))
        return false;
    listFile = LinksFile::filePath();
    return true;
}

void fileWindow::saveFileList()
{
    writeFileList();
}

void fileWindow::getFileList()
{
    const LinksFile::Loaded loaded = LinksFile::load();
    // A missing file leaves listFile empty and the list untouched.
    if (loaded.status == LinksFile::LoadStatus::Missing)
        return;
    // A file that could not be read shows no link; the links added meanwhile
    // are kept beside it (the data files' rule) and shown from there.
    listFile = LinksFile::filePath();
    for (const LinksFile::Link& link : loaded.links) {
        ListBox1().addRowCells({link.name, link.target});
        ListBox1().setRowPicture(ListBox1().lastIndex(), pictureOf(link.target));
    }
}

void fileWindow::appendFile(const QString& path)
{
    // The name shown is the file's name; the target stored is storableReference of its path, while
    // the picture comes from the path itself.
    ListBox1().addRowCells({QFileInfo(path).fileName(), platform::storableReference(path)});
    ListBox1().setRowPicture(ListBox1().lastIndex(), Globals::getIcon(path));
}

void fileWindow::UtilityButton1_Action()
{
    const QString path = platform::interaction().chooseFileToOpen({QStringLiteral("Select a file"), QStringLiteral("all")});
    // An empty path means nothing was chosen, so nothing is added or saved.
    if (path.isEmpty())
        return;
    appendFile(path);
    saveFileList();
}

void fileWindow::ListBox1_DropObject(const platform::ListBox::DropItem& item)
{
    if (item.isFile()) {
        appendFile(item.file);
        saveFileList();
        return;
    }
    // Drops that are neither a file nor text beep and add nothing.
    if (!item.isText()) {
        platform::beep();
        return;
    }
    // Text that is not an address is ignored without a beep.
    if (!isAddress(item.text))
        return;
    // Dropped address text becomes both the name and the target.
    ListBox1().addRowCells({item.text, item.text});
    // The list is built again from the file just written, pictures and all;
    // when nothing could be written it stays as it is, the new link with it.
    if (writeFileList()) {
        ListBox1().deleteAllRows();
        getFileList();
    }
    ListBox1().setRowPicture(ListBox1().rowCount() - 1, webFileIcon());
}

bool fileWindow::ListBox1_CellClick(int row, int column, int, int)
{
    // A command-click renames: the cell's editor opens once the list has
    // done its own part of the click.
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) {
        // QPointer lets the deferred call do nothing if the list is gone before the timer fires;
        // on macOS Qt reports the Command key as ControlModifier.
        QTimer::singleShot(0, this, [list = QPointer(listBox1_), row, column] {
            if (list)
                list->editCell(row, column);
        });
    }
    return false;
}

void fileWindow::ListBox1_CellLostFocus(int, int column)
{
    // A name is editable only while its editor is open.
    ListBox1().setColumnType(column, platform::ListBox::Default);
}

void fileWindow::ListBox1_DoubleClick()
{
    const int row = ListBox1().listIndex();
    if (row < 0)
        return;
    // Only a target that LinksFile::urlToOpen turns into a URL is opened; otherwise the
    // double-click does nothing.
    if (const std::optional<QUrl> url = LinksFile::urlToOpen(ListBox1().cell(row, 1)))
        platform::interaction().openUrl(*url);
}

void fileWindow::ListBox1_Change()
{
    // The remove button is enabled exactly while a row is selected, then redrawn.
    UtilityButton2().setButtonEnabled(ListBox1().listIndex() >= 0);
    UtilityButton2().mePainted = false;
    UtilityButton2().update();
}

bool fileWindow::ListBox1_CellBackgroundPaint(platform::CellGraphics& g, int, int)
{
    // Paints every cell's background the same light grey and returns false.
    g.painter.fillRect(0, 0, g.width, g.height, QColor(240, 240, 240));
    return false;
}

void fileWindow::UtilityButton2_Action()
{
    const int row = ListBox1().listIndex();
    if (row < 0)
        return;
    ListBox1().removeRow(row);
    // saveFileList writes nothing for an empty list, so the file is removed here; an empty
    // listFile means there is no file to remove.
    if (ListBox1().rowCount() == 0 && !listFile.isEmpty())
        LinksFile::remove();
}
