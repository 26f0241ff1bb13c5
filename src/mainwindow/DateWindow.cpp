/*
 * A modal date picker that opens on the date in the main window's current day-table row and, on
 * OK, writes the chosen date back into that row and re-sorts the table. Construction lays out the
 * window, creates the controls, then preselects the date, so the calendar exists before it is set.
 */
#include "mainwindow/DateWindow.h"

#include "core/DayTableColumns.h"
#include "mainwindow/Window1.h"
#include "platform/Dates.h"
#include "platform/Fonts.h"
#include "platform/Picture.h"

DateWindow::DateWindow()
{
    Layout();
    CreateControls();
    CalendarControl1_Open();
}

void DateWindow::Layout()
{
    setObjectName(QStringLiteral("DateWindow"));
    // Without a main window the dialog stays unparented.
    if (Window1::hasInstance())
        setParent(&Window1::instance(), Qt::Dialog);
    // A sheet: the main window waits while its day is re-dated.
    setWindowModality(Qt::WindowModal);
    setWindowTitle(QStringLiteral("Untitled"));
    setFixedSize(289, 186);
}

void DateWindow::CreateControls()
{
    calendarControl1_ = new platform::MonthCalendar(this);
    calendarControl1_->setObjectName(QStringLiteral("CalendarControl1"));
    calendarControl1_->setGeometry(20, 30, 135, 143);

    pushButton1_ = new QPushButton(QStringLiteral("OK"), this);
    pushButton1_->setObjectName(QStringLiteral("PushButton1"));
    pushButton1_->setGeometry(182, 110, 80, 20);
    pushButton1_->setFont(platform::font(QStringLiteral("Lucida Grande"), 12));
    // OK is the default button and Cancel is not auto-default, so Return confirms.
    pushButton1_->setDefault(true);
    pushButton1_->setAutoDefault(true);
    connect(pushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });

    canvas1_ = new platform::Canvas(this);
    canvas1_->setObjectName(QStringLiteral("Canvas1"));
    canvas1_->setGeometry(191, 36, 62, 65);
    canvas1_->setBackdrop(platform::Pictures::fromResources(QStringLiteral("QBKiconMed3.tif")));

    pushButton2_ = new QPushButton(QStringLiteral("Cancel"), this);
    pushButton2_->setObjectName(QStringLiteral("PushButton2"));
    pushButton2_->setGeometry(182, 141, 80, 20);
    pushButton2_->setFont(platform::font(QStringLiteral("Lucida Grande"), 12));
    pushButton2_->setAutoDefault(false);
    connect(pushButton2_, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
}

void DateWindow::CalendarControl1_Open()
{
    if (!Window1::hasInstance())
        return;
    platform::ListBox& list = Window1::instance().ListBox1();
    // No current row (-1) or a date cell that does not parse leaves the calendar on its own
    // default date.
    const int row = list.listIndex();
    if (row < 0)
        return;
    if (const std::optional<QDate> date = platform::parseDate(list.cell(row, DayTableColumns::kDate)))
        calendarControl1_->setSelectedDate(*date);
}

void DateWindow::PushButton1_Action()
{
    // With no current row there is no date cell to write.
    if (Window1::hasInstance()) {
        Window1& window = Window1::instance();
        const int row = window.ListBox1().listIndex();
        if (row >= 0) {
            // The date column changed, so the rows are sorted again to keep the table's order.
            window.ListBox1().setCell(row, DayTableColumns::kDate, platform::shortDate(calendarControl1_->selectedDate()));
            window.doSortColumns();
        }
    }
    // The window closes whether or not a row was written.
    close();
}

void DateWindow::PushButton2_Action()
{
    // Nothing is written; the row keeps its old date.
    close();
}
