#pragma once

// What test programs with windows share besides the temporary home.
#include <functional>

class QWidget;

namespace testsupport {

// Runs every test on the widget application object and the offscreen
// platform, with the scripted dialog seam and a network that stays on this
// machine. After every test, resetApplication first (the program's own
// single objects, for programs that link them), then every window goes
// without running its close handler, the menu handlers are forgotten and the
// seam's record and answers cleared.
int runWidgetTests(int argc, char** argv, const std::function<void()>& resetApplication = {});

// Closes a window as its close box does and lets it be destroyed.
void closeWindow(QWidget& window);

} // namespace testsupport
