#pragma once

#include "platform/SingleWindow.h"
#include "platform/TabPanel.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

class AutoButton;

// The food, exercise and medication logs, one on each tab. Each area's text
// is its log text in Globals at every change; the logs file, which holds
// the main window's journal too, is read when the window opens and written
// when it closes. The date, print and save buttons act on the tab in front.
class logsWindow : public QWidget, public platform::SingleWindow<logsWindow> {
    Q_OBJECT
public:
    logsWindow();

    // The controls, by their names.
    platform::TabPanel& TabPanel1() { return *tabPanel1_; }
    QPlainTextEdit& MedicationFld() { return *medicationFld_; }
    QPlainTextEdit& FoodFld() { return *foodFld_; }
    QPlainTextEdit& ExerciseFld() { return *exerciseFld_; }
    QPushButton& PushButton1() { return *pushButton1_; }
    AutoButton& AutoButton1() { return *autoButton1_; }
    AutoButton& AutoButton2() { return *autoButton2_; }
    AutoButton& AutoButton3() { return *autoButton3_; }

    void MedicationFld_TextChange();
    void FoodFld_TextChange();
    void ExerciseFld_TextChange();
    void PushButton1_Action();
    void AutoButton1_Action();
    void AutoButton2_Action();
    void AutoButton3_Action();
    void Event_Open();
    void Event_Close();

    void getLogs();
    void saveLogs();
    // The journal's save and print, for a log (mainwindow/Window1_Journal.cpp).
    void saveToDisk(QPlainTextEdit& area, const QString& prompt);
    void printLog(QPlainTextEdit& area);

protected:
    void closeEvent(QCloseEvent* event) override { closing(event); }
    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    QPlainTextEdit* area(const QString& name, int tab);
    AutoButton* button(const QString& name, const QRect& geometry, const QString& picture, const QString& helpTag);
    // The area of the tab in front.
    QPlainTextEdit& currentArea();

    platform::TabPanel* tabPanel1_ = nullptr;
    QPlainTextEdit* medicationFld_ = nullptr;
    QPlainTextEdit* foodFld_ = nullptr;
    QPlainTextEdit* exerciseFld_ = nullptr;
    QPushButton* pushButton1_ = nullptr;
    AutoButton* autoButton1_ = nullptr;
    AutoButton* autoButton2_ = nullptr;
    AutoButton* autoButton3_ = nullptr;
};
