#pragma once

class QWidget;

namespace platform {

// Places a window so that its frame stands centred on the main screen.
void centreOnMainScreen(QWidget& window);
// Places a sheet as it drops from its parent's title bar: centred over the
// parent, at its top.
void placeAsSheet(QWidget& sheet, const QWidget& parent);

} // namespace platform
