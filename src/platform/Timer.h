#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace platform {

// A timer control: mode 0 off, 1 fires once after its period, 2 fires
// every period. Setting the mode (again) starts the wait anew.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    int mode() const { return mode_; }
    void setMode(int mode);
    int period() const { return timer_.interval(); }
    void setPeriod(int milliseconds);
    bool isWaiting() const { return timer_.isActive(); }

    std::function<void()> onAction;

private:
    void fire();

    QTimer timer_;
    int mode_ = 0;
};

} // namespace platform
