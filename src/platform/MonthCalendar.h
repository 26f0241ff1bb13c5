#pragma once

#include <QDate>
#include <QRect>
#include <QWidget>

#include <functional>

namespace platform {

// A compact month calendar: a title with month and year arrows, the weekday
// initials in the locale's order and six weeks of days. It always holds one
// selected date (today at start) and always shows that date's month.
class MonthCalendar : public QWidget {
    Q_OBJECT
public:
    explicit MonthCalendar(QWidget* parent = nullptr);

    QDate selectedDate() const { return selected_; }
    // An invalid date is ignored; years run from 1 to 9999.
    void setSelectedDate(QDate date);

    // A day was double-clicked; it is the selected date by then.
    std::function<void(QDate day)> onDayDoubleClicked;
    std::function<void(QDate day)> onSelectionChanged;

    // Where things stand, for painting, clicking and tests.
    QRect dayRect(QDate day) const;
    QDate dayAt(QPoint point) const;
    enum Arrow { PreviousYear, PreviousMonth, NextMonth, NextYear };
    QRect arrowRect(Arrow arrow) const;
    // The first day of the six weeks shown.
    QDate firstShownDay() const;

    QSize sizeHint() const override { return {135, 143}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect titleRect() const;
    QRect weekdayRect(int column) const;
    int cellWidth() const;
    int cellHeight() const;
    int gridTop() const;
    void step(Arrow arrow);
    // The day a left click lands on; a click on an arrow steps instead and
    // lands on no day.
    QDate dayClicked(QMouseEvent* event);
    void paintTitle(QPainter& painter);
    void paintWeekdays(QPainter& painter);
    void paintDays(QPainter& painter);

    QDate selected_;
};

} // namespace platform
