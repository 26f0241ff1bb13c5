#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

void centreOnMainScreen(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize size = window.size();
    window.move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void placeAsSheet(QWidget& sheet, const QWidget& parent)
{
    const QRect frame = parent.geometry();
    sheet.move(frame.x() + (frame.width() - sheet.width()) / 2, frame.y());
}

} // namespace platform
