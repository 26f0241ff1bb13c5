#pragma once

#include "platform/Toolbar.h"

// The main window's toolbar with its seven items, left to right.
class Toolbar1 : public platform::Toolbar {
    Q_OBJECT
public:
    explicit Toolbar1(QWidget* parent = nullptr);

    QAction* ResourcesBtn = nullptr;
    QAction* ToolItem1 = nullptr;
    QAction* HeadingsBtn = nullptr;
    QAction* LogsBtn = nullptr;
    QAction* TeamMedBtn = nullptr;
    QAction* GraphBtn = nullptr;
    QAction* DailyBtn = nullptr;

private:
    void Constructor();
};
