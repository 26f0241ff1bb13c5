/*
 * A picture button on a canvas. On opening it takes its picture, or a stock one by type, as the
 * enabled icon and derives pressed and disabled icons from it, then switches the backdrop among
 * them as mouse events arrive. Which icon shows is the button's state: a press counts only on the
 * enabled icon, a drag swaps pressed and enabled, and a release strictly inside raises Action.
 */
#include "mainwindow/AutoButton.h"

#include <QPainter>

namespace {
const QRgb kWhite = qRgb(255, 255, 255);

// The alpha byte is masked off, so a white pixel of any opacity counts as white.
bool isWhite(QRgb pixel)
{
    return (pixel & 0x00ffffffu) == 0x00ffffffu;
}

// The stock pictures a button without a backdrop takes by its type.
QString stockPicture(int buttonType)
{
    // Types 0 and 4 and any other number give an empty name, which leaves a button without a
    // backdrop with no picture.
    switch (buttonType) {
    case 1: return QStringLiteral("AddButton.tif");
    case 2: return QStringLiteral("RemoveButton.tif");
    case 3: return QStringLiteral("actionMenuButton.tif");
    case 5: return QStringLiteral("DeleteButton.tiff");
    default: return {};
    }
}

// The source is drawn at the top-left of a new picture of the button's size; anything beyond the
// button's width or height is cut off.
platform::PictureRef copyAtButtonSize(const platform::PictureRef& source, int width, int height)
{
    auto copy = platform::Picture::create(width, height);
    QPainter painter(&copy->image());
    painter.drawPixmap(0, 0, source->pixmap());
    painter.end();
    copy->changed();
    return copy;
}
} // namespace

AutoButton::AutoButton(QWidget* parent)
    : platform::Canvas(parent)
{
}

// ButtonType and the enabled state are set before Event_Open, which reads both to pick a stock
// picture and the first icon shown.
AutoButton* AutoButton::create(QWidget* parent, const QString& name, const QRect& geometry, const QString& picture,
                               int buttonType, bool enabled)
{
    auto* button = new AutoButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setBackdrop(platform::Pictures::fromResources(picture));
    button->ButtonType = buttonType;
    button->setButtonEnabled(enabled);
    button->Event_Open();
    return button;
}

void AutoButton::raiseEvent(const std::function<void()>& event) const
{
    if (event)
        event();
}

void AutoButton::Event_Open()
{
    if (!backdrop()) {
        const QString stock = stockPicture(ButtonType);
        if (!stock.isEmpty())
            setBackdrop(platform::Pictures::fromResources(stock));
    }
    if (const platform::PictureRef picture = backdrop()) {
        enabledIcon = picture;
        disabledIcon = makeDisabledIcon(picture);
        pressedIcon = makePressedIcon(picture);
        if (!isButtonEnabled())
            setBackdrop(disabledIcon);
    }
    raiseEvent(open);
}

platform::PictureRef AutoButton::makeDisabledIcon(const platform::PictureRef& p) const
{
    if (!p)
        return nullptr;
    // The source picture itself is marked transparent too, not only the copy.
    p->setTransparent(1);
    auto disabled = copyAtButtonSize(p, width(), height());
    // In the mask, white stays white and every other pixel becomes grey 125.
    for (int x = 0; x < width(); ++x)
        for (int y = 0; y < height(); ++y)
            disabled->setMaskPixel(x, y, isWhite(disabled->pixel(x, y)) ? kWhite : qRgb(125, 125, 125));
    disabled->setTransparent(1);
    return disabled;
}

platform::PictureRef AutoButton::makePressedIcon(const platform::PictureRef& p) const
{
    if (!p)
        return nullptr;
    auto pressed = copyAtButtonSize(p, width(), height());
    for (int x = 0; x < width(); ++x) {
        for (int y = 0; y < height(); ++y) {
            const QRgb pixel = pressed->pixel(x, y);
            if (isWhite(pixel))
                continue;
            float hue, saturation, value;
            // Only the HSV value drops: a pixel at value 0.5 comes out at 0.3 with the same hue
            // and saturation.
            QColor(pixel).getHsvF(&hue, &saturation, &value);
            // Colours darker than 0.2 bottom out at black rather than wrap.
            const QColor darker = QColor::fromHsvF(hue, saturation, std::max(0.0f, value - 0.2f));
            pressed->setPixel(x, y, darker.rgb());
        }
    }
    pressed->setTransparent(1);
    return pressed;
}

void AutoButton::Event_Paint()
{
    // One repaint after each release picks the picture; later repaints keep whatever a press or
    // drag set until Event_MouseUp clears the flag.
    if (mePainted)
        return;
    // A toggle that is on keeps its pressed picture.
    if (!(Toggle && toggleOn))
        setBackdrop(isButtonEnabled() ? enabledIcon : disabledIcon);
    mePainted = true;
}

void AutoButton::makePressedIconIfMissing()
{
    // Without any picture there is nothing to press.
    if (!pressedIcon && enabledIcon)
        pressedIcon = makePressedIcon(enabledIcon);
}

void AutoButton::setCaptionBold(bool bold)
{
    if (!myText)
        return;
    QFont font = myText->font();
    font.setBold(bold);
    myText->setFont(font);
    myText->update();
}

bool AutoButton::Event_MouseDown(int, int)
{
    if (Toggle)
        toggleOn = !toggleOn;
    makePressedIconIfMissing();
    // A disabled or already pressed button is not showing enabledIcon, so only a toggle reacts
    // here; it returns to the normal picture and raises both events at once.
    const bool showingNormal = backdrop() && backdrop() == enabledIcon;
    if (showingNormal) {
        setCaptionBold(true);
        setBackdrop(pressedIcon);
        raiseEvent(MouseDown);
        return true;
    }
    if (Toggle) {
        setCaptionBold(false);
        setBackdrop(enabledIcon);
        raiseEvent(MouseDown);
        raiseEvent(MouseUp);
    }
    return false;
}

void AutoButton::Event_MouseDrag(int x, int y)
{
    makePressedIconIfMissing();
    auto leave = [this] {
        setCaptionBold(false);
        setBackdrop(enabledIcon);
        dragOutside = true;
        toggleOn = false;
    };
    if (backdrop() && backdrop() == pressedIcon) {
        if (x < 0 || x > width())
            leave();
        // Checked again so a pointer outside on both axes leaves only once.
        if (backdrop() == pressedIcon && (y < 0 || y > height()))
            leave();
    }
    // Coming back strictly inside presses the button again.
    if (backdrop() && backdrop() == enabledIcon && x > 0 && x < width() && y > 0 && y < height()) {
        setCaptionBold(true);
        setBackdrop(pressedIcon);
        dragOutside = false;
        toggleOn = true;
    }
}

void AutoButton::Event_MouseUp(int x, int y)
{
    mePainted = false;
    // A release at x equal to 0 or to the width raises no Action. The enabled state only decides
    // whether the picture is restored.
    if (x > 0 && x < width() && y > 0 && y < height()) {
        if (isButtonEnabled() && !Toggle) {
            setBackdrop(enabledIcon);
            setCaptionBold(false);
        }
        raiseEvent(Action);
    }
    // A drag that left the button swallows one MouseUp event.
    if (dragOutside) {
        dragOutside = false;
        return;
    }
    raiseEvent(MouseUp);
}

bool AutoButton::Event_KeyDown(QChar)
{
    return false;
}
