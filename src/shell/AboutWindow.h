/*
 * Declares the About box: a canvas and two labels kept as child pointers, null until the private
 * setup fills them and handed out as references by the accessors; a close event goes to the
 * SingleWindow base's closing.
 */
#pragma once

#include "platform/Canvas.h"
#include "platform/SingleWindow.h"

#include <QLabel>
#include <QWidget>

// The About box: the application's icon, its name and its version.
class AboutWindow : public QWidget, public platform::SingleWindow<AboutWindow> {
    Q_OBJECT
public:
    AboutWindow();

    platform::Canvas& Canvas1() { return *canvas1_; }
    QLabel& StaticText1() { return *staticText1_; }
    QLabel& StaticText2() { return *staticText2_; }

    void Event_Open() {}
    void Event_Close() {}

protected:
    void closeEvent(QCloseEvent* event) override { closing(event); }

private:
    void Layout();
    void CreateControls();

    platform::Canvas* canvas1_ = nullptr;
    QLabel* staticText1_ = nullptr;
    QLabel* staticText2_ = nullptr;
};
