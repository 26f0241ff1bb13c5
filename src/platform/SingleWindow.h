#pragma once

#include <QCloseEvent>
#include <QWidget>

// The one implicit instance of a window class: instance() builds the window
// (its controls, then its open handler) when none exists; closing the window
// runs its close handler and destroys it, and the next instance() builds a
// new one. W derives from a QWidget class and from SingleWindow<W>, and
// provides Event_Open() and Event_Close().
namespace platform {

template <typename W>
class SingleWindow {
public:
    static W& instance()
    {
        if (!current_) {
            current_ = new W;
            current_->setAttribute(Qt::WA_DeleteOnClose);
            current_->Event_Open();
        }
        return *current_;
    }

    static bool hasInstance() { return current_ != nullptr; }

protected:
    SingleWindow() = default;
    ~SingleWindow()
    {
        if (current_ == static_cast<W*>(this))
            current_ = nullptr;
    }

    // Call from the window's closeEvent: runs the close handler once and lets
    // the next instance() build a fresh window while this one is deleted.
    void closing(QCloseEvent* event)
    {
        W* self = static_cast<W*>(this);
        if (closed_) {
            event->accept();
            return;
        }
        closed_ = true;
        self->Event_Close();
        if (current_ == self)
            current_ = nullptr;
        event->accept();
    }

    bool isClosed() const { return closed_; }

private:
    static inline W* current_ = nullptr;
    bool closed_ = false;
};

} // namespace platform
