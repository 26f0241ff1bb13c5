/*
 * Declares the export sheet, a QWidget that also derives from platform::SingleWindow over its own
 * type, with accessors for its controls and the two button handlers.
 */
#pragma once

#include "platform/SingleWindow.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

// The export sheet: comma or tab, then a file to write the day table to.
class exportWindow : public QWidget, public platform::SingleWindow<exportWindow> {
    Q_OBJECT
public:
    exportWindow();

    QGroupBox& GroupBox1() { return *groupBox1_; }
    QRadioButton& RadioButton1() { return *radioButton1_; }
    QRadioButton& RadioButton2() { return *radioButton2_; }
    QPushButton& PushButton1() { return *pushButton1_; }
    QPushButton& PushButton2() { return *pushButton2_; }

    void PushButton1_Action();
    void PushButton2_Action();
    void Event_Open() {}
    void Event_Close() {}

protected:
    // Closing is handed on to SingleWindow's closing.
    void closeEvent(QCloseEvent* event) override { closing(event); }
    // Overridden so that keys can press OK or Cancel.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Layout();
    void CreateControls();

    // These stay null until CreateControls runs.
    QGroupBox* groupBox1_ = nullptr;
    QRadioButton* radioButton1_ = nullptr;
    QRadioButton* radioButton2_ = nullptr;
    QPushButton* pushButton1_ = nullptr;
    QPushButton* pushButton2_ = nullptr;
};
