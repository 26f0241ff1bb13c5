/*
 * Declares the information window, a QWidget that also derives from platform::SingleWindow and
 * hands every close event to its closing. The constructor builds all the controls, and the
 * accessors dereference the pointer fields, so they hold only for a constructed window. The public
 * handlers are what the controls' signals and callbacks call, and the file methods move the two
 * lists to and from disk.
 */
#pragma once

#include "platform/ListBox.h"
#include "platform/SingleWindow.h"
#include "platform/TabPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

class AutoButton;

// The support team's contacts and the medication schedule, each kept in its
// file of the data folder: read when the window opens, written when it
// closes, however it closes. From here the person starts an e-mail to a
// contact and prints the schedule.
class InfoWindow : public QWidget, public platform::SingleWindow<InfoWindow> {
    Q_OBJECT
public:
    InfoWindow();

    // While true, the contact fields' text changes copy nothing into the list.
    bool ignoreIt = false;

    // The controls, by their names.
    platform::TabPanel& TabPanel1() { return *tabPanel1_; }
    platform::ListBox& ListBox1() { return *listBox1_; }
    // EditField4 holds the email and EditField5 the address; their labels are StaticText5 and
    // StaticText4.
    QLineEdit& EditField2() { return *editField2_; }
    QLineEdit& EditField3() { return *editField3_; }
    QLineEdit& EditField4() { return *editField4_; }
    QPlainTextEdit& EditField5() { return *editField5_; }
    QLabel& StaticText2() { return *staticText2_; }
    QLabel& StaticText3() { return *staticText3_; }
    QLabel& StaticText4() { return *staticText4_; }
    QLabel& StaticText5() { return *staticText5_; }
    AutoButton& AutoButton1() { return *autoButton1_; }
    AutoButton& AutoButton2() { return *autoButton2_; }
    AutoButton& AutoButton3() { return *autoButton3_; }
    AutoButton& AutoButton4() { return *autoButton4_; }
    platform::ListBox& ListBox2() { return *listBox2_; }
    AutoButton& Canvas1() { return *canvas1_; }
    AutoButton& Canvas2() { return *canvas2_; }
    QPushButton& PushButton1() { return *pushButton1_; }

    // Each handler is named after a control and its event and runs when the wiring in
    // _CreateControls1 calls it; the two Open handlers run once, during construction.
    void ListBox1_Open();
    void ListBox1_Change();
    void EditField2_TextChange();
    void EditField3_TextChange();
    void EditField4_TextChange();
    void EditField5_TextChange();
    void AutoButton1_Action();
    void AutoButton2_Action();
    void Canvas2_Action();
    void ListBox2_Open();
    void ListBox2_Change();
    // Returns true when the key moved the cell editor or kept it in place, and false to leave the
    // key to the list.
    bool ListBox2_CellKeyDown(int row, int column, QChar key);
    void AutoButton3_Action();
    void AutoButton4_Action();
    void Canvas1_Action();
    void PushButton1_Action();
    // Event_Open reads both files into the lists, and Event_Close writes both lists back.
    void Event_Open();
    void Event_Close();

    // The two files (core/ContactsAndMedicationFiles.h).
    void getContacts();
    void getMeds();
    void saveContacts();
    void saveMeds();

protected:
    // Every close, OK's included, passes through here to SingleWindow's closing.
    void closeEvent(QCloseEvent* event) override { closing(event); }
    // Return and Enter press OK.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    QLabel* label(const QString& name, const QRect& geometry, const QString& text);
    QLineEdit* field(const QString& name, const QRect& geometry);
    platform::ListBox* list(const QString& name, int columns, const QRect& geometry);
    void setContactFieldsEnabled(bool enabled);
    void setContactFields(const QString& name, const QString& phone, const QString& email, const QString& address);
    void emptyContactFieldsUnguarded();
    void setContactCell(int column, const QString& text);

    // Null until the constructor's CreateControls sets them.
    platform::TabPanel* tabPanel1_ = nullptr;
    platform::ListBox* listBox1_ = nullptr;
    QLineEdit* editField2_ = nullptr;
    QLineEdit* editField3_ = nullptr;
    QLineEdit* editField4_ = nullptr;
    QPlainTextEdit* editField5_ = nullptr;
    QLabel* staticText2_ = nullptr;
    QLabel* staticText3_ = nullptr;
    QLabel* staticText4_ = nullptr;
    QLabel* staticText5_ = nullptr;
    AutoButton* autoButton1_ = nullptr;
    AutoButton* autoButton2_ = nullptr;
    AutoButton* autoButton3_ = nullptr;
    AutoButton* autoButton4_ = nullptr;
    platform::ListBox* listBox2_ = nullptr;
    AutoButton* canvas1_ = nullptr;
    AutoButton* canvas2_ = nullptr;
    QPushButton* pushButton1_ = nullptr;
};
