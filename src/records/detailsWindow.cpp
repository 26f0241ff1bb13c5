/*
 * Builds the day details drawer and moves one day's medications, exercise and food between its
 * controls and that day's details file. The date label is the state the methods share: getDetails
 * and showDate write it, saveDetails parses it to choose the file to write, and takesInput parses
 * it to decide whether the list, areas and buttons are enabled. Event_Open and Event_Close set and
 * clear Globals::gDetailsOpen, and closing saves before the flag drops. dayUnreadable_, set on
 * every load, keeps an untouched unreadable day from being written.
 */
#include "records/detailsWindow.h"

#include "core/ContactsAndMedicationFiles.h"
#include "core/DayTableColumns.h"
#include "core/Globals.h"
#include "mainwindow/AutoButton.h"
#include "mainwindow/Window1.h"
#include "platform/DataFiles.h"
#include "platform/Dates.h"
#include "platform/Fonts.h"
#include "platform/Interaction.h"
#include "platform/Picture.h"
#include "platform/TextFile.h"

#include <QHeaderView>

namespace {
// The size the fixed geometries below are laid out in, handed to setLayoutSize.
const QSize kLayoutSize(276, 546);

// One 12-point family for every control in the drawer; only the section headings pass bold.
QFont drawerFont(bool bold = false)
{
    return platform::font(QStringLiteral("Lucida Grande"), 12, bold);
}
} // namespace

detailsWindow::detailsWindow()
{
    // Window settings and layout size come first, then the controls placed within that size.
    Layout();
    CreateControls();
}

void detailsWindow::Layout()
{
    setObjectName(QStringLiteral("detailsWindow"));
    setWindowTitle(QStringLiteral("Untitled"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setLayoutSize(kLayoutSize);
}

void detailsWindow::CreateControls()
{
    _CreateControls0();
    // Runs after the controls exist because it writes to the date label; without a dated current
    // row in the day table the label keeps its text.
    StaticText3_Open();
}

QLabel* detailsWindow::label(const QString& name, const QRect& geometry, const QString& text, bool bold)
{
    // NoTextInteraction keeps the label's text from being selected or focused.
    auto* created = new QLabel(text, this);
    created->setObjectName(name);
    created->setGeometry(geometry);
    created->setFont(drawerFont(bold));
    created->setTextInteractionFlags(Qt::NoTextInteraction);
    return created;
}

QPlainTextEdit* detailsWindow::textArea(const QString& name, const QRect& geometry)
{
    auto* area = new QPlainTextEdit(this);
    area->setObjectName(name);
    area->setGeometry(geometry);
    area->setFont(drawerFont());
    // The vertical scroll bar is always shown, so the text width stays the same whether or not the
    // text overflows; Tab moves focus out of the area instead of typing a tab.
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setTabChangesFocus(true);
    area->setStyleSheet(QStringLiteral("QPlainTextEdit { color: black; background: white; }"));
    return area;
}

void detailsWindow::_CreateControls0()
{
    listBox1_ = new platform::ListBox(3, this);
    listBox1_->setObjectName(QStringLiteral("ListBox1"));
    listBox1_->setGeometry(20, 60, 236, 123);
    listBox1_->setFont(drawerFont());
    listBox1_->horizontalHeader()->setFont(drawerFont());
    listBox1_->setHeading(0, QStringLiteral("Type"));
    listBox1_->setHeading(1, QStringLiteral("Dose"));
    listBox1_->setHeading(2, QStringLiteral("When"));
    // Doses and times read whole ("1000 mg", "with each meal", and a name
    // such as "Metformin"): a dose cut short could be read as another number.
    // Doses stay whole also once a vertical scroll bar takes its width.
    listBox1_->setColumnWidths(QStringLiteral("29.5%,27.5%,43%"));
    // Several rows can be selected at once, which Canvas11_Action removes together.
    listBox1_->setMultipleSelection(true);
    listBox1_->setRowsDraggable(true);
    listBox1_->setColumnLines(false);
    listBox1_->verticalHeader()->setDefaultSectionSize(18);
    // Each change of the list makes its columns editable again (ListBox1_Change); the key handler
    // moves an open editor between cells.
    listBox1_->onChange = [this] { ListBox1_Change(); };
    listBox1_->onCellKeyDown = [this](int row, int column, QChar key) { return ListBox1_CellKeyDown(row, column, key); };

    // EditField2 sits under the Exercise heading and EditField1 under Food; shownDetails and
    // showDetails depend on that pairing.
    editField2_ = textArea(QStringLiteral("EditField2"), {20, 246, 236, 110});
    editField1_ = textArea(QStringLiteral("EditField1"), {20, 384, 236, 110});

    // Canvas1 appends an empty medication row and Canvas11 removes the selected rows; both act
    // only while takesInput holds.
    canvas1_ = AutoButton::create(this, QStringLiteral("Canvas1"), {20, 191, 42, 24}, {}, 1);
    canvas11_ = AutoButton::create(this, QStringLiteral("Canvas11"), {67, 191, 42, 24}, {}, 2);

    staticText1_ = label(QStringLiteral("StaticText1"), {20, 364, 100, 20}, QStringLiteral("Food"), true);
    staticText2_ = label(QStringLiteral("StaticText2"), {20, 40, 100, 20}, QStringLiteral("Medication"), true);
    // This label's text is the drawer's day: saveDetails and takesInput read it back through
    // parseDate.
    staticText3_ = label(QStringLiteral("StaticText3"), {20, 13, 236, 20}, QStringLiteral("Date"), false);
    staticText3_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    staticText4_ = label(QStringLiteral("StaticText4"), {20, 226, 100, 20}, QStringLiteral("Exercise"), true);

    // Appends the medication schedule's rows to the day's list.
    canvas12_ = AutoButton::create(this, QStringLiteral("Canvas12"), {221, 187, 37, 35}, QStringLiteral("firstAid3.tif"));
    canvas12_->setToolTip(QStringLiteral("Add scheduled medications to list"));
    canvas1_->Action = [this] { Canvas1_Action(); };
    canvas11_->Action = [this] { Canvas11_Action(); };
    canvas12_->Action = [this] { Canvas12_Action(); };
}

// Reads the main window's day table at its selected row: nullopt when no row is selected (index
// below 0) or the index is past the last row, otherwise whatever parseDate makes of the row's date
// cell.
std::optional<QDate> detailsWindow::currentRowDate()
{
    const platform::ListBox& table = Window1::instance().ListBox1();
    const int row = table.listIndex();
    if (row < 0 || row >= table.rowCount())
        return std::nullopt;
    return platform::parseDate(table.cell(row, DayTableColumns::kDate));
}

void detailsWindow::StaticText3_Open()
{
    if (const std::optional<QDate> date = currentRowDate())
        StaticText3().setText(platform::abbreviatedDate(*date));
}

void detailsWindow::Event_Open()
{
    // The drawer takes the main window's height, is marked open, then enables or disables its
    // controls from whatever the label now names.
    setDrawerHeight(Window1::instance().windowHeight());
    Globals::gDetailsOpen = true;
    enableInput();
}

void detailsWindow::Event_Close()
{
    // Saves first, while the label still names the shown day, then clears the open flag.
    saveDetails();
    Globals::gDetailsOpen = false;
}

void detailsWindow::followEdges(QSize grown)
{
    // The Food area keeps its distance to the drawer's bottom and right edges.
    EditField1().resize(EditField1().size() + grown);
}

DayDetailsFile::DayDetails detailsWindow::shownDetails() const
{
    // Takes the three columns of every list row in order, plus the Food text of EditField1 and the
    // Exercise text of EditField2; saveDetails compares the result with an empty DayDetails to
    // tell whether anything was entered.
    DayDetailsFile::DayDetails details;
    for (int row = 0; row < listBox1_->rowCount(); ++row)
        details.medications << DayDetailsFile::MedicationRow{listBox1_->cell(row, 0), listBox1_->cell(row, 1),
                                                             listBox1_->cell(row, 2)};
    details.food = editField1_->toPlainText();
    details.exercise = editField2_->toPlainText();
    return details;
}

void detailsWindow::showDetails(const DayDetailsFile::DayDetails& details)
{
    // Replaces rather than appends: the list is emptied first and both areas are overwritten, so a
    // DayDetails with nothing in it clears the drawer.
    ListBox1().deleteAllRows();
    for (const DayDetailsFile::MedicationRow& row : details.medications)
        ListBox1().addRowCells({row.type, row.dose, row.when});
    EditField1().setPlainText(details.food);
    EditField2().setPlainText(details.exercise);
}

void detailsWindow::saveDetails()
{
    // The label, not the day table's current row, picks the file, so the day written is the day
    // shown even after the table's selection has moved.
    const std::optional<QDate> date = platform::parseDate(StaticText3().text());
    // A label that names no day names no file. A day whose file could not be
    // read goes beside that file (the data files' rule), once something is entered.
    if (!date || (dayUnreadable_ && shownDetails() == DayDetailsFile::DayDetails{}))
        return;
    DayDetailsFile::save(*date, shownDetails());
}

void detailsWindow::getDetails()
{
    const std::optional<QDate> date = currentRowDate();
    // With no dated current row the drawer is left exactly as it was.
    if (!date)
        return;
    const DayDetailsFile::Loaded loaded = DayDetailsFile::load(*date);
    // Set on every load, so a flag left by an earlier unreadable day does not hold back saving a
    // readable one.
    dayUnreadable_ = loaded.status == DayDetailsFile::LoadStatus::Unreadable;
    showDetails(loaded.details);
    // For a Missing file the controls are still refilled from the loaded details but the label is
    // left as it was.
    if (loaded.status != DayDetailsFile::LoadStatus::Missing)
        StaticText3().setText(platform::abbreviatedDate(*date));
    // Called after the label may have changed, so the controls follow the day now named.
    enableInput();
}

void detailsWindow::showDate(QDate date)
{
    StaticText3().setText(platform::abbreviatedDate(date));
    // The label now names a day, so the controls are enabled again from it.
    enableInput();
}

bool detailsWindow::takesInput() const
{
    // Reads staticText3_ through the pointer because this method is const and the StaticText3()
    // accessor is not.
    return platform::parseDate(staticText3_->text()).has_value();
}

void detailsWindow::enableInput()
{
    const bool enabled = takesInput();
    ListBox1().setEnabled(enabled);
    EditField1().setEnabled(enabled);
    EditField2().setEnabled(enabled);
    // Buttons already in the wanted state are skipped; each other one gets the new state,
    // mePainted cleared and a repaint requested.
    for (AutoButton* button : {canvas1_, canvas11_, canvas12_}) {
        if (button->isButtonEnabled() == enabled)
            continue;
        button->setButtonEnabled(enabled);
        button->mePainted = false;
        button->update();
    }
}

void detailsWindow::ListBox1_Change()
{
    // Every column is made Editable after each change, so the cell editCell opens from Canvas1 or
    // the key handler can be edited.
    for (int column = 0; column < 3; ++column)
        ListBox1().setColumnType(column, platform::ListBox::Editable);
}

// Tab and the right arrow move the editor on to Dose and When, Shift+Tab and
// the left arrow back, as in the medication schedule; at either end it
// stays. The text it lands on is selected, so typing replaces it.
bool detailsWindow::ListBox1_CellKeyDown(int row, int column, QChar key)
{
    platform::ListBox& list = ListBox1();
    switch (key.unicode()) {
    case platform::ListBox::kLeftArrow:
    case platform::ListBox::kShiftTab:
        if (column >= 1)
            list.editCell(row, column - 1);
        break;
    case platform::ListBox::kRightArrow:
    case platform::ListBox::kTab:
        // With three columns, When (column 2) is the last: Tab there keeps the editor where it is,
        // still selects its text and returns true.
        if (column < list.columnCount() - 1)
            list.editCell(row, column + 1);
        break;
    default:
        // Any other key returns false and no editor is moved.
        return false;
    }
    // activeCell can be null when no editor is open, so selectAll is guarded.
    if (QLineEdit* editor = list.activeCell())
        editor->selectAll();
    return true;
}

void detailsWindow::Canvas1_Action()
{
    if (!takesInput())
        return;
    // Three empty cells, then the editor opens on the new last row's Type cell.
    ListBox1().addRowCells({QString(), QString(), QString()});
    ListBox1().editCell(ListBox1().lastIndex(), 0);
}

void detailsWindow::Canvas11_Action()
{
    // Needs a selected row (listIndex not below 0); every selected row is then removed.
    if (!takesInput() || ListBox1().listIndex() < 0)
        return;
    ListBox1().removeRows(ListBox1().selectedRows());
}

void detailsWindow::Canvas12_Action()
{
    if (!takesInput())
        return;
    using ContactsAndMedicationFiles::medications;
    // Appends after the rows already shown, so running it twice lists the schedule twice.
    std::vector<QStringList> rows;
    const platform::FileReading reading = platform::DataFiles::load(
        ContactsAndMedicationFiles::path(medications),
        [&rows](QString text) { rows = ContactsAndMedicationFiles::readRows(medications, text); });
    // Only a missing schedule gets a message pointing the user to the Team/Meds icon.
    if (reading == platform::FileReading::Missing) {
        platform::showMessage(QStringLiteral("No medication information has been entered. Click the 'Team/Meds' icon "
                                             "in the main window to enter medication information."));
        return;
    }
    // An empty schedule gives one empty row; one that cannot be read, none.
    if (reading == platform::FileReading::Read)
        for (const QStringList& row : rows)
            ListBox1().addRowCells(row);
}
