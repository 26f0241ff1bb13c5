#pragma once

#include <functional>

class QWidget;

namespace platform {

// Calls `then` once, from the event loop, after the window has been shown
// and the window system has put it on screen and let it draw itself; soon
// when that has happened already. Work that need not hold up the window
// (the update check's network) waits here. Nothing is called when the
// window goes first. A window system that never reports the window as
// exposed (a start minimised) lets it go on a second after the show.
void whenOnScreen(QWidget& window, std::function<void()> then);

// Makes, from the event loop, what showing a hidden window needs (its own
// window of the window system, its style and the layout of its controls),
// so that it shows at once when it is made visible. The window stays
// hidden; nothing is called when it goes first.
void prepareToShow(QWidget& window);

} // namespace platform
