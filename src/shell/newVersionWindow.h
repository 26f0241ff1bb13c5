/*
 * Declares the window that tells the user a newer version exists. It holds a label, two push
 * buttons and a canvas, each kept by pointer and handed out by reference through its accessor. The
 * SingleWindow base is parameterised on this class, and a close event is passed straight to its
 * closing member.
 */
#pragma once

#include "platform/Canvas.h"
#include "platform/SingleWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

// The newer-version notice: offers to download the new version through the browser.
class newVersionWindow : public QWidget, public platform::SingleWindow<newVersionWindow> {
    Q_OBJECT
public:
    newVersionWindow();

    QLabel& StaticText1() { return *staticText1_; }
    QPushButton& PushButton1() { return *pushButton1_; }
    QPushButton& PushButton2() { return *pushButton2_; }
    platform::Canvas& Canvas1() { return *canvas1_; }

    void PushButton1_Action();
    void PushButton2_Action();

    void Event_Open() {}
    void Event_Close() {}

protected:
    void closeEvent(QCloseEvent* event) override { closing(event); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();

    platform::Canvas* canvas1_ = nullptr;
    QLabel* staticText1_ = nullptr;
    QPushButton* pushButton1_ = nullptr;
    QPushButton* pushButton2_ = nullptr;
};
