#include "platform/Timer.h"

namespace platform {

Timer::Timer(QObject* parent)
    : QObject(parent)
{
    // A timer control keeps its period to the millisecond; Qt's default
    // lets a timer fire up to a twentieth of its period late.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::fire);
}

void Timer::setMode(int mode)
{
    mode_ = mode;
    timer_.stop();
    if (mode == 0)
        return;
    timer_.setSingleShot(mode == 1);
    timer_.start();
}

void Timer::setPeriod(int milliseconds)
{
    timer_.setInterval(milliseconds);
}

void Timer::fire()
{
    // A single-shot timer is off again once it has fired.
    if (mode_ == 1)
        mode_ = 0;
    if (onAction)
        onAction();
}

} // namespace platform
