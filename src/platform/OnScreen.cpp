/*
 * Runs a callback once a window is really on screen. whenOnScreen queues it at once when the
 * window is already exposed. Otherwise an OnScreenWatch, a child of the window, watches the
 * widget's Show and its native window's Expose, with a one-second fallback timer, then queues the
 * callback and deletes itself.
 */
#include "platform/OnScreen.h"

#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {
const int kExposeWait = 1000;

bool isOnScreen(const QWidget& window)
{
    return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed();
}

// Follows one window from its show to its first exposure, then hands over
// to the event loop and goes.
class OnScreenWatch : public QObject {
public:
    OnScreenWatch(QWidget& window, std::function<void()> then)
        : QObject(&window)
        , window_(window)
        , then_(std::move(then))
    {
        window.installEventFilter(this);
        if (window.isVisible())
            watchExposure();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window already visible starts watching in the constructor, so a later Show does not
        // install the filter twice.
        if (watched == &window_ && event->type() == QEvent::Show && !watchingExposure_)
            watchExposure();
        else if (watched == window_.windowHandle() && event->type() == QEvent::Expose && window_.windowHandle()->isExposed())
            // The window draws itself in answer to this very event: queue behind it.
            finish();
        // Returns false so every event still reaches the window.
        return false;
    }

private:
    void watchExposure()
    {
        watchingExposure_ = true;
        if (QWindow* handle = window_.windowHandle())
            handle->installEventFilter(this);
        QTimer::singleShot(kExposeWait, this, [this] { finish(); });
    }

    void finish()
    {
        // Both the expose and the timer can call here; only the first queues the callback.
        if (finished_)
            return;
        finished_ = true;
        // Queued with the window as context, so it is dropped if the window goes before it runs.
        QTimer::singleShot(0, &window_, then_);
        deleteLater();
    }

    QWidget& window_;
    std::function<void()> then_;
    bool watchingExposure_ = false;
    bool finished_ = false;
};
} // namespace

void whenOnScreen(QWidget& window, std::function<void()> then)
{
    if (isOnScreen(window)) {
        QTimer::singleShot(0, &window, std::move(then));
        return;
    }
    new OnScreenWatch(window, std::move(then));
}

void prepareToShow(QWidget& window)
{
    QTimer::singleShot(0, &window, [&window] {
        if (window.isVisible())
            return;
        window.ensurePolished();
        if (QLayout* layout = window.layout())
            layout->activate();
        window.winId();
    });
}

} // namespace platform
