#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QKeyEvent;
class QPushButton;
class QWidget;

// What the export and import sheets share: a sheet drops over the main
// window, which waits until it closes; Return presses its default button
// and Escape its cancel button.
namespace Sheets {

void becomeSheet(QWidget& sheet, QSize size);
QPushButton* pushButton(QWidget& sheet, const QString& name, const QString& caption, const QRect& geometry,
                        const QFont& font);
// Presses the button the key stands for; false when it stands for none.
bool pressButtonForKey(const QKeyEvent& event, QPushButton* defaultButton, QPushButton* cancelButton);

} // namespace Sheets
