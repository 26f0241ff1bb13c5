#pragma once

#include "platform/WindowPlacement.h"

#include <QPointer>
#include <QWidget>

namespace platform {

// A drawer: a panel that stands against an edge of its parent window and
// belongs to it. Qt has none, so this is a frameless tool window glued to the
// parent: it follows the parent's edge when the parent moves or changes
// size, hides, shows and comes to the front with it, and closes when the
// parent closes. Its top and height are set by whoever shows it, in screen
// coordinates, as the parent's own top and height are.
//
// Edge codes: 2 the parent's right edge, 3 its left edge (any other code
// means the right edge). Where that edge leaves no room for the drawer on
// the parent's screen, the drawer stands at the other edge, and it keeps to
// the edge it stands at until that one runs out of room (placeBeside). With
// room for its layout's width on neither side, it gives up the empty margin
// beyond its controls before it stands over the parent's edge. A drawer
// away from its own edge stands outside the parent's drawer that is at its
// own edge there, so two drawers on one side never cover each other. A
// drawer shown with the plain show() stands on its own as a small framed
// tool window.
class Drawer : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRightEdge = 2;
    static constexpr int kLeftEdge = 3;

    explicit Drawer(QWidget* parent = nullptr);
    ~Drawer() override;

    void showWithin(QWidget& parent, int edgeCode);

    int top() const { return geometry().y(); }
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
    void glueToEdge();
    void sizeChanged();
    Side ownSide() const { return edge_ == kLeftEdge ? Side::Left : Side::Right; }
    // The parent's other drawers on screen.
    QList<Drawer*> otherDrawers() const;

    QPointer<QWidget> parent_;
    int edge_ = kRightEdge;
    Side side_ = Side::Right;
    // Hidden because the parent was hidden or minimised, to come back with it.
    bool hiddenWithParent_ = false;
    QSize followedSize_;
    // The width its layout gives it, which it takes whenever there is room.
    int layoutWidth_ = 0;
};

} // namespace platform
