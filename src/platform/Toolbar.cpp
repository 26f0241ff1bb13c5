/*
 * Builds a fixed toolbar, with captions under 32-pixel icons, whose items are told apart by object
 * name. addItem makes either a 24-pixel spacer widget or a button action whose triggering reaches
 * onAction with that action. A button without a help tag gets this toolbar as its event filter,
 * and eventFilter swallows the button's tooltip events. item and itemNames look items up later,
 * spacers included.
 */
#include "platform/Toolbar.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

namespace platform {

Toolbar::Toolbar(QWidget* parent)
    : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
    setContextMenuPolicy(Qt::PreventContextMenu);
}

QAction* Toolbar::addItem(const QString& name, int style, const QString& caption, PictureRef icon,
                          const QString& helpTag)
{
    if (style != 0) {
        // The item between the first and second button only makes room.
        auto* spacer = new QWidget(this);
        spacer->setFixedWidth(24);
        QAction* action = addWidget(spacer);
        action->setObjectName(name);
        action->setText(caption);
        return action;
    }
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    if (icon)
        action->setIcon(QIcon(icon->pixmap()));
    action->setToolTip(helpTag);
    action->setEnabled(true);
    // The action is captured so the handler learns which item was clicked; with onAction unset a
    // click does nothing.
    connect(action, &QAction::triggered, this, [this, action] {
        if (onAction)
            onAction(*action);
    });
    addAction(action);
    // A button's tip falls back on its caption; only a help tag of its own shows.
    if (helpTag.isEmpty())
        if (QWidget* button = widgetForAction(action))
            button->installEventFilter(this);
    return action;
}

bool Toolbar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        return true;
    return QToolBar::eventFilter(watched, event);
}

QAction* Toolbar::item(const QString& name) const
{
    // A linear search in toolbar order: with duplicate names the first item wins, and an unknown
    // name gives null.
    for (QAction* action : actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

QStringList Toolbar::itemNames() const
{
    QStringList names;
    for (QAction* action : actions())
        names << action->objectName();
    return names;
}

} // namespace platform
