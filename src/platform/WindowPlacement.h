#pragma once

class QWidget;

namespace platform {

// Places a window so that its frame stands centred on the main screen.
void centreOnMainScreen(QWidget& window);

} // namespace platform
