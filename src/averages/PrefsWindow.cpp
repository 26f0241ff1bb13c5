/*
 * Builds the fixed-size, application-modal preferences window and keeps its controls in step with
 * Globals. Construction lays the window out, creates each control by number into per-kind arrays,
 * loads the indicator settings from Globals and only then connects signals. After that each toggle
 * or threshold edit writes its Globals value at once. Key presses on the four threshold fields
 * pass through eventFilter first. The two tabs hold no children; showTab shows and hides the
 * window's own controls listed per tab.
 */
#include "averages/PrefsWindow.h"

#include "averages/IndicatorLights.h"
#include "core/Globals.h"
#include "mainwindow/Window1.h"
#include "platform/Fonts.h"
#include "platform/Interaction.h"
#include "platform/NumberText.h"
#include "platform/WindowPlacement.h"
#include "shell/PrefsModule.h"

#include <QKeyEvent>

namespace {
QFont lucida(int size = 12, bool bold = false)
{
    return platform::font(QStringLiteral("Lucida Grande"), size, bold);
}

// Called after each change to an indicator setting (the light switch or a threshold); the print
// options do not call it.
void restartMainWindowTimer()
{
    Window1::instance().Timer1().setMode(1);
}

// Keys the desktop keeps for itself and never hands to a field's key
// handler: focus moves, lone modifiers, and shortcuts (Paste among them,
// which the threshold fields take unfiltered like the Edit menu's).
bool isHandedToKeyHandler(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Shift: case Qt::Key_Control:
    case Qt::Key_Meta: case Qt::Key_Alt: case Qt::Key_AltGr: case Qt::Key_CapsLock:
    case Qt::Key_NumLock: case Qt::Key_ScrollLock: case Qt::Key_Super_L: case Qt::Key_Super_R:
        return false;
    default:
        break;
    }
    // Any key held with Control, Alt or Meta skips the handler, so Ctrl+V pastes unchecked; Shift
    // does not count, so a shifted key is still judged by its text.
    return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// The key as the one-character text the handler is given.
QString keyText(const QKeyEvent& key)
{
    // Backspace and Delete get fixed control characters, 8 and 127, whatever text the platform
    // attaches, so acceptsThresholdKey can match backspace by its code.
    if (key.key() == Qt::Key_Backspace)
        return QString(QChar(8));
    if (key.key() == Qt::Key_Delete)
        return QString(QChar(127));
    return key.text();
}
} // namespace

PrefsWindow::PrefsWindow()
{
    Layout();
    CreateControls();
}

void PrefsWindow::Layout()
{
    setObjectName(QStringLiteral("PrefsWindow"));
    setWindowTitle(QStringLiteral("Preferences"));
    // A movable modal window: a title bar to drag it by, a close box and a
    // minimise button, no zoom; the rest of the program waits while it shows.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(275, 347);
    platform::centreOnMainScreen(*this);
}

void PrefsWindow::CreateControls()
{
    _CreateControls0();
    // Loading comes before binding: setChecked and setText here emit toggled and textChanged with
    // nothing connected yet, so no Globals value is rewritten and Timer1 is left alone.
    openControls();
    bindControls();
    // Hides the Printing tab's controls, which stand in the window itself and would otherwise show
    // together with the indicator ones.
    showTab(0);
}

QLabel* PrefsWindow::label(int number, const QRect& geometry, const QString& text)
{
    auto* created = new QLabel(text, this);
    created->setObjectName(QStringLiteral("StaticText%1").arg(number));
    created->setGeometry(geometry);
    created->setFont(lucida());
    created->setStyleSheet(QStringLiteral("color: black"));
    created->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Kept under its number in staticText_, which has room for 0 to 7; index 0 is never filled.
    staticText_[size_t(number)] = created;
    return created;
}

QLineEdit* PrefsWindow::field(int number, const QRect& geometry, const QString& text)
{
    auto* created = new QLineEdit(text, this);
    created->setObjectName(QStringLiteral("EditField%1").arg(number));
    created->setGeometry(geometry);
    created->setFont(lucida());
    created->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    created->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: white; }"));
    editField_[size_t(number)] = created;
    return created;
}

QCheckBox* PrefsWindow::checkBox(int number, const QRect& geometry, const QString& caption)
{
    auto* created = new QCheckBox(caption, this);
    created->setObjectName(QStringLiteral("CheckBox%1").arg(number));
    created->setGeometry(geometry);
    created->setFont(lucida());
    checkBox_[size_t(number)] = created;
    return created;
}

void PrefsWindow::_CreateControls0()
{
    tabPanel1_ = new QTabWidget(this);
    tabPanel1_->setObjectName(QStringLiteral("TabPanel1"));
    // Wider than the window on purpose: both side edges lie outside it.
    tabPanel1_->setGeometry(-10, 8, 296, 300);
    tabPanel1_->setFont(lucida());
    // The tab pages stay empty; every control is a child of the window, and tabControls_ decides
    // what each tab shows.
    tabPanel1_->addTab(new QWidget, QStringLiteral("Test Result Indicators"));
    tabPanel1_->addTab(new QWidget, QStringLiteral("Printing"));

    // The indicator tab is a ladder from the highest band down; each
    // threshold field stands between the two bands it divides.
    auto& indicators = tabControls_[0];
    QCheckBox* lights = checkBox(1, {65, 49, 219, 20}, QStringLiteral("Show Indicator Lights"));
    // Only a starting state; openControls replaces it with Globals::gShowIndicators.
    lights->setChecked(true);
    indicators << lights;
    const struct { int top; IndicatorBands::Band band; } bands[] = {
        {79, IndicatorBands::TooHigh}, {123, IndicatorBands::High}, {167, IndicatorBands::TargetZone},
        {212, IndicatorBands::Low}, {257, IndicatorBands::TooLow},
    };
    // Canvas number is i + 1, so Canvas1 is Too High and Canvas5 Too Low, each 15 by 13 pixels at
    // x 89, left of its label.
    for (int i = 0; i < 5; ++i) {
        auto* light = new platform::Canvas(this);
        light->setObjectName(QStringLiteral("Canvas%1").arg(i + 1));
        light->setGeometry(89, bands[i].top, 15, 13);
        light->setFocusPolicy(Qt::NoFocus);
        light->setBackdrop(IndicatorLights::picture(bands[i].band));
        canvas_[size_t(i + 1)] = light;
        indicators << light;
    }
    indicators << label(1, {112, 78, 100, 16}, QStringLiteral("Too High"))
               << label(2, {112, 122, 100, 16}, QStringLiteral("High"))
               << label(3, {112, 166, 100, 16}, QStringLiteral("Target Zone"))
               << label(4, {113, 211, 100, 16}, QStringLiteral("Low"))
               << label(5, {113, 256, 100, 16}, QStringLiteral("Too Low"));
    // Starting texts only; EditField_Open overwrites them with the Globals thresholds before any
    // handler is connected.
    indicators << field(1, {112, 96, 50, 22}, QStringLiteral("13.0")) << field(2, {112, 141, 50, 22}, QStringLiteral("9.0"))
               << field(3, {113, 185, 50, 22}, QStringLiteral("5.0")) << field(4, {112, 230, 50, 22}, QStringLiteral("3.0"));
    QLabel* unit = label(6, {30, 282, 214, 20}, QStringLiteral("mmol/L or mg/dL"));
    unit->setFont(lucida(10, true));
    unit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    indicators << unit;

    auto& printing = tabControls_[1];
    printing << checkBox(2, {75, 93, 181, 20}, QStringLiteral("Daily Exercise"))
             << checkBox(3, {75, 122, 181, 20}, QStringLiteral("Daily Medication"))
             << checkBox(4, {75, 151, 181, 20}, QStringLiteral("Daily Food"));
    for (int number = 2; number <= 4; ++number)
        checkBox_[size_t(number)]->setFont(platform::font(QStringLiteral("System")));
    QLabel* heading = label(7, {51, 68, 205, 20}, QStringLiteral("Include in printout:"));
    heading->setFont(platform::font(QStringLiteral("System"), 0, true));
    printing << heading;

    pushButton1_ = new QPushButton(QStringLiteral("OK"), this);
    pushButton1_->setObjectName(QStringLiteral("PushButton1"));
    pushButton1_->setGeometry(174, 315, 80, 20);
    pushButton1_->setFont(lucida());
    pushButton1_->setAutoDefault(false);
    pushButton1_->setDefault(false);

    // Beyond the window's right edge: it holds the focus when the window
    // opens, so no visible field shows a caret.
    QLineEdit* outside = field(5, {397, 208, 80, 22}, QString());
    outside->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The tab order runs from the tab bar through the light switch, the four thresholds, the print
    // options and OK, and ends at the off-window field.
    setTabOrder(tabPanel1_, lights);
    QWidget* previous = lights;
    for (QWidget* next : {static_cast<QWidget*>(editField_[1]), static_cast<QWidget*>(editField_[2]),
                          static_cast<QWidget*>(editField_[3]), static_cast<QWidget*>(editField_[4]),
                          static_cast<QWidget*>(checkBox_[2]), static_cast<QWidget*>(checkBox_[3]),
                          static_cast<QWidget*>(checkBox_[4]), static_cast<QWidget*>(pushButton1_),
                          static_cast<QWidget*>(outside)}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

void PrefsWindow::openControls()
{
    CheckBox1_Open();
    // Only the indicator controls load here, once at construction; the print options load in
    // Event_Open each time the window opens.
    for (int number = 1; number <= 4; ++number)
        EditField_Open(number);
}

void PrefsWindow::bindControls()
{
    // Each handler reads its control's current state, so the toggled argument is not needed.
    connect(checkBox_[1], &QCheckBox::toggled, this, [this] { CheckBox1_Action(); });
    connect(checkBox_[2], &QCheckBox::toggled, this, [this] { CheckBox2_Action(); });
    connect(checkBox_[3], &QCheckBox::toggled, this, [this] { CheckBox3_Action(); });
    connect(checkBox_[4], &QCheckBox::toggled, this, [this] { CheckBox4_Action(); });
    for (int number = 1; number <= 4; ++number) {
        connect(editField_[size_t(number)], &QLineEdit::textChanged, this,
                [this, number] { EditField_TextChange(number); });
        // Routes the field's key presses through eventFilter before the field sees them.
        editField_[size_t(number)]->installEventFilter(this);
    }
    connect(pushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(tabPanel1_, &QTabWidget::currentChanged, this, [this](int index) { showTab(index); });
}

void PrefsWindow::showTab(int index)
{
    // A control is visible only while its tab is current; an index matching neither tab, such as
    // -1, hides all of them.
    for (int tab = 0; tab < int(tabControls_.size()); ++tab)
        for (QWidget* control : tabControls_[size_t(tab)])
            control->setVisible(tab == index);
}

bool PrefsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Returning true eats the key before the QLineEdit sees it; false lets the field insert it.
    // Keys on other watched objects, or keys isHandedToKeyHandler passes over, go to the base
    // class.
    for (int number = 1; number <= 4; ++number)
        if (watched == editField_[size_t(number)] && isHandedToKeyHandler(key))
            return EditField_KeyDown(number, keyText(key));
    return QWidget::eventFilter(watched, event);
}

double& PrefsWindow::threshold(int number)
{
    // Field 1 sits between Too High and High, so it edits gOver; 2 edits gCaution, 3 gLow, and any
    // other number, 4 included, gives gUnder.
    switch (number) {
    case 1: return Globals::gOver;
    case 2: return Globals::gCaution;
    case 3: return Globals::gLow;
    default: return Globals::gUnder;
    }
}

bool PrefsWindow::acceptsThresholdKey(QStringView key)
{
    // Keys without text, such as the arrows, arrive empty and are refused, as is Delete's 127; "5"
    // and "." pass, "a" does not.
    if (key.size() != 1)
        return false;
    return key[0].unicode() == 8 || QStringView(u".0123456789").contains(key[0]);
}

void PrefsWindow::CheckBox1_Open()
{
    checkBox_[1]->setChecked(Globals::gShowIndicators);
}

void PrefsWindow::CheckBox1_Action()
{
    Globals::gShowIndicators = checkBox_[1]->isChecked();
    restartMainWindowTimer();
}

void PrefsWindow::EditField_Open(int number)
{
    // The shortest text that reads back as the same number, so opening the
    // window never changes a threshold.
    editField_[size_t(number)]->setText(platform::numberText(threshold(number)));
}

void PrefsWindow::EditField_TextChange(int number)
{
    // Runs on every change, partial typing included: typing 13 into field 1 writes 1 and then 13
    // to gOver, each followed by Timer1.
    threshold(number) = platform::numberOf(editField_[size_t(number)]->text());
    restartMainWindowTimer();
}

bool PrefsWindow::EditField_KeyDown(int, QStringView key)
{
    // false lets the field take the key; true means the key has been swallowed, with a beep.
    if (acceptsThresholdKey(key))
        return false;
    platform::beep();
    return true;
}

void PrefsWindow::CheckBox2_Action()
{
    Globals::gIncludeExercise = checkBox_[2]->isChecked();
}

void PrefsWindow::CheckBox3_Action()
{
    Globals::gIncludeMeds = checkBox_[3]->isChecked();
}

void PrefsWindow::CheckBox4_Action()
{
    Globals::gIncludeFood = checkBox_[4]->isChecked();
}

void PrefsWindow::PushButton1_Action()
{
    close();
}

void PrefsWindow::Event_Open()
{
    // Focus goes to the off-window field, and the print options reload from Globals on each open;
    // setChecked here can emit toggled, whose handler writes the same value back.
    editField_[5]->setFocus();
    checkBox_[2]->setChecked(Globals::gIncludeExercise);
    checkBox_[3]->setChecked(Globals::gIncludeMeds);
    checkBox_[4]->setChecked(Globals::gIncludeFood);
}

void PrefsWindow::Event_Close()
{
    PrefsModule::savePrefs();
}
