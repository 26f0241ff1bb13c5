#pragma once

#include "platform/Canvas.h"

#include <QLabel>
#include <QPointer>

#include <functional>

// The program's own push button: a canvas that shows a picture, derives a
// darker pressed picture and a half-transparent disabled one when it opens,
// and raises Action when a press that began on its normal picture is
// released strictly inside it.
class AutoButton : public platform::Canvas {
    Q_OBJECT
public:
    explicit AutoButton(QWidget* parent = nullptr);

    // A button as a window's layout gives it: named and placed, showing a
    // picture of the bundle, of a button type, enabled or not; then opened.
    static AutoButton* create(QWidget* parent, const QString& name, const QRect& geometry, const QString& picture,
                              int buttonType = 0, bool enabled = true);

    platform::PictureRef enabledIcon;
    platform::PictureRef pressedIcon;
    platform::PictureRef disabledIcon;
    bool toggleOn = false;
    int ButtonType = 0;
    bool Toggle = false;
    QPointer<QLabel> myText;
    bool mePainted = false;

    // The button's enabled state. It is kept apart from the widget's, so a
    // press keeps arriving when a window disables the button meanwhile.
    bool isButtonEnabled() const { return enabled_; }
    void setButtonEnabled(bool enabled) { enabled_ = enabled; }

    // Events for the window that holds the button.
    std::function<void()> open;
    std::function<void()> Action;
    std::function<void()> MouseDown;
    std::function<void()> MouseUp;

    // The window calls this once the button's settings are applied.
    void Event_Open();
    void Event_Paint();
    bool Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);
    bool Event_KeyDown(QChar key);
    void Event_EnableMenuItems() {}

    platform::PictureRef makePressedIcon(const platform::PictureRef& p) const;
    platform::PictureRef makeDisabledIcon(const platform::PictureRef& p) const;

protected:
    bool dragOutside = false;

    void choosePicture() override { Event_Paint(); }
    bool mouseDown(int x, int y) override { return Event_MouseDown(x, y); }
    void mouseDrag(int x, int y) override { Event_MouseDrag(x, y); }
    void mouseUp(int x, int y) override { Event_MouseUp(x, y); }

private:
    void setCaptionBold(bool bold);
    void raiseEvent(const std::function<void()>& event) const;
    void makePressedIconIfMissing();

    bool enabled_ = true;
};
