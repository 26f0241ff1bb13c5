/*
 * Helpers for the export and import sheets: they place a widget as a modal dialog over the main
 * window, add buttons to it and map Return and Escape to its buttons.
 */
#include "exchange/Sheets.h"

#include "mainwindow/Window1.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace Sheets {

void becomeSheet(QWidget& sheet, QSize size)
{
    if (Window1::hasInstance()) {
        Window1& main = Window1::instance();
        sheet.setParent(&main, Qt::Dialog);
        sheet.setWindowModality(Qt::WindowModal);
        // Centred across the main window's width and level with its top.
        sheet.move(main.geometry().x() + (main.geometry().width() - size.width()) / 2, main.geometry().y());
    } else {
        // Without a main window, the sheet becomes a top-level dialog that blocks the whole
        // application.
        sheet.setWindowFlags(Qt::Dialog);
        sheet.setWindowModality(Qt::ApplicationModal);
    }
    sheet.setWindowTitle(QStringLiteral("Untitled"));
    sheet.setFixedSize(size);
}

QPushButton* pushButton(QWidget& sheet, const QString& name, const QString& caption, const QRect& geometry,
                        const QFont& font)
{
    auto* button = new QPushButton(caption, &sheet);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(font);
    // The button is not auto-default, so a focused button does not take Return; pressButtonForKey
    // decides what Return presses.
    button->setAutoDefault(false);
    return button;
}

bool pressButtonForKey(const QKeyEvent& event, QPushButton* defaultButton, QPushButton* cancelButton)
{
    QPushButton* pressed = nullptr;
    if (event.key() == Qt::Key_Escape)
        pressed = cancelButton;
    else if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        pressed = defaultButton;
    // For any other key, or when the button for the key is null, the event is left to the caller.
    if (!pressed)
        return false;
    pressed->click();
    return true;
}

} // namespace Sheets
