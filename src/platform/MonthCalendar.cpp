/*
 * Draws and drives a month calendar widget: a shaded title with month name, year and four arrows,
 * a row of weekday names in the locale's week order, and a grid of 42 days starting on the week
 * that holds the selected month's first day. Every geometry helper is derived from the widget's
 * current size, so painting and hit-testing agree on where each day and arrow lies. Clicks, arrows
 * and keys all end in setSelectedDate, which clamps to years 1 through 9999, repaints, and calls
 * onSelectionChanged only on a real change.
 */
#include "platform/MonthCalendar.h"

#include "platform/Fonts.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace platform {

namespace {
// Pixel sizes of the border, title strip, weekday row and each arrow; the day grid takes whatever
// height is left.
const int kFrame = 1;
const int kTitleHeight = 20;
const int kWeekdayHeight = 14;
const int kArrowWidth = 14;
const QDate kFirstDate(1, 1, 1);
const QDate kLastDate(9999, 12, 31);

QDate clamped(QDate date)
{
    // QDate orders by day, so a date outside years 1 to 9999 becomes the nearer end.
    return std::clamp(date, kFirstDate, kLastDate);
}

// The same day in another month, or that month's last day when it is shorter.
QDate movedByMonths(QDate date, int months)
{
    // January 31 plus one month gives month 2 and day min(31, 28 or 29); December 15 plus one
    // gives month 13, carried to January 15 of the next year.
    int year = date.year();
    int month = date.month() + months;
    while (month > 12) { month -= 12; ++year; }
    while (month < 1) { month += 12; --year; }
    // A move past year 1 or 9999 returns the date unchanged, so the arrows stop at the ends.
    if (year < 1 || year > 9999)
        return date;
    const QDate first(year, month, 1);
    return QDate(year, month, std::min(date.day(), first.daysInMonth()));
}
} // namespace

MonthCalendar::MonthCalendar(QWidget* parent)
    : QWidget(parent), selected_(QDate::currentDate())
{
    setFont(platform::font(QStringLiteral("Lucida Grande"), 10));
    // Keyboard steering works only once the calendar has been clicked.
    setFocusPolicy(Qt::ClickFocus);
    // paintEvent fills the whole widget white first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MonthCalendar::setSelectedDate(QDate date)
{
    // The equality check keeps a repeat from repainting or calling back.
    if (!date.isValid())
        return;
    date = clamped(date);
    if (date == selected_)
        return;
    selected_ = date;
    update();
    if (onSelectionChanged)
        onSelectionChanged(selected_);
}

// At the 135×143 size hint: cellWidth is (135−2)/7 = 19, gridTop is 1+20+14 = 35, cellHeight is
// (143−35−1)/6 = 17, and the grid's left edge is (135−133)/2 = 1.
int MonthCalendar::cellWidth() const { return (width() - 2 * kFrame) / 7; }
int MonthCalendar::gridTop() const { return kFrame + kTitleHeight + kWeekdayHeight; }
int MonthCalendar::cellHeight() const { return (height() - gridTop() - kFrame) / 6; }

QRect MonthCalendar::titleRect() const
{
    // The title lies between the arrow pairs: at width 135 it starts at x 29 and is 135−2−56 = 77
    // wide.
    return {kFrame + 2 * kArrowWidth, kFrame, width() - 2 * kFrame - 4 * kArrowWidth, kTitleHeight};
}

QRect MonthCalendar::arrowRect(Arrow arrow) const
{
    const int right = width() - kFrame;
    switch (arrow) {
    case PreviousYear: return {kFrame, kFrame, kArrowWidth, kTitleHeight};
    case PreviousMonth: return {kFrame + kArrowWidth, kFrame, kArrowWidth, kTitleHeight};
    case NextMonth: return {right - 2 * kArrowWidth, kFrame, kArrowWidth, kTitleHeight};
    case NextYear: return {right - kArrowWidth, kFrame, kArrowWidth, kTitleHeight};
    }
    return {};
}

// The grid is centred: the pixels that seven columns leave over go to the sides.
QRect MonthCalendar::weekdayRect(int column) const
{
    const int left = (width() - 7 * cellWidth()) / 2;
    return {left + column * cellWidth(), kFrame + kTitleHeight, cellWidth(), kWeekdayHeight};
}

QDate MonthCalendar::firstShownDay() const
{
    const QDate first(selected_.year(), selected_.month(), 1);
    // Qt numbers weekdays 1 (Monday) to 7 (Sunday). A month starting on Wednesday (3) with Monday
    // weeks gives (3−1+7)%7 = 2, so the grid starts two days earlier; with Sunday weeks (7) it
    // gives 3.
    const int firstWeekday = int(QLocale().firstDayOfWeek());
    const int offset = (first.dayOfWeek() - firstWeekday + 7) % 7;
    return first.addDays(-offset);
}

QRect MonthCalendar::dayRect(QDate day) const
{
    // Days outside the 42 shown get an empty rectangle.
    const qint64 index = firstShownDay().daysTo(day);
    if (index < 0 || index >= 42)
        return {};
    const int left = (width() - 7 * cellWidth()) / 2;
    return {left + int(index % 7) * cellWidth(), gridTop() + int(index / 7) * cellHeight(), cellWidth(), cellHeight()};
}

QDate MonthCalendar::dayAt(QPoint point) const
{
    // The same left edge as weekdayRect and dayRect, so clicks land on what was drawn.
    const int left = (width() - 7 * cellWidth()) / 2;
    // A widget too small to give cells any size hits no day, which also keeps the divisions below
    // from dividing by zero.
    if (point.x() < left || point.y() < gridTop() || cellWidth() <= 0 || cellHeight() <= 0)
        return {};
    const int column = (point.x() - left) / cellWidth();
    const int row = (point.y() - gridTop()) / cellHeight();
    // The leftover pixels right of or below the grid hit no day.
    if (column > 6 || row > 5)
        return {};
    const QDate day = firstShownDay().addDays(row * 7 + column);
    return day.isValid() && day >= kFirstDate && day <= kLastDate ? day : QDate();
}

void MonthCalendar::step(Arrow arrow)
{
    switch (arrow) {
    case PreviousYear: setSelectedDate(movedByMonths(selected_, -12)); break;
    case PreviousMonth: setSelectedDate(movedByMonths(selected_, -1)); break;
    case NextMonth: setSelectedDate(movedByMonths(selected_, 1)); break;
    case NextYear: setSelectedDate(movedByMonths(selected_, 12)); break;
    }
}

void MonthCalendar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    paintTitle(painter);
    paintWeekdays(painter);
    paintDays(painter);
}

void MonthCalendar::paintTitle(QPainter& painter)
{
    painter.fillRect(QRect(kFrame, kFrame, width() - 2 * kFrame, kTitleHeight), QColor(236, 240, 246));
    const QLocale locale;
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    QString title = locale.standaloneMonthName(selected_.month(), QLocale::LongFormat) + u' '
        + QString::number(selected_.year());
    // The long month name is used unless it is wider than the title's room.
    if (painter.fontMetrics().horizontalAdvance(title) > titleRect().width())
        title = locale.standaloneMonthName(selected_.month(), QLocale::ShortFormat) + u' '
            + QString::number(selected_.year());
    painter.setPen(Qt::black);
    painter.drawText(titleRect(), Qt::AlignCenter, title);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 90, 90));
    for (const Arrow arrow : {PreviousYear, PreviousMonth, NextMonth, NextYear}) {
        const QRectF area = arrowRect(arrow);
        const bool back = arrow == PreviousYear || arrow == PreviousMonth;
        const bool doubled = arrow == PreviousYear || arrow == NextYear;
        const double y = area.center().y();
        // Each triangle points 3.5 px ahead of its centre, with an 8 px tall base 3.5 px behind;
        // year arrows are two such triangles 5 px apart.
        const double tip = back ? -3.5 : 3.5;
        for (int copy = 0; copy < (doubled ? 2 : 1); ++copy) {
            const double x = area.center().x() + (doubled ? (copy == 0 ? -2.5 : 2.5) : 0);
            QPainterPath triangle;
            triangle.moveTo(x + tip, y);
            triangle.lineTo(x - tip, y - 4);
            triangle.lineTo(x - tip, y + 4);
            triangle.closeSubpath();
            painter.drawPath(triangle);
        }
    }
    painter.setBrush(Qt::NoBrush);
}

void MonthCalendar::paintWeekdays(QPainter& painter)
{
    const QLocale locale;
    painter.setFont(font());
    painter.setPen(QColor(90, 90, 90));
    const int firstWeekday = int(locale.firstDayOfWeek());
    for (int column = 0; column < 7; ++column) {
        // With Sunday (7) first, column 0 gives (6+0)%7+1 = 7 and column 1 gives 7%7+1 = 1,
        // Monday.
        const int weekday = (firstWeekday - 1 + column) % 7 + 1;
        painter.drawText(weekdayRect(column), Qt::AlignCenter, locale.standaloneDayName(weekday, QLocale::NarrowFormat));
    }
    painter.setPen(QColor(210, 210, 210));
    const int line = gridTop() - 1;
    painter.drawLine(kFrame + 3, line, width() - kFrame - 4, line);
}

void MonthCalendar::paintDays(QPainter& painter)
{
    painter.setFont(font());
    const QDate today = QDate::currentDate();
    const QDate first = firstShownDay();
    for (int index = 0; index < 42; ++index) {
        const QDate day = first.addDays(index);
        if (!day.isValid())
            continue;
        // Insetting keeps the highlights of neighbouring days from touching.
        const QRectF cell = QRectF(dayRect(day)).adjusted(1, 0.5, -1, -0.5);
        const bool inMonth = day.month() == selected_.month() && day.year() == selected_.year();
        // A selected today shows only the fill; today is outlined only when it is not selected.
        if (day == selected_) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(52, 120, 210));
            painter.drawRoundedRect(cell, 3, 3);
            painter.setBrush(Qt::NoBrush);
        } else if (day == today) {
            painter.setPen(QPen(QColor(52, 120, 210), 1));
            painter.drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        }
        // White on the fill, black inside the selected month, grey for the neighbouring months'
        // days.
        painter.setPen(day == selected_ ? QColor(Qt::white) : inMonth ? QColor(Qt::black) : QColor(175, 175, 175));
        painter.drawText(cell, Qt::AlignCenter, QString::number(day.day()));
    }
}

QDate MonthCalendar::dayClicked(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return {};
    const QPoint point = event->position().toPoint();
    for (const Arrow arrow : {PreviousYear, PreviousMonth, NextMonth, NextYear}) {
        // A click on an arrow steps here and returns no date, so the caller selects nothing more.
        if (arrowRect(arrow).contains(point)) {
            step(arrow);
            return {};
        }
    }
    return dayAt(point);
}

void MonthCalendar::mousePressEvent(QMouseEvent* event)
{
    // Clicking a neighbouring month's day selects it, which switches the month shown.
    const QDate day = dayClicked(event);
    if (day.isValid())
        setSelectedDate(day);
}

void MonthCalendar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A fast second click on an arrow steps again rather than adding a day.
    const QDate day = dayClicked(event);
    if (!day.isValid())
        return;
    setSelectedDate(day);
    // setSelectedDate has already run, so onSelectionChanged, when the day changed, fires before
    // this.
    if (onDayDoubleClicked)
        onDayDoubleClicked(day);
}

void MonthCalendar::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // Moving past the shown month shows the new one; past 9999-12-31 the clamp brings back the
    // same day, so nothing changes.
    case Qt::Key_Left: setSelectedDate(selected_.addDays(-1)); break;
    case Qt::Key_Right: setSelectedDate(selected_.addDays(1)); break;
    case Qt::Key_Up: setSelectedDate(selected_.addDays(-7)); break;
    case Qt::Key_Down: setSelectedDate(selected_.addDays(7)); break;
    case Qt::Key_PageUp: step(PreviousMonth); break;
    case Qt::Key_PageDown: step(NextMonth); break;
    // Keys not used here go on to QWidget's handling.
    default: QWidget::keyPressEvent(event); return;
    }
}

} // namespace platform
