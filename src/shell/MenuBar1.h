#pragma once

#include "platform/MenuBar.h"

// The menu bar: File, Edit and Help with every item's name, text, shortcut
// and auto-enable flag. Finding items and dispatching them is the platform's
// (platform/MenuBar.h, platform/MenuCommands.h).
class MenuBar1 : public platform::MenuBar {
    Q_OBJECT
public:
    static MenuBar1& instance();
    static bool hasInstance();
    ~MenuBar1() override;

private:
    MenuBar1();
    void Constructor();
    void Untitled0();
    void Untitled1();
    void Untitled2();
};
