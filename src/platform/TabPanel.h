#pragma once

#include <QPointer>
#include <QTabWidget>

#include <utility>
#include <vector>

namespace platform {

// A tab panel whose controls stand in its window at window coordinates, as
// the layouts give them, and show only while their tab is in front.
class TabPanel : public QTabWidget {
    Q_OBJECT
public:
    explicit TabPanel(QWidget* window);

    // Puts a control of the same window on a tab (counted from 0).
    void place(int tab, QWidget& control);

private:
    void showTab(int tab);

    std::vector<std::pair<int, QPointer<QWidget>>> controls_;
};

} // namespace platform
