/*
 * Shows two editable lists on tabs, the support team's contacts and the medication schedule, and
 * moves them to and from their record files: Event_Open fills the lists and Event_Close writes
 * every row back. Selecting a contact fills the side fields from its detail cells, and each field
 * edit copies its text into the selected row unless ignoreIt is set. Addresses hold markers for
 * line breaks inside the list, and real line breaks in the fields and the file.
 */
#include "records/InfoWindow.h"

#include "core/ContactsAndMedicationFiles.h"
#include "core/RecordText.h"
#include "mainwindow/AutoButton.h"
#include "mainwindow/Window1.h"
#include "platform/DataFiles.h"
#include "platform/Fonts.h"
#include "platform/Interaction.h"
#include "platform/ListboxPrintAll.h"
#include "platform/TextFile.h"
#include "platform/WindowPlacement.h"

#include <QKeyEvent>
#include <QUrl>

#include <optional>

namespace {
namespace Files = ContactsAndMedicationFiles;

// Contact columns after the role in column 0, shared by the file's rows, the list's cells and the
// side fields; every contacts row read or written must reach the address column.
const int kNameColumn = 1;
const int kPhoneColumn = 2;
const int kEmailColumn = 3;
const int kAddressColumn = 4;

QFont windowFont()
{
    return platform::font(QStringLiteral("Lucida Grande"));
}

// The file's rows; nothing when it is missing or cannot be read (the data
// files' rule then keeps it as it is).
std::optional<std::vector<QStringList>> readRecordFile(Files::RecordFile file)
{
    // rows is filled only inside the loader's callback, so it is returned only when the load
    // reports Read.
    std::vector<QStringList> rows;
    if (platform::DataFiles::load(Files::path(file), [&](QString text) { rows = Files::readRows(file, text); })
        != platform::FileReading::Read)
        return std::nullopt;
    return rows;
}

void writeRecordFile(Files::RecordFile file, const platform::ListBox& list)
{
    std::vector<QStringList> rows;
    rows.reserve(size_t(list.rowCount()));
    for (int row = 0; row < list.rowCount(); ++row) {
        // Takes the file's field count of cells from each row; for contacts that count must reach
        // the address column.
        QStringList cells;
        for (int column = 0; column < file.fieldCount; ++column)
            cells << list.cell(row, column);
        // The list keeps an address's line breaks as markers; the file stores the text.
        if (file.name == Files::contacts.name)
            cells[kAddressColumn] = RecordText::restoreLineBreaks(cells[kAddressColumn]);
        rows.push_back(cells);
    }
    platform::DataFiles::save(Files::path(file), platform::linesText(Files::lines(rows)));
}

// A "mailto:" URL whose address is its path and nothing else: no text in the
// address can change the scheme or add a header.
QUrl mailtoUrl(QString address)
{
    const QString scheme = QStringLiteral("mailto:");
    if (address.startsWith(scheme, Qt::CaseInsensitive))
        address.remove(0, scheme.size());
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address, QUrl::DecodedMode);
    return url;
}

void enableButton(AutoButton& button, bool enabled)
{
    button.setButtonEnabled(enabled);
    button.mePainted = false;
    button.update();
}
} // namespace

InfoWindow::InfoWindow()
{
    Layout();
    CreateControls();
}

void InfoWindow::Layout()
{
    setObjectName(QStringLiteral("InfoWindow"));
    setWindowTitle(QStringLiteral("Information"));
    // A sheet without a close box: OK is the way out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    // The size is set before placing, since placeAsSheet centres by the width: a parent at x 100,
    // 800 wide, puts this 518-wide sheet at x 241, at the parent's top.
    setFixedSize(518, 370);
    setFont(windowFont());
    if (Window1::hasInstance())
        platform::placeAsSheet(*this, Window1::instance());
}

void InfoWindow::CreateControls()
{
    // The halves run in this order: the second places controls on tabPanel1_ and wires handlers to
    // controls the first creates.
    _CreateControls0();
    _CreateControls1();
}

QLabel* InfoWindow::label(const QString& name, const QRect& geometry, const QString& text)
{
    auto* created = new QLabel(text, this);
    created->setObjectName(name);
    created->setGeometry(geometry);
    created->setTextInteractionFlags(Qt::NoTextInteraction);
    // Labels always go on tab 0, the contacts tab, so tabPanel1_ must exist before any label is
    // made; field does the same.
    tabPanel1_->place(0, *created);
    return created;
}

QLineEdit* InfoWindow::field(const QString& name, const QRect& geometry)
{
    auto* created = new QLineEdit(this);
    created->setObjectName(name);
    created->setGeometry(geometry);
    tabPanel1_->place(0, *created);
    return created;
}

platform::ListBox* InfoWindow::list(const QString& name, int columns, const QRect& geometry)
{
    // Unlike label and field, a list is not placed on a tab, so the caller chooses the tab. Each
    // list allows one selected row and rows the user can drag.
    auto* created = new platform::ListBox(columns, this);
    created->setObjectName(name);
    created->setGeometry(geometry);
    created->setMultipleSelection(false);
    created->setRowsDraggable(true);
    created->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return created;
}

void InfoWindow::_CreateControls0()
{
    tabPanel1_ = new platform::TabPanel(this);
    tabPanel1_->setObjectName(QStringLiteral("TabPanel1"));
    tabPanel1_->setGeometry(20, 19, 478, 305);
    tabPanel1_->addTab(new QWidget, QStringLiteral("Support Team Contacts"));
    tabPanel1_->addTab(new QWidget, QStringLiteral("Medication Schedule"));

    // Five columns: the role, then the four details. Only the role has a heading, and the three
    // roles stay the rows until getContacts reads a file.
    listBox1_ = list(QStringLiteral("ListBox1"), 5, {37, 58, 209, 229});
    listBox1_->setHeading(0, QStringLiteral("Role"));
    listBox1_->setColumnWidths(QStringLiteral("100%"));
    for (const char* role : {"Primary Care Provider (Doctor)", "Dietician", "Diabetes Nurse"})
        listBox1_->addRow(QString::fromLatin1(role));
    tabPanel1_->place(0, *listBox1_);

    // The detail fields wait for a contact to be selected.
    editField2_ = field(QStringLiteral("EditField2"), {258, 78, 219, 22});
    staticText2_ = label(QStringLiteral("StaticText2"), {258, 58, 100, 20}, QStringLiteral("Name"));
    editField3_ = field(QStringLiteral("EditField3"), {260, 122, 217, 22});
    staticText3_ = label(QStringLiteral("StaticText3"), {260, 102, 100, 20}, QStringLiteral("Phone"));
    editField4_ = field(QStringLiteral("EditField4"), {260, 167, 193, 22});
    staticText4_ = label(QStringLiteral("StaticText4"), {260, 192, 100, 20}, QStringLiteral("Address"));

    autoButton1_ = AutoButton::create(this, QStringLiteral("AutoButton1"), {43, 293, 42, 26},
                                      QStringLiteral("AddButton.tif"), 1);
    autoButton2_ = AutoButton::create(this, QStringLiteral("AutoButton2"), {85, 293, 42, 26},
                                      QStringLiteral("RemoveButton.tif"), 2, false);
    tabPanel1_->place(0, *autoButton1_);
    tabPanel1_->place(0, *autoButton2_);

    // Three columns for the schedule, on tab 1. It starts empty, and getMeds appends to it.
    listBox2_ = list(QStringLiteral("ListBox2"), 3, {38, 61, 442, 217});
    listBox2_->setHeading(0, QStringLiteral("Medication"));
    listBox2_->setHeading(1, QStringLiteral("Dosage"));
    listBox2_->setHeading(2, QStringLiteral("Schedule"));
    listBox2_->setColumnWidths(QStringLiteral("30%,20%,50%"));
    tabPanel1_->place(1, *listBox2_);
}

void InfoWindow::_CreateControls1()
{
    staticText5_ = label(QStringLiteral("StaticText5"), {258, 146, 100, 20}, QStringLiteral("Email"));

    // The address needs several lines, so it is a plain-text edit; Tab moves focus instead of
    // typing a tab.
    editField5_ = new QPlainTextEdit(this);
    editField5_->setObjectName(QStringLiteral("EditField5"));
    editField5_->setGeometry(260, 212, 217, 75);
    editField5_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editField5_->setTabChangesFocus(true);
    tabPanel1_->place(0, *editField5_);
    // Called only now because it touches all four fields and editField5_ has just been made; the
    // fields stay disabled until ListBox1_Change finds a selected row.
    setContactFieldsEnabled(false);

    canvas1_ = AutoButton::create(this, QStringLiteral("Canvas1"), {435, 283, 42, 37}, QStringLiteral("printItem3.tif"));
    canvas2_ = AutoButton::create(this, QStringLiteral("Canvas2"), {455, 167, 24, 22}, QStringLiteral("emailIcon.tiff"));
    autoButton4_ = AutoButton::create(this, QStringLiteral("AutoButton4"), {85, 283, 43, 26},
                                      QStringLiteral("RemoveButton.tif"), 2, false);
    autoButton3_ = AutoButton::create(this, QStringLiteral("AutoButton3"), {43, 283, 43, 26},
                                      QStringLiteral("AddButton.tif"), 1);
    tabPanel1_->place(1, *canvas1_);
    // The email icon stands on the contacts tab beside the email field; the print and schedule
    // buttons go on the schedule tab.
    tabPanel1_->place(0, *canvas2_);
    tabPanel1_->place(1, *autoButton4_);
    tabPanel1_->place(1, *autoButton3_);

    pushButton1_ = new QPushButton(QStringLiteral("OK"), this);
    pushButton1_->setObjectName(QStringLiteral("PushButton1"));
    pushButton1_->setGeometry(397, 336, 80, 20);
    pushButton1_->setDefault(true);

    // Handlers are wired only after every control exists and the initial rows are in, so nothing
    // built above reaches them.
    listBox1_->onChange = [this] { ListBox1_Change(); };
    connect(editField2_, &QLineEdit::textChanged, this, [this] { EditField2_TextChange(); });
    connect(editField3_, &QLineEdit::textChanged, this, [this] { EditField3_TextChange(); });
    connect(editField4_, &QLineEdit::textChanged, this, [this] { EditField4_TextChange(); });
    connect(editField5_, &QPlainTextEdit::textChanged, this, [this] { EditField5_TextChange(); });
    autoButton1_->Action = [this] { AutoButton1_Action(); };
    autoButton2_->Action = [this] { AutoButton2_Action(); };
    canvas2_->Action = [this] { Canvas2_Action(); };
    listBox2_->onChange = [this] { ListBox2_Change(); };
    listBox2_->onCellKeyDown = [this](int row, int column, QChar key) { return ListBox2_CellKeyDown(row, column, key); };
    autoButton3_->Action = [this] { AutoButton3_Action(); };
    autoButton4_->Action = [this] { AutoButton4_Action(); };
    canvas1_->Action = [this] { Canvas1_Action(); };
    connect(pushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    ListBox1_Open();
    ListBox2_Open();
}

void InfoWindow::ListBox1_Open()
{
    // Only the role column is editable in the list; the details change through the side fields.
    listBox1_->setColumnType(0, platform::ListBox::Editable);
}

void InfoWindow::ListBox2_Open()
{
    for (int column = 0; column < 3; ++column)
        listBox2_->setColumnType(column, platform::ListBox::Editable);
}

void InfoWindow::setContactFieldsEnabled(bool enabled)
{
    for (QWidget* field : {static_cast<QWidget*>(editField2_), static_cast<QWidget*>(editField3_),
                           static_cast<QWidget*>(editField4_), static_cast<QWidget*>(editField5_)})
        field->setEnabled(enabled);
}

void InfoWindow::setContactFields(const QString& name, const QString& phone, const QString& email,
                                  const QString& address)
{
    // Not guarded: each setText that changes a field's text fires its handler and copies the text
    // into the selected row.
    editField2_->setText(name);
    editField3_->setText(phone);
    editField4_->setText(email);
    editField5_->setPlainText(address);
}

void InfoWindow::emptyContactFieldsUnguarded()
{
    // Despite its name it sets ignoreIt, so emptying the fields writes no empty text into whatever
    // row the list selects.
    ignoreIt = true;
    setContactFields({}, {}, {}, {});
    ignoreIt = false;
}

void InfoWindow::ListBox1_Change()
{
    // A negative index means no row is selected: the remove button and the fields are disabled and
    // the fields emptied.
    const int row = listBox1_->listIndex();
    enableButton(*autoButton2_, row >= 0);
    setContactFieldsEnabled(row >= 0);
    if (row < 0) {
        emptyContactFieldsUnguarded();
        return;
    }
    // The list keeps the address with "$%$" for each line break.
    setContactFields(listBox1_->cell(row, kNameColumn), listBox1_->cell(row, kPhoneColumn),
                     listBox1_->cell(row, kEmailColumn),
                     RecordText::restoreLineBreaks(listBox1_->cell(row, kAddressColumn)));
}

void InfoWindow::setContactCell(int column, const QString& text)
{
    // With ignoreIt set the edit stays in the field only; otherwise it goes to the row selected at
    // that moment.
    if (!ignoreIt)
        listBox1_->setCell(listBox1_->listIndex(), column, text);
}

void InfoWindow::EditField2_TextChange() { setContactCell(kNameColumn, editField2_->text()); }
void InfoWindow::EditField3_TextChange() { setContactCell(kPhoneColumn, editField3_->text()); }
void InfoWindow::EditField4_TextChange() { setContactCell(kEmailColumn, editField4_->text()); }

void InfoWindow::EditField5_TextChange()
{
    // The field shows real line breaks and the list stores markers, the reverse of what
    // ListBox1_Change does.
    setContactCell(kAddressColumn, RecordText::markLineBreaks(editField5_->toPlainText()));
}

void InfoWindow::AutoButton1_Action()
{
    // The new row is selected, and emptying the fields without ignoreIt copies only empty text
    // into its details; focus then goes to the name.
    listBox1_->addRow(QStringLiteral("new contact"));
    listBox1_->setListIndex(listBox1_->lastIndex());
    setContactFields({}, {}, {}, {});
    editField2_->setFocus();
}

void InfoWindow::AutoButton2_Action()
{
    const int row = listBox1_->listIndex();
    if (row < 0)
        return;
    listBox1_->removeRow(row);
    emptyContactFieldsUnguarded();
}

void InfoWindow::Canvas2_Action()
{
    const QString address = editField4_->text();
    const QUrl url = mailtoUrl(address);
    if (!address.contains(u'@') || !url.isValid()) {
        platform::showMessage(QStringLiteral("Not a valid email address"));
        return;
    }
    platform::interaction().openUrl(url);
}

void InfoWindow::AutoButton3_Action()
{
    // The placeholder cell is opened for editing with its text selected, so typing replaces it.
    listBox2_->addRow(QStringLiteral("medication"));
    listBox2_->editCell(listBox2_->lastIndex(), 0);
    if (QLineEdit* editor = listBox2_->activeCell())
        editor->selectAll();
}

void InfoWindow::ListBox2_Change()
{
    enableButton(*autoButton4_, listBox2_->listIndex() >= 0);
}

void InfoWindow::AutoButton4_Action()
{
    const int row = listBox2_->listIndex();
    if (row >= 0)
        listBox2_->removeRow(row);
}

bool InfoWindow::ListBox2_CellKeyDown(int row, int column, QChar key)
{
    // Moves the cell editor around the schedule: up and down follow the list's selected row, while
    // left, right and Tab use the row passed in.
    platform::ListBox& schedule = *listBox2_;
    const int current = schedule.listIndex();
    const int lastColumn = schedule.columnCount() - 1;
    // Every navigation key counts as handled, even at an edge where nothing moves: with 3 columns,
    // Tab in column 2 stays put and only selects the text again. Other keys return false.
    switch (key.unicode()) {
    case platform::ListBox::kUpArrow:
        if (current >= 1)
            schedule.editCell(current - 1, column);
        break;
    case platform::ListBox::kDownArrow:
        if (current >= 0 && current < schedule.rowCount() - 1)
            schedule.editCell(current + 1, column);
        break;
    case platform::ListBox::kLeftArrow:
        if (column >= 1)
            schedule.editCell(row, column - 1);
        break;
    case platform::ListBox::kRightArrow:
    case platform::ListBox::kTab:
        if (column < lastColumn)
            schedule.editCell(row, column + 1);
        break;
    default:
        return false;
    }
    if (QLineEdit* editor = schedule.activeCell())
        editor->selectAll();
    return true;
}

void InfoWindow::Canvas1_Action()
{
    platform::ListboxPrintAll printer;
    printer.print(*listBox2_, true);
}

void InfoWindow::PushButton1_Action()
{
    // close() goes through closeEvent, so OK ends the window like any other close.
    close();
}

void InfoWindow::keyPressEvent(QKeyEvent* event)
{
    // OK is the default button: Return in a single-line field presses it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        pushButton1_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void InfoWindow::Event_Open()
{
    // Contacts first, then medications; a file that cannot be read leaves its list as it was.
    getContacts();
    getMeds();
}

void InfoWindow::Event_Close()
{
    saveContacts();
    saveMeds();
}

void InfoWindow::getContacts()
{
    const auto rows = readRecordFile(Files::contacts);
    if (!rows)
        return;
    // Only a readable file replaces the rows, the default roles included.
    listBox1_->deleteAllRows();
    for (QStringList row : *rows) {
        row[kAddressColumn] = RecordText::markLineBreaks(row[kAddressColumn]);
        listBox1_->addRowCells(row);
    }
    listBox1_->setListIndex(0);
}

void InfoWindow::getMeds()
{
    const auto rows = readRecordFile(Files::medications);
    if (!rows)
        return;
    // Appends without clearing, so it relies on the list starting empty as built.
    for (const QStringList& row : *rows)
        listBox2_->addRowCells(row);
}

void InfoWindow::saveContacts()
{
    writeRecordFile(Files::contacts, *listBox1_);
}

void InfoWindow::saveMeds()
{
    writeRecordFile(Files::medications, *listBox2_);
}
