#include "platform/Application.h"

#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <exception>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {
int signalPipe[2] = {-1, -1};

void forwardSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here: the event loop does the rest.
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}
} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    listenForEndOfSession();
}

Application::~Application() = default;

void Application::listenForEndOfSession()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
        auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] {
            char byte;
            [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
            if (onQuitRequested)
                onQuitRequested();
        });
        struct sigaction action {};
        action.sa_handler = forwardSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int signal : {SIGTERM, SIGHUP, SIGINT})
            ::sigaction(signal, &action, nullptr);
    }
    // The desktop session ending saves like Quit does.
    connect(this, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        if (onQuitRequested)
            onQuitRequested();
    });
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        if (onUnhandledFailure)
            onUnhandledFailure(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        if (onUnhandledFailure)
            onUnhandledFailure(QStringLiteral("unknown failure"));
    }
    return false;
}

} // namespace platform
