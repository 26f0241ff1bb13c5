#pragma once

#include "platform/WindowPlacement.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace platform {

// A drawer: a panel that stands against an edge of its parent window and
// belongs to it. Qt has none, so this is a frameless tool window glued to the
// parent: it follows the parent's edge when the parent moves or changes
// size, hides, shows and comes to the front with it, and closes when the
// parent closes. Its top and height are set by whoever shows it, in screen
// coordinates, as the parent's own top and height are.
//
// Edge codes: 2 the parent's right edge, 3 its left edge (any other code
// means the right edge): the drawer's own side. Whenever one of a parent's
// drawers opens or closes, or the parent moves or changes size, all its
// open drawers take their places together (placeDrawers), from where the
// parent's frame is, its screen's available area and which drawers are open
// alone: never from the order they opened in or where they stood before.
// Each stands at its own side where there is room; where there is not, it
// goes across (outside the drawer whose own side that is), or gives up the
// empty margin beyond its controls, or two change sides, so as not to
// cover the parent or another drawer; where the screen has no room for
// that, the drawers stand over the parent's edges as little as they can,
// wholly on the screen and never over each other. A drawer shown with the
// plain show() stands on its own as a small framed tool window.
class Drawer : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRightEdge = 2;
    static constexpr int kLeftEdge = 3;

    explicit Drawer(QWidget* parent = nullptr);
    ~Drawer() override;

    void showWithin(QWidget& parent, int edgeCode);

    // Where it was last put, also while the window manager has not yet answered.
    int top() const;
    void setTop(int top);
    void setDrawerHeight(int height);
    // The size its layout gives it: controls locked to its edges keep their
    // distances to them from here on.
    void setLayoutSize(QSize size);

    // The parent it is shown within, or null.
    QWidget* parentWindow() const { return parent_; }
    int edgeCode() const { return edge_; }
    // The parent's side the drawer stands at now.
    Side side() const { return side_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // The drawer grew by this much (or shrank) since the controls locked to
    // its edges last followed; also while it is hidden, when Qt holds its
    // resize events back.
    virtual void followEdges(QSize grown) { Q_UNUSED(grown); }

private:
    // Places every open drawer of the parent at once.
    static void placeDrawersOf(QWidget& parent);
    void standAt(const SidePlacement& place);
    QRect wanted() const;
    // Puts the drawer at `place`, the whole rectangle at once, within its smallest and largest sizes.
    void takeGeometry(QRect place);
    // Shown again as its parent comes back from being hidden or minimised.
    void comeBackWithParent();
    void sizeChanged();
    Side ownSide() const { return edge_ == kLeftEdge ? Side::Left : Side::Right; }
    // The width down to which it may give up margin: its controls' and a little more.
    int narrowestWidth() const;

    class ParentReports;

    QPointer<QWidget> parent_;
    std::unique_ptr<ParentReports> parentReports_;
    // Where the drawer was last put while on the screen.
    QRect wanted_;
    int edge_ = kRightEdge;
    Side side_ = Side::Right;
    // Hidden because the parent was hidden or minimised, to come back with it.
    bool hiddenWithParent_ = false;
    QSize followedSize_;
    // The width its layout gives it, which it takes whenever there is room.
    int layoutWidth_ = 0;
};

} // namespace platform
