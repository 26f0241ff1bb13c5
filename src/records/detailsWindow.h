#pragma once

#include "core/DayDetailsFile.h"
#include "platform/Drawer.h"
#include "platform/ListBox.h"
#include "platform/SingleWindow.h"

#include <QDate>
#include <QLabel>
#include <QPlainTextEdit>

#include <optional>

class AutoButton;

// The day details drawer beside the day table: the medication taken on the
// day of the table's current row, its exercise and its food. It keeps
// nothing between openings; the main window has it load the current day
// and save the day it shows (see Window1_Drawers.cpp).
//
// While it shows no day (its label says "Date") its list, areas and buttons
// take no input, so nothing typed is dropped or written into another day's
// file. A day whose file could not be read starts empty and takes input,
// which is kept beside that file.
class detailsWindow : public platform::Drawer, public platform::SingleWindow<detailsWindow> {
    Q_OBJECT
public:
    detailsWindow();

    platform::ListBox& ListBox1() { return *listBox1_; }
    QPlainTextEdit& EditField2() { return *editField2_; }
    QPlainTextEdit& EditField1() { return *editField1_; }
    AutoButton& Canvas1() { return *canvas1_; }
    AutoButton& Canvas11() { return *canvas11_; }
    QLabel& StaticText1() { return *staticText1_; }
    QLabel& StaticText2() { return *staticText2_; }
    QLabel& StaticText3() { return *staticText3_; }
    QLabel& StaticText4() { return *staticText4_; }
    AutoButton& Canvas12() { return *canvas12_; }

    void ListBox1_Change();
    bool ListBox1_CellKeyDown(int row, int column, QChar key);
    void Canvas1_Action();
    void Canvas11_Action();
    void StaticText3_Open();
    void Canvas12_Action();
    void Event_Open();
    void Event_Close();

    // Writes the day the date label names; loads the day table's current day.
    void saveDetails();
    void getDetails();
    // The date label names this day from now on.
    void showDate(QDate date);
    // Whether the drawer shows a day it can keep.
    bool takesInput() const;

protected:
    void closeEvent(QCloseEvent* event) override { closing(event); }
    void followEdges(QSize grown) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    QLabel* label(const QString& name, const QRect& geometry, const QString& text, bool bold);
    QPlainTextEdit* textArea(const QString& name, const QRect& geometry);
    static std::optional<QDate> currentRowDate();
    DayDetailsFile::DayDetails shownDetails() const;
    void showDetails(const DayDetailsFile::DayDetails& details);
    void enableInput();

    platform::ListBox* listBox1_ = nullptr;
    QPlainTextEdit* editField2_ = nullptr;
    QPlainTextEdit* editField1_ = nullptr;
    AutoButton* canvas1_ = nullptr;
    AutoButton* canvas11_ = nullptr;
    QLabel* staticText1_ = nullptr;
    QLabel* staticText2_ = nullptr;
    QLabel* staticText3_ = nullptr;
    QLabel* staticText4_ = nullptr;
    AutoButton* canvas12_ = nullptr;

    // The shown day's file exists but could not be read, and nothing of the
    // day is kept beside it yet: the day is saved only once it holds something.
    bool dayUnreadable_ = false;
};
