/*
 * Builds the logs window: a three-tab panel with one text area per log, an OK button that closes
 * the window, and date, print and save buttons that act on the front tab's area. getLogs fills
 * Globals before the areas; setPlainText then fires textChanged, which writes the same text back
 * into Globals. saveLogs writes LogsFile::fromGlobals, so what is saved is the Globals copies the
 * text changes keep. resizeEvent grows the panel, the areas and OK with the window from the layout
 * size.
 */
#include "records/logsWindow.h"

#include "core/Globals.h"
#include "core/LogsFile.h"
#include "mainwindow/AutoButton.h"
#include "mainwindow/Window1.h"
#include "platform/Dates.h"
#include "platform/Fonts.h"
#include "platform/WindowPlacement.h"


#include <algorithm>

namespace {
// The layout's size; the panel, the areas and OK follow the window's edges from there.
const QSize kLayoutSize(568, 350);

// Tab indices follow the order addTab adds the captions; currentArea and the save prompts index
// their arrays the same way.
enum Tab { FoodTab = 0, ExerciseTab = 1, MedicationTab = 2 };
} // namespace

logsWindow::logsWindow()
{
    Layout();
    CreateControls();
}

void logsWindow::Layout()
{
    setObjectName(QStringLiteral("logsWindow"));
    setWindowTitle(QStringLiteral("Logs"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setMinimumSize(313, 224);
    setMaximumSize(32000, 32000);
    resize(kLayoutSize);
}

void logsWindow::CreateControls()
{
    _CreateControls0();
    // Centred after the controls are built, at the size Layout gave the window.
    platform::centreOnMainScreen(*this);
}

QPlainTextEdit* logsWindow::area(const QString& name, int tab)
{
    auto* created = new QPlainTextEdit(this);
    created->setObjectName(name);
    // All three areas share one geometry, each placed on its own tab; resizeEvent keeps them the
    // same size.
    created->setGeometry(38, 88, 492, 195);
    created->setFont(platform::font(QStringLiteral("Lucida Grande"), 12));
    created->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    created->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    created->setTabChangesFocus(true);
    created->setStyleSheet(QStringLiteral("QPlainTextEdit { color: black; background: white; }"));
    tabPanel1_->place(tab, *created);
    return created;
}

AutoButton* logsWindow::button(const QString& name, const QRect& geometry, const QString& picture,
                               const QString& helpTag)
{
    AutoButton* created = AutoButton::create(this, name, geometry, picture);
    created->setToolTip(helpTag);
    return created;
}

void logsWindow::_CreateControls0()
{
    tabPanel1_ = new platform::TabPanel(this);
    tabPanel1_->setObjectName(QStringLiteral("TabPanel1"));
    tabPanel1_->setGeometry(21, 46, 526, 258);
    tabPanel1_->setFont(platform::font(QStringLiteral("Lucida Grande"), 12));
    // Index 0 is Food, 1 Exercise, 2 Medication, matching Tab.
    for (const char* caption : {"Food", "Exercise", "Medication"})
        tabPanel1_->addTab(new QWidget, QString::fromLatin1(caption));

    // Created after the tabs exist, since place puts each area on a tab already added.
    medicationFld_ = area(QStringLiteral("MedicationFld"), MedicationTab);
    foodFld_ = area(QStringLiteral("FoodFld"), FoodTab);
    exerciseFld_ = area(QStringLiteral("ExerciseFld"), ExerciseTab);

    pushButton1_ = new QPushButton(QStringLiteral("OK"), this);
    pushButton1_->setObjectName(QStringLiteral("PushButton1"));
    pushButton1_->setGeometry(466, 316, 80, 20);
    pushButton1_->setFont(platform::font(QStringLiteral("System")));
    pushButton1_->setAutoDefault(false);

    autoButton1_ = button(QStringLiteral("AutoButton1"), {38, 10, 32, 36}, QStringLiteral("cal2.tiff"),
                          QStringLiteral("Add date to log"));
    autoButton2_ = button(QStringLiteral("AutoButton2"), {77, 10, 39, 42}, QStringLiteral("printItem3.tif"),
                          QStringLiteral("Print log"));
    autoButton3_ = button(QStringLiteral("AutoButton3"), {125, 12, 39, 34}, QStringLiteral("saveSource2.tiff"),
                          QStringLiteral("Save log"));

    // Focus runs panel, Food, Exercise, Medication, OK, the tabs' own order; Tab leaves an area
    // because setTabChangesFocus is on.
    setTabOrder(tabPanel1_, foodFld_);
    setTabOrder(foodFld_, exerciseFld_);
    setTabOrder(exerciseFld_, medicationFld_);
    setTabOrder(medicationFld_, pushButton1_);

    connect(medicationFld_, &QPlainTextEdit::textChanged, this, [this] { MedicationFld_TextChange(); });
    connect(foodFld_, &QPlainTextEdit::textChanged, this, [this] { FoodFld_TextChange(); });
    connect(exerciseFld_, &QPlainTextEdit::textChanged, this, [this] { ExerciseFld_TextChange(); });
    connect(pushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    autoButton1_->Action = [this] { AutoButton1_Action(); };
    autoButton2_->Action = [this] { AutoButton2_Action(); };
    autoButton3_->Action = [this] { AutoButton3_Action(); };
}

void logsWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Example: at 600 by 400 the window is 32 wider and 50 taller, so the panel becomes 558 by 308
    // and OK moves to 498, 366; at the minimum 313 wide the difference is -255 and the areas
    // shrink to 237 wide.
    const int wider = width() - kLayoutSize.width();
    const int taller = height() - kLayoutSize.height();
    tabPanel1_->setGeometry(21, 46, 526 + wider, 258 + taller);
    for (QPlainTextEdit* log : {medicationFld_, foodFld_, exerciseFld_})
        log->setGeometry(38, 88, 492 + wider, 195 + taller);
    pushButton1_->move(466 + wider, 316 + taller);
}

QPlainTextEdit& logsWindow::currentArea()
{
    QPlainTextEdit* const areas[] = {foodFld_, exerciseFld_, medicationFld_};
    // The clamp maps an index of -1 to the Food area and anything above 2 to Medication, so a
    // reference is always returned.
    return *areas[std::clamp(tabPanel1_->currentIndex(), 0, 2)];
}

// Each keystroke copies the whole area into its log in Globals.
void logsWindow::MedicationFld_TextChange() { Globals::gMedication = medicationFld_->toPlainText(); }
void logsWindow::FoodFld_TextChange() { Globals::gFood = foodFld_->toPlainText(); }
void logsWindow::ExerciseFld_TextChange() { Globals::gExercise = exerciseFld_->toPlainText(); }

void logsWindow::PushButton1_Action()
{
    close();
}

void logsWindow::AutoButton1_Action()
{
    currentArea().insertPlainText(platform::abbreviatedDate(QDate::currentDate()));
}

void logsWindow::AutoButton2_Action()
{
    printLog(currentArea());
}

void logsWindow::AutoButton3_Action()
{
    const QString prompts[] = {QStringLiteral("Save Food Log"), QStringLiteral("Save Exercise Log"),
                               QStringLiteral("Save Medical Log")};
    // The prompts follow the Tab order, indexed with the same clamp as currentArea.
    saveToDisk(currentArea(), prompts[std::clamp(tabPanel1_->currentIndex(), 0, 2)]);
}

void logsWindow::saveToDisk(QPlainTextEdit& area, const QString& prompt)
{
    // The journal's save and print are reused for the log area passed in.
    Window1::SaveToDisk(area, prompt);
}

void logsWindow::printLog(QPlainTextEdit& area)
{
    Window1::PrintLog(area);
}

void logsWindow::Event_Open()
{
    getLogs();
}

void logsWindow::Event_Close()
{
    saveLogs();
}

void logsWindow::getLogs()
{
    LogsFile::LogTexts texts;
    // When the file cannot be loaded, the areas and Globals keep what they had.
    if (!LogsFile::load(texts))
        return;
    // The journal belongs to the main window, which keeps it current.
    Globals::gExercise = texts.exercise;
    Globals::gFood = texts.food;
    Globals::gMedication = texts.medication;
    exerciseFld_->setPlainText(texts.exercise);
    foodFld_->setPlainText(texts.food);
    medicationFld_->setPlainText(texts.medication);
}

void logsWindow::saveLogs()
{
    // Writes from Globals, which each area's text change keeps equal to that area.
    LogsFile::save(LogsFile::fromGlobals());
}
