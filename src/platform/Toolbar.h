#pragma once

#include "platform/Picture.h"

#include <QToolBar>

#include <functional>

namespace platform {

// A window toolbar of named items. Style 0 is a push button with caption and
// icon; any other style is a plain spacer that does nothing.
class Toolbar : public QToolBar {
    Q_OBJECT
public:
    explicit Toolbar(QWidget* parent = nullptr);

    QAction* addItem(const QString& name, int style, const QString& caption, PictureRef icon,
                     const QString& helpTag = {});
    QAction* item(const QString& name) const;
    QStringList itemNames() const;

    // Raised with the clicked item.
    std::function<void(QAction& item)> onAction;

protected:
    // An item with an empty help tag shows no tip at all, not its caption.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace platform
