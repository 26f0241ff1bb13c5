#pragma once

#include <QApplication>

#include <functional>
#include <thread>
#include <vector>

namespace platform {

// The platform's application: it reports a failure that no handler caught
// instead of letting it end the program, and turns the signals that end a
// session (SIGTERM, SIGHUP, SIGINT) into an orderly quit on the event loop.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs work that the first window will wait for on a thread of its own,
    // beside the rest of the start; the application waits for it at its end.
    void loadInBackground(std::function<void()> work);

    std::function<void(const QString& failure)> onUnhandledFailure;
    std::function<void()> onQuitRequested;

private:
    void listenForEndOfSession();

    std::vector<std::thread> loading_;
};

// Connects to the desktop's session bus, which the first menu bar (does the
// desktop show menus itself?) and the event loop's first turn
// (accessibility) otherwise wait for; for loadInBackground.
void connectToSessionBus();

} // namespace platform
