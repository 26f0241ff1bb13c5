#include "graphwindow/GrafThingWindow.h"

#include "chart/GTGraph.h"
#include "chart/PainterContext.h"
#include "core/HeadingsFile.h"
#include "mainwindow/AutoButton.h"
#include "platform/Fonts.h"
#include "platform/MenuCommands.h"
#include "platform/Picture.h"
#include "shell/MenuBar1.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QResizeEvent>

namespace {
const QSize kLayoutSize(716, 431);
const QRect kCanvas1(20, 14, 499, 397);
const QRect kGroupBox3(531, 22, 165, 212);
const int kBoxWidth = kGroupBox3.right() - 561 - 5;

QFont systemFont(int size = 0)
{
    return platform::font(QStringLiteral("System"), size);
}

// Rows of the period table, from "Daily Averages" down: box, caption, top,
// width; swatch and its top.
struct PeriodRow {
    int box;
    const char* caption;
    int top;
    int width;
    int swatch;
    int swatchTop;
};
constexpr PeriodRow kPeriodRows[] = {
    {13, "Daily Averages", 47, 122, 1, 52},   {12, "Before Breakfast", 69, 122, 2, 74},
    {11, "After Breakfast", 91, 122, 3, 96},  {10, "Before Lunch", 114, 122, 4, 119},
    {9, "After Lunch", 136, 122, 5, 141},     {8, "Before Supper", 159, 122, 6, 164},
    {7, "After Supper", 181, 125, 7, 186},    {6, "Bedtime", 204, 122, 8, 209},
};
} // namespace

GrafThingWindow::GrafThingWindow()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

GrafThingWindow::~GrafThingWindow() = default;

QColor GrafThingWindow::seriesColor(int series)
{
    static const QColor colors[] = {
        {255, 0, 0}, {0, 128, 0}, {128, 0, 255}, {255, 128, 0}, {0, 128, 255},
        {255, 0, 255}, {0, 64, 128}, {0, 128, 128}, {0, 0, 0},
    };
    return colors[series - 1];
}

void GrafThingWindow::Layout()
{
    setObjectName(QStringLiteral("GrafThingWindow"));
    setWindowTitle(QStringLiteral("Graph"));
    // A movable modal window: the main window waits while it shows.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinMaxButtonsHint);
    setWindowModality(Qt::ApplicationModal);
    resize(kLayoutSize);
    setMinimumSize(kLayoutSize);
    setMaximumSize(32000, 32000);
}

void GrafThingWindow::CreateControls()
{
    _CreateControls0();
    bindControls();
}

void GrafThingWindow::_CreateControls0()
{
    canvas1_ = new platform::Canvas(this);
    canvas1_->setObjectName(QStringLiteral("Canvas1"));
    canvas1_->setGeometry(kCanvas1);
    canvas1_->setAutoFillBackground(true);

    staticText7_ = new QLabel(QStringLiteral("Check Test Periods above to display in graph."), this);
    staticText7_->setObjectName(QStringLiteral("StaticText7"));
    staticText7_->setGeometry(546, 242, 140, 28);
    staticText7_->setWordWrap(true);
    staticText7_->setFont(platform::font(QStringLiteral("Lucida Grande"), 10));
    staticText7_->setStyleSheet(QStringLiteral("color: black"));

    // These two pictures are kept with their white left out (transparency
    // on) from their first reading, which the buttons then show.
    for (const QString picture : {QStringLiteral("bathroomscale3.tif"), QStringLiteral("printer4.tiff")})
        platform::Pictures::fromResources(picture, true);
    canvas3_ = AutoButton::create(this, QStringLiteral("Canvas3"), {601, 278, 30, 32}, QStringLiteral("bathroomscale3.tif"));
    canvas3_->setToolTip(QStringLiteral("Graph weight"));
    canvas2_ = AutoButton::create(this, QStringLiteral("Canvas2"), {592, 334, 45, 35}, QStringLiteral("printer4.tiff"));
    canvas2_->setToolTip(QStringLiteral("Print graph"));

    pushButton2_ = new QPushButton(QStringLiteral("OK"), this);
    pushButton2_->setObjectName(QStringLiteral("PushButton2"));
    pushButton2_->setGeometry(574, 375, 80, 20);
    pushButton2_->setFont(systemFont());
    pushButton2_->setAutoDefault(false);
    pushButton2_->setDefault(false);

    staticText8_ = new QLabel(QStringLiteral("Weight"), this);
    staticText8_->setObjectName(QStringLiteral("StaticText8"));
    staticText8_->setGeometry(567, 309, 100, 20);
    staticText8_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    staticText8_->setFont(systemFont(11));
    staticText8_->setStyleSheet(QStringLiteral("color: black"));

    groupBox3_ = new QGroupBox(QStringLiteral("Test Periods"), this);
    groupBox3_->setObjectName(QStringLiteral("GroupBox3"));
    groupBox3_->setGeometry(kGroupBox3);
    groupBox3_->setFont(systemFont());

    // The boxes and swatches stand inside the group, placed by window
    // coordinates. The boxes reach to the group's inner edge in the size the
    // main window shows the headings at, so "Before Breakfast" shows whole
    // in the desktop's wider face.
    const QPoint inside = kGroupBox3.topLeft();
    for (const PeriodRow& row : kPeriodRows) {
        auto* box = new QCheckBox(QString::fromUtf8(row.caption), groupBox3_);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(row.box));
        box->setGeometry(QRect(561, row.top, std::max(row.width, kBoxWidth), 20).translated(-inside));
        box->setFont(systemFont(12));
        box->setChecked(row.box == 13);
        checkBox_[size_t(row.box)] = box;
    }
    // Swatches are created from the bottom row up.
    for (int i = 7; i >= 0; --i) {
        const PeriodRow& row = kPeriodRows[i];
        auto* swatch = new QFrame(groupBox3_);
        swatch->setObjectName(QStringLiteral("Rectangle%1").arg(row.swatch));
        swatch->setGeometry(QRect(543, row.swatchTop, 11, 10).translated(-inside));
        const QColor color = seriesColor(i + 1);
        swatch->setStyleSheet(QStringLiteral("QFrame { background-color: rgb(%1, %2, %3); border: 1px solid black; }")
                                  .arg(color.red())
                                  .arg(color.green())
                                  .arg(color.blue()));
        rectangle_[size_t(row.swatch)] = swatch;
    }
}

// Handlers are attached once the layout's values are in place, so the
// layout's check of "Daily Averages" raises nothing. A box acts on the
// user's click, not on a change made by code.
void GrafThingWindow::bindControls()
{
    canvas1_->onPaint = [this](QPainter& painter) { Canvas1_Paint(painter); };
    canvas3_->Action = [this] { Canvas3_Action(); };
    canvas2_->Action = [this] { Canvas2_Action(); };
    connect(pushButton2_, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(checkBox_[13], &QCheckBox::clicked, this, [this] { CheckBox13_Action(); });
    connect(checkBox_[12], &QCheckBox::clicked, this, [this] { CheckBox12_Action(); });
    connect(checkBox_[11], &QCheckBox::clicked, this, [this] { CheckBox11_Action(); });
    connect(checkBox_[10], &QCheckBox::clicked, this, [this] { CheckBox10_Action(); });
    connect(checkBox_[9], &QCheckBox::clicked, this, [this] { CheckBox9_Action(); });
    connect(checkBox_[8], &QCheckBox::clicked, this, [this] { CheckBox8_Action(); });
    connect(checkBox_[7], &QCheckBox::clicked, this, [this] { CheckBox7_Action(); });
    connect(checkBox_[6], &QCheckBox::clicked, this, [this] { CheckBox6_Action(); });
}

void GrafThingWindow::AddMenuHandlers()
{
    platform::menuCommands().addWindowHandler(this, QStringLiteral("filePrint"), [this] { return filePrint_Action(); });
    // The menus stand in the main window, which this modal window shuts
    // off; the print item's shortcut is given to this window as well.
    if (QAction* print = MenuBar1::instance().item(QStringLiteral("filePrint")))
        addAction(print);
}

void GrafThingWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The canvas follows every edge; the controls on the right keep their
    // distance to the right edge, OK to the bottom-right corner.
    const int dx = width() - kLayoutSize.width();
    const int dy = height() - kLayoutSize.height();
    canvas1_->setGeometry(kCanvas1.adjusted(0, 0, dx, dy));
    staticText7_->move(546 + dx, 242);
    canvas3_->move(601 + dx, 278);
    canvas2_->move(592 + dx, 334);
    pushButton2_->move(574 + dx, 375 + dy);
    staticText8_->move(567 + dx, 309);
    groupBox3_->move(kGroupBox3.left() + dx, kGroupBox3.top());
}

void GrafThingWindow::Event_Open()
{
    setLineDefault();
    getheadings();
}

void GrafThingWindow::Canvas1_Paint(QPainter& painter)
{
    // The finished chart is drawn off screen at the canvas's size, then put
    // on the canvas in one step; painting never builds.
    if (!grafThing1)
        return;
    QImage picture(canvas1_->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        chart::PainterContext g(picture);
        grafThing1->Draw(g);
    }
    painter.drawImage(0, 0, picture);
}

void GrafThingWindow::periodBoxClicked()
{
    graphWeight = false;
    setLineDefault();
    canvas1_->update();
}

void GrafThingWindow::CheckBox13_Action() { periodBoxClicked(); }
void GrafThingWindow::CheckBox12_Action() { periodBoxClicked(); }
void GrafThingWindow::CheckBox11_Action() { periodBoxClicked(); }
void GrafThingWindow::CheckBox10_Action() { periodBoxClicked(); }
void GrafThingWindow::CheckBox9_Action() { periodBoxClicked(); }
void GrafThingWindow::CheckBox8_Action() { periodBoxClicked(); }
void GrafThingWindow::CheckBox7_Action() { periodBoxClicked(); }
void GrafThingWindow::CheckBox6_Action() { periodBoxClicked(); }

void GrafThingWindow::Canvas3_Action()
{
    for (int box = 6; box <= 13; ++box)
        checkBox_[size_t(box)]->setChecked(false);
    graphWeight = true;
    setLineDefault();
}

void GrafThingWindow::PushButton2_Action()
{
    close();
}

QString GrafThingWindow::caption(int box) const
{
    return checkBox_[size_t(box)]->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
}

void GrafThingWindow::getheadings()
{
    const std::optional<QStringList> lines = HeadingsFile::read();
    if (!lines)
        return;
    // Each box takes a test period's heading and its meal label; a short
    // file relabels only the boxes whose lines it holds.
    const auto relabel = [&](int box, int headingLine, int mealLine) {
        if (lines->size() < std::max(headingLine, mealLine))
            return;
        QString caption = lines->at(headingLine - 1);
        if (mealLine > 0)
            caption += u' ' + lines->at(mealLine - 1);
        checkBox_[size_t(box)]->setText(caption.replace(u'&', QStringLiteral("&&")));
    };
    checkBox_[13]->setText(QStringLiteral("Daily Averages"));
    relabel(12, 5, 1);
    relabel(11, 6, 1);
    relabel(10, 7, 2);
    relabel(9, 8, 2);
    relabel(8, 9, 3);
    relabel(7, 10, 3);
    relabel(6, 11, 0);
}
