/*
 * Places controls of the window on tabs by index and shows only those on the current tab, both
 * when placed and on each change of tab; controls already destroyed are skipped.
 */
#include "platform/TabPanel.h"

namespace platform {

TabPanel::TabPanel(QWidget* window)
    : QTabWidget(window)
{
    connect(this, &QTabWidget::currentChanged, this, &TabPanel::showTab);
}

void TabPanel::place(int tab, QWidget& control)
{
    controls_.emplace_back(tab, &control);
    control.raise();
    control.setVisible(tab == currentIndex());
}

void TabPanel::showTab(int tab)
{
    for (const auto& [controlTab, control] : controls_)
        if (control)
            control->setVisible(controlTab == tab);
}

} // namespace platform
