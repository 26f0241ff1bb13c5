/*
 * Declares the date picker dialog, which holds its four controls through pointers set once by the
 * constructor and hands them out as references.
 */
#pragma once

#include "platform/Canvas.h"
#include "platform/MonthCalendar.h"
#include "platform/SingleWindow.h"

#include <QDialog>
#include <QPushButton>

// The date picker: re-dates the day table's current row.
class DateWindow : public QDialog, public platform::SingleWindow<DateWindow> {
    Q_OBJECT
public:
    DateWindow();

    // These dereference without a check; the pointers are filled by the constructor.
    platform::MonthCalendar& CalendarControl1() { return *calendarControl1_; }
    QPushButton& PushButton1() { return *pushButton1_; }
    platform::Canvas& Canvas1() { return *canvas1_; }
    QPushButton& PushButton2() { return *pushButton2_; }

    void CalendarControl1_Open();
    void PushButton1_Action();
    void PushButton2_Action();

    void Event_Open() {}
    void Event_Close() {}

    // Escape and the close box close the picker like Cancel.
    void reject() override { close(); }

protected:
    // reject and the close box both end here, so every way of closing goes through closing.
    void closeEvent(QCloseEvent* event) override { closing(event); }

private:
    void Layout();
    void CreateControls();

    platform::MonthCalendar* calendarControl1_ = nullptr;
    QPushButton* pushButton1_ = nullptr;
    platform::Canvas* canvas1_ = nullptr;
    QPushButton* pushButton2_ = nullptr;
};
