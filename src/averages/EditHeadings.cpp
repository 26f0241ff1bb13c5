/*
 * Builds a fixed-size window of thirteen text fields around a picture of the table's head. On open
 * it fills them from the headings file, and on close it writes them back unless Cancel was
 * pressed. The field and button helpers store each control in an array slot equal to its number,
 * so later code reaches fields as textField_[1] to [13] and buttons as pushButton_[1] to [3]. Slot
 * 0 of each array stays null. Apply and Restore Default Headings hand headings to the main window
 * before closing. Cancel sets cancelled_ before closing, so Event_Close saves nothing.
 */
#include "averages/EditHeadings.h"

#include "core/HeadingsFile.h"
#include "mainwindow/Window1.h"
#include "platform/Fonts.h"
#include "platform/Picture.h"
#include "platform/WindowPlacement.h"

namespace {
QFont systemFont()
{
    return platform::font(QStringLiteral("System"));
}
} // namespace

EditHeadings::EditHeadings()
{
    Layout();
    CreateControls();
}

void EditHeadings::Layout()
{
    setObjectName(QStringLiteral("EditHeadings"));
    setWindowTitle(QStringLiteral("Headings Editor"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    resize(784, 213);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // Placed as a sheet on the main window only when one exists; otherwise the window stands alone
    // at the size set above.
    if (Window1::hasInstance())
        platform::placeAsSheet(*this, Window1::instance());
}

void EditHeadings::CreateControls()
{
    _CreateControls0();
}

QLineEdit* EditHeadings::textField(int number, const QRect& geometry, const QString& text, Qt::Alignment alignment)
{
    auto* created = new QLineEdit(text, this);
    created->setObjectName(QStringLiteral("TextField%1").arg(number));
    created->setGeometry(geometry);
    // The size the main window shows the headings at, so a default heading
    // such as "Before Bed" fits its field whole in the desktop's wider face.
    created->setFont(platform::font(QStringLiteral("System"), 12));
    created->setAlignment(alignment | Qt::AlignVCenter);
    created->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: white; padding: 0px; }"));
    // The number is the slot, so it must be 1 to 13 for fields: the array has 14 slots, and
    // headings() and setHeadings() read slots from 1 upward.
    textField_[size_t(number)] = created;
    return created;
}

QPushButton* EditHeadings::pushButton(int number, const QRect& geometry, const QString& caption)
{
    auto* created = new QPushButton(caption, this);
    created->setObjectName(QStringLiteral("PushButton%1").arg(number));
    created->setGeometry(geometry);
    created->setFont(systemFont());
    created->setAutoDefault(false);
    created->setDefault(false);
    pushButton_[size_t(number)] = created;
    return created;
}

void EditHeadings::_CreateControls0()
{
    label1_ = new QLabel(QStringLiteral("Enter your custom headings in the boxes below then click the Apply button."), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(20, 16, 727, 20);
    label1_->setFont(systemFont());
    label1_->setStyleSheet(QStringLiteral("color: black"));
    label1_->setTextInteractionFlags(Qt::NoTextInteraction);

    // The four labels of the header band stand above the picture of the
    // table's head, the nine column headings below it.
    const QStringList defaults = HeadingsFile::defaultHeadings();
    const QRect labelPlaces[] = {{101, 48, 140, 22}, {247, 49, 140, 22}, {390, 49, 140, 22}, {674, 48, 90, 22}};
    // Fields 1 to 4 take defaults[0] to [3] here, and fields 5 to 13 take defaults[4] to [12]
    // below. The fields therefore follow the headings file's order, and the defaults list must
    // hold at least 13 entries.
    for (int i = 0; i < 4; ++i)
        textField(i + 1, labelPlaces[i], defaults[i], Qt::AlignHCenter);

    canvas1_ = new platform::Canvas(this);
    canvas1_->setObjectName(QStringLiteral("Canvas1"));
    canvas1_->setGeometry(20, 76, 744, 46);
    canvas1_->setFocusPolicy(Qt::NoFocus);
    canvas1_->setBackdrop(platform::Pictures::fromResources(QStringLiteral("headings.jpg")));

    const QRect headingPlaces[] = {{104, 127, 66, 22}, {176, 127, 66, 22}, {248, 127, 66, 22},
                                   {320, 127, 66, 22}, {391, 127, 66, 22}, {462, 127, 66, 22},
                                   {533, 127, 73, 22}, {611, 127, 63, 22}, {686, 127, 66, 22}};
    for (int i = 0; i < 9; ++i)
        textField(i + 5, headingPlaces[i], defaults[i + 4], Qt::AlignRight);

    // Buttons are made in the order 3, 2, 1 to match their numbers to their slots. The tab chain
    // below sets the order focus visits them in: Apply, then Cancel, then Restore.
    pushButton(3, {35, 173, 200, 20}, QStringLiteral("Restore Default Headings"));
    pushButton(2, {573, 173, 80, 20}, QStringLiteral("Cancel"));
    pushButton(1, {669, 173, 80, 20}, QStringLiteral("Apply"));

    // Focus runs through fields 1 to 13 in file order, not screen position, then through the
    // buttons by number.
    QWidget* previous = textField_[1];
    for (QWidget* next : {static_cast<QWidget*>(textField_[2]), static_cast<QWidget*>(textField_[3]),
                          static_cast<QWidget*>(textField_[4]), static_cast<QWidget*>(textField_[5]),
                          static_cast<QWidget*>(textField_[6]), static_cast<QWidget*>(textField_[7]),
                          static_cast<QWidget*>(textField_[8]), static_cast<QWidget*>(textField_[9]),
                          static_cast<QWidget*>(textField_[10]), static_cast<QWidget*>(textField_[11]),
                          static_cast<QWidget*>(textField_[12]), static_cast<QWidget*>(textField_[13]),
                          static_cast<QWidget*>(pushButton_[1]), static_cast<QWidget*>(pushButton_[2]),
                          static_cast<QWidget*>(pushButton_[3])}) {
        setTabOrder(previous, next);
        previous = next;
    }

    connect(pushButton_[1], &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(pushButton_[2], &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(pushButton_[3], &QPushButton::clicked, this, [this] { PushButton3_Action(); });
}

QStringList EditHeadings::headings() const
{
    QStringList texts;
    // Each field's text passes through HeadingsFile::oneLine before it is applied or saved. This
    // reads slots 1 to headingCount, so headingCount must not exceed 13.
    for (int number = 1; number <= HeadingsFile::headingCount; ++number)
        texts << HeadingsFile::oneLine(textField_[size_t(number)]->text());
    return texts;
}

void EditHeadings::setHeadings(const QStringList& texts)
{
    // Stops at the shorter of the list and headingCount, so a stored list that is too short leaves
    // the remaining fields as they were.
    for (int i = 0; i < texts.size() && i < HeadingsFile::headingCount; ++i)
        textField_[size_t(i + 1)]->setText(texts[i]);
}

void EditHeadings::PushButton1_Action()
{
    // The headings file is written after this, by Event_Close on the close, because cancelled_ is
    // still false.
    Window1::instance().applyHeadings(headings());
    close();
}

// Cancel writes nothing: edits the main window never took must not turn up
// at the next start.
void EditHeadings::PushButton2_Action()
{
    cancelled_ = true;
    close();
}

void EditHeadings::PushButton3_Action()
{
    const QStringList defaults = HeadingsFile::defaultHeadings();
    // The fields are filled before closing so that the save in Event_Close writes the defaults
    // rather than the edits still showing.
    setHeadings(defaults);
    Window1::instance().applyHeadings(defaults);
    close();
}

void EditHeadings::Event_Close()
{
    // The close box, Apply and Restore all arrive here with cancelled_ false and save; only Cancel
    // sets it.
    if (!cancelled_)
        SaveHeadings();
}

void EditHeadings::Event_Open()
{
    getHeadings();
}

void EditHeadings::SaveHeadings()
{
    HeadingsFile::save(headings());
}

void EditHeadings::getHeadings()
{
    // When nothing stored can be read, the fields keep the defaults that _CreateControls0 put in
    // them.
    if (const auto stored = HeadingsFile::read())
        setHeadings(*stored);
}
