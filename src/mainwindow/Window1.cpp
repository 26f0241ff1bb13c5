#include "mainwindow/Window1.h"

#include "core/DayTableColumns.h"
#include "core/HeadingsFile.h"
#include "core/Globals.h"
#include "mainwindow/AutoButton.h"
#include "platform/Fonts.h"
#include "platform/OnScreen.h"
#include "platform/Picture.h"
#include "platform/WindowPlacement.h"
#include "shell/MenuBar1.h"
#include "shell/Site.h"
#include "shell/Toolbar1.h"
#include "shell/VersionCheck.h"
#include "shell/VersionCheckSocket.h"

#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QMenuBar>
#include <QPalette>
#include <QTextCharFormat>
#include <QWindow>

#include <optional>

namespace {
const int kContentWidth = 746;
const int kContentHeight = 490;
const int kMaximumHeight = 32000;
// The open handler keeps the window's top at 50 or more and its left at 0
// or more.
const int kLowestTop = 50;
const int kLowestLeft = 0;
// Room for a window manager's frame around a window not yet shown, which
// has none to measure (openbox gives 20 px of title bar, 1 px at the sides
// and 4 px below); the shown window is measured again.
const QMargins kUsualFrame(4, 32, 4, 8);

QFont listFont()
{
    return platform::font(QStringLiteral("Lucida Grande"), 12);
}

// The control's text in the colour, on its own background or the one given.
// A palette, not a style sheet: the window's many labels would each take a
// style sheet's parsing and polishing before it first shows.
void colour(QWidget& control, const QColor& text, const std::optional<QColor>& background = std::nullopt)
{
    QPalette palette = control.palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    if (background)
        palette.setColor(QPalette::Base, *background);
    control.setPalette(palette);
}
} // namespace

Window1::Window1()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

Window1::~Window1() = default;

void Window1::Layout()
{
    setObjectName(QStringLiteral("Window1"));
    MenuBar1::instance().installIn(*menuBar());
    setWindowTitle(QStringLiteral("Quillbook"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("Window1Content"));
    // The width is fixed; the height runs from 490 to 32000.
    content_->setMinimumSize(kContentWidth, kContentHeight);
    content_->setMaximumSize(kContentWidth, kMaximumHeight);
    content_->installEventFilter(this);
    setCentralWidget(content_);
}

void Window1::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    // The header band and the column headings start as the default headings.
    applyHeadings(HeadingsFile::defaultHeadings());
    adjustSize();
    resize(sizeHint().width(), minimumSizeHint().height());
    setContentGeometry(windowLeft(), windowTop(), kContentWidth, kContentHeight);
    platform::centreOnMainScreen(*this);
}

QLabel* Window1::label(const QString& name, QWidget* parent, const QRect& geometry, const QString& text)
{
    auto* created = new QLabel(parent);
    // The headings are the user's texts: shown as they stand, never as markup.
    created->setTextFormat(Qt::PlainText);
    created->setText(text);
    created->setObjectName(name);
    created->setGeometry(geometry);
    created->setFont(listFont());
    created->setTextInteractionFlags(Qt::NoTextInteraction);
    return created;
}

QFrame* Window1::separator(int number, QWidget* parent, const QRect& geometry)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("Separator%1").arg(number));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(geometry);
    separator_[size_t(number)] = line;
    return line;
}

AutoButton* Window1::journalButton(const QString& name, const QRect& geometry, const QString& picture,
                                   const QString& helpTag)
{
    AutoButton* button = AutoButton::create(content_, name, geometry, picture);
    button->setToolTip(helpTag);
    return button;
}

void Window1::_CreateControls0()
{
    tabPanel1_ = new QTabWidget(content_);
    tabPanel1_->setObjectName(QStringLiteral("TabPanel1"));
    tabPanel1_->setGeometry(170, 305, 556, 161);
    tabPanel1_->addTab(new QWidget, QStringLiteral("Journal"));
    tabPanel1_->setFont(listFont());

    // The journal's controls stand on the "Journal" tab, placed by window coordinates.
    journalFld_ = new QPlainTextEdit(content_);
    journalFld_->setObjectName(QStringLiteral("JournalFld"));
    journalFld_->setGeometry(228, 343, 469, 101);
    journalFld_->setFont(listFont());
    journalFld_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    journalFld_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    journalFld_->setTabChangesFocus(true);
    colour(*journalFld_, Qt::black, Qt::white);
    connect(journalFld_, &QPlainTextEdit::textChanged, this, [this] { JournalFld_TextChange(); });

    autoButton13_ = journalButton(QStringLiteral("AutoButton13"), {185, 342, 32, 36}, QStringLiteral("cal2.tiff"),
                                  QStringLiteral("Add date to journal"));
    autoButton14_ = journalButton(QStringLiteral("AutoButton14"), {182, 380, 39, 39}, QStringLiteral("printItem3.tif"),
                                  QStringLiteral("Print journal"));
    autoButton15_ = journalButton(QStringLiteral("AutoButton15"), {183, 415, 39, 33}, QStringLiteral("saveSource2.tiff"),
                                  QStringLiteral("Save journal"));
    autoButton13_->Action = [this] { AutoButton13_Action(); };
    autoButton14_->Action = [this] { AutoButton14_Action(); };
    autoButton15_->Action = [this] { AutoButton15_Action(); };

    versionCheckSocket1_ = new VersionCheckSocket(this);
    versionCheckSocket1_->setObjectName(QStringLiteral("VersionCheckSocket1"));

    listBox1_ = new platform::ListBox(DayTableColumns::kCount, content_);
    listBox1_->setObjectName(QStringLiteral("ListBox1"));
    listBox1_->setGeometry(0, 25, 746, 259);
    listBox1_->setFont(listFont());
    listBox1_->horizontalHeader()->setFont(listFont());
    // The heading row keeps its text whole and leaves room for sixteen days
    // under it without a scroll bar (1 + 17 + 16 x 15 + 1 = 259), as the
    // column widths take them to fit.
    listBox1_->horizontalHeader()->setFixedHeight(kHeadingHeight);
    listBox1_->setMultipleSelection(true);
    listBox1_->setHeading(DayTableColumns::kDate, QStringLiteral("Date"));
    listBox1_->setColumnWidths(QStringLiteral("82,72,72,72,72,72,72,72,72,72"));
    bindDayTable();

    // The averages row under the table; each label ends inside its column.
    const struct { int number; int left; int width; } averages[] = {
        {1, 114, 36}, {2, 178, 43}, {3, 253, 40}, {4, 330, 35}, {5, 395, 42}, {6, 472, 37},
    };
    for (const auto& average : averages) {
        QLabel* created = label(QStringLiteral("StaticText%1").arg(average.number), content_,
                                {average.left, 285, average.width, 20}, QStringLiteral("00.0"));
        created->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        colour(*created, Qt::black);
        staticText_[size_t(average.number)] = created;
    }

    canvas_[2] = new platform::Canvas(content_);
    canvas_[2]->setObjectName(QStringLiteral("Canvas2"));
    canvas_[2]->setGeometry(0, 0, 746, 26);
    canvas_[2]->setBackdrop(platform::Pictures::fromResources(QStringLiteral("blackBar.tiff")));

    const struct { int number; int left; } meals[] = {{13, 105}, {14, 249}, {15, 393}};
    for (const auto& meal : meals) {
        QLabel* created = label(QStringLiteral("StaticText%1").arg(meal.number), canvas_[2], {meal.left, 3, 100, 20},
                                QString());
        created->setFont(platform::font(QStringLiteral("Lucida Grande"), 12, true));
        created->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        colour(*created, Qt::white);
        staticText_[size_t(meal.number)] = created;
    }
    const int bandSeparators[] = {74, 218, 362, 506, 578, 650};
    for (int i = 0; i < 6; ++i)
        separator(9 + i, canvas_[2], {bandSeparators[i], 0, 16, 26});

    staticText_[16] = label(QStringLiteral("StaticText16"), content_, {666, 285, 61, 20}, QStringLiteral("000"));
    staticText_[16]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    colour(*staticText_[16], QColor(0, 75, 127));

    staticText_[20] = label(QStringLiteral("StaticText20"), content_, {650, 3, 100, 20}, QString());
    staticText_[20]->setFont(platform::font(QStringLiteral("Lucida Grande"), 12, true));
    staticText_[20]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    colour(*staticText_[20], Qt::white);
    staticText_[20]->setToolTip(QStringLiteral("Show Contacts and Medication"));

    staticText_[22] = label(QStringLiteral("StaticText22"), content_, {614, 285, 39, 20}, QStringLiteral("00.0"));
    staticText_[22]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    colour(*staticText_[22], QColor(148, 9, 16));
    staticText_[23] = label(QStringLiteral("StaticText23"), content_, {545, 285, 36, 20}, QStringLiteral("00.0"));
    staticText_[23]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    colour(*staticText_[23], Qt::black);

    for (int k = 0; k < 3; ++k) {
        auto* light = new platform::Canvas(content_);
        light->setObjectName(QStringLiteral("Canvas%1").arg(4 + k));
        light->setGeometry(86 + 72 * k, 289, 15, 15);
        canvas_[size_t(4 + k)] = light;
    }
}

void Window1::_CreateControls1()
{
    for (int k = 3; k < 8; ++k) {
        auto* light = new platform::Canvas(content_);
        light->setObjectName(QStringLiteral("Canvas%1").arg(4 + k));
        light->setGeometry(86 + 72 * k, 289, 15, 15);
        canvas_[size_t(4 + k)] = light;
    }
    const int averageSeparators[] = {150, 222, 294, 366, 438, 510, 582, 654};
    for (int i = 0; i < 8; ++i)
        separator(1 + i, content_, {averageSeparators[i], i == 5 ? 290 : 289, 8, 11});

    pushButton1_ = new QPushButton(QStringLiteral("Details"), content_);
    pushButton1_->setObjectName(QStringLiteral("PushButton1"));
    pushButton1_->setGeometry(514, -149, 80, 20);
    pushButton1_->setEnabled(false);
    connect(pushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });

    calendarControl1_ = new platform::MonthCalendar(content_);
    calendarControl1_->setObjectName(QStringLiteral("CalendarControl1"));
    calendarControl1_->setGeometry(19, 323, 135, 143);
    calendarControl1_->onDayDoubleClicked = [this](QDate) { CalendarControl1_DayDoubleClicked(); };

    toolbar11_ = new Toolbar1(this);
    toolbar11_->setObjectName(QStringLiteral("Toolbar11"));
    addToolBar(Qt::TopToolBarArea, toolbar11_);
    toolbar11_->onAction = [this](QAction& item) { Toolbar11_Action(item); };

    timer1_ = new platform::Timer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setPeriod(50);
    timer1_->setMode(0);
    timer1_->onAction = [this] { Timer1_Action(); };

    auto bevel = [this](const QString& name, const QString& caption, int left) {
        auto* button = new QPushButton(caption, content_);
        button->setObjectName(name);
        button->setGeometry(left, 289, 30, 22);
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    bevelButton1_ = bevel(QStringLiteral("BevelButton1"), QStringLiteral("+"), 6);
    bevelButton2_ = bevel(QStringLiteral("BevelButton2"), QStringLiteral("-"), 32);
    connect(bevelButton1_, &QPushButton::clicked, this, [this] { BevelButton1_Action(); });
    connect(bevelButton2_, &QPushButton::clicked, this, [this] { BevelButton2_Action(); });

    // The journal's controls stand above the tab panel they belong to.
    journalFld_->raise();
    autoButton13_->raise();
    autoButton14_->raise();
    autoButton15_->raise();
}

int Window1::windowLeft() const { return geometry().x(); }
int Window1::windowTop() const { return geometry().y(); }
int Window1::windowWidth() const { return content_->width(); }
int Window1::windowHeight() const { return content_->height(); }

void Window1::setContentGeometry(int left, int top, int width, int height)
{
    // The toolbar and menu bar stand above the content; the frame keeps them.
    const int chromeWidth = geometry().width() - content_->width();
    const int chromeHeight = geometry().height() - content_->height();
    width = std::clamp(width, kContentWidth, kContentWidth);
    height = std::clamp(height, kContentHeight, kMaximumHeight);
    // The limits go on the window itself, so the window manager sees a fixed
    // width and offers no way to widen or maximise it sideways.
    setMinimumWidth(kContentWidth + chromeWidth);
    setMaximumSize(kContentWidth + chromeWidth, kMaximumHeight + chromeHeight);
    setGeometry(left, top, width + chromeWidth, height + chromeHeight);
    // A hidden window lays out its content only when shown; do it now, so the
    // size just set reads back at once (the open handler restores the frame
    // while the window is still hidden).
    if (QLayout* frameLayout = layout()) {
        frameLayout->invalidate();
        frameLayout->activate();
    }
}

void Window1::setWindowLeft(int left) { setContentGeometry(left, windowTop(), windowWidth(), windowHeight()); }
void Window1::setWindowTop(int top) { setContentGeometry(windowLeft(), top, windowWidth(), windowHeight()); }
void Window1::setWindowWidth(int width) { setContentGeometry(windowLeft(), windowTop(), width, windowHeight()); }
void Window1::setWindowHeight(int height) { setContentGeometry(windowLeft(), windowTop(), windowWidth(), height); }

QRect Window1::placeOnScreen() const
{
    // A maximised window's place is the one it returns to. Its content keeps
    // its width, whatever width a window system maximises the frame to.
    const QRect normal = normalGeometry();
    return {normal.left(), normal.top(), content_->width(), normal.height() - (height() - content_->height())};
}

QRect Window1::reachablePlace(const QRect& saved) const
{
    const QRect place(std::max(saved.left(), kLowestLeft), std::max(saved.top(), kLowestTop), kContentWidth,
                      std::clamp(saved.height(), kContentHeight, kMaximumHeight));
    const QSize chrome = size() - content_->size();
    const auto frameOf = [&chrome](const QRect& inner, const QMargins& frame) {
        return QRect(inner.topLeft(), inner.size() + chrome).marginsAdded(frame);
    };
    const QMargins measured = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect frame = frameOf(place, measured);
    const std::optional<QRect> screenArea = platform::areaHoldingTitleBar(
        QRect(frame.left(), frame.top(), frame.width(), std::max(measured.top(), 1)));
    const std::optional<QRect> area = screenArea ? screenArea : platform::mainScreenArea();
    if (!area)
        return place;
    // The part of the screen the window may take under the open handler's limits.
    const auto roomFor = [&area](const QMargins& frame) {
        QRect room = *area;
        room.setLeft(std::max(room.left(), kLowestLeft - frame.left()));
        room.setTop(std::max(room.top(), kLowestTop - frame.top()));
        return room;
    };
    const QRect room = roomFor(measured);
    if (screenArea && frame.width() <= room.width() && frame.height() <= room.height())
        return place;
    // Out of reach or too large: into the screen's room, at the saved size
    // where that fits.
    const QMargins margins = measured.isNull() ? kUsualFrame : measured;
    const QSize smallest = QSize(kContentWidth, kContentHeight) + chrome
        + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QRect fitted = platform::fittedInto(frameOf(place, margins), roomFor(margins), smallest).marginsRemoved(margins);
    return {fitted.topLeft(), fitted.size() - chrome};
}

void Window1::keepWithinReach()
{
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const QRect place(windowLeft(), windowTop(), windowWidth(), windowHeight());
    const QRect reachable = reachablePlace(place);
    if (reachable != place)
        setContentGeometry(reachable.left(), reachable.top(), reachable.width(), reachable.height());
}

bool Window1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content_ && event->type() == QEvent::Resize)
        contentResized();
    return QMainWindow::eventFilter(watched, event);
}

void Window1::contentResized()
{
    // Only the tab panel and the journal follow the window's bottom edge.
    const int grown = content_->height() - kContentHeight;
    tabPanel1_->resize(556, 161 + grown);
    journalFld_->resize(469, 101 + grown);
}

void Window1::Event_Open()
{
    getWindowData();
    getHeadings();
    getData();
    getLogs();
    doSortColumns();
    // A build that names no site of its maker has no version file to ask for.
    if (Site::isKnown())
        VersionCheck::doVersionCheckOnceShown(Site::versionFile());
    doColWidth();
    // The top at 50 or more and the left at 0 or more, and where a screen
    // shows the title bar. The window manager's frame is known only once the
    // window is on the screen: the place is judged again then, unless the
    // window has moved since.
    keepWithinReach();
    platform::whenOnScreen(*this, [this, opened = placeOnScreen()] {
        if (placeOnScreen() == opened)
            keepWithinReach();
    });
}

void Window1::Timer1_Action()
{
    for (int number = 4; number <= 11; ++number)
        Canvas(number).setVisible(Globals::gShowIndicators);
    refreshAverageLights();
    update();
    listBox1_->viewport()->update();
    Window1::instance().setVisible(true);
}

void Window1::setQuitting(Quitting quitting)
{
    quitting_ = std::move(quitting);
}

// Closing the main window quits; when a file could not be saved, the person
// may choose to stay, and the window stays with everything it holds.
void Window1::closeEvent(QCloseEvent* event)
{
    if (!isClosed() && quitting_.readyToQuit && !quitting_.readyToQuit()) {
        event->ignore();
        return;
    }
    closing(event);
}

void Window1::Event_Close()
{
    saveData();
    saveLogs();
    saveWindowData();
    if (quitting_.quit)
        quitting_.quit();
}
