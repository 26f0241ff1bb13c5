#pragma once

// What every test program shares, with or without windows: a temporary home
// of its own, en_US, UTC, and a fresh start for every test, so results
// depend neither on the machine nor on the tests run before.
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace testsupport {

// The temporary home, made before the application object: HOME, the XDG
// folders, TZ and the locale point into it or at fixed values.
class TestHome {
public:
    TestHome();
    bool isValid() const { return folder_.isValid(); }
    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

// Adds a step to what runs after every test; steps run in the order added,
// before the resets every program has: Globals back to their defaults, the
// data and preferences folders emptied, the built application folder as the
// program's own.
void addResetStep(std::function<void()> step);

// GoogleTest over every test, with the resets between them; call once the
// application object exists and GoogleTest has read the command line.
int runAllTests();

} // namespace testsupport
