#pragma once

#include <QApplication>

#include <functional>

namespace platform {

// The platform's application: it reports a failure that no handler caught
// instead of letting it end the program, and turns the signals that end a
// session (SIGTERM, SIGHUP, SIGINT) into an orderly quit on the event loop.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    std::function<void(const QString& failure)> onUnhandledFailure;
    std::function<void()> onQuitRequested;

private:
    void listenForEndOfSession();
};

} // namespace platform
