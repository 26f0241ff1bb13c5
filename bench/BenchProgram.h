#pragma once

// What every benchmark program of the windows does around its benchmarks:
// a temporary home, UTC, en_US, the offscreen platform, the pictures of the
// built application folder, and the main window shown.
#include "mainwindow/Window1.h"
#include "platform/Folders.h"
#include "shell/FileTypes1.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

// Runs the benchmarks the command line names; prepare runs once the
// application exists, before the main window is made.
inline int runWindowBenchmarks(int argc, char** argv, const std::function<void()>& prepare = {})
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/quillbook-bench-XXXXXX"));
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("TZ", "UTC");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The pictures of the built application folder, as the program finds them.
    platform::Folders::setContentsFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/../Quillbook/Contents"));
    FileTypes1::initialise();
    if (prepare)
        prepare();
    Window1::instance().show();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
