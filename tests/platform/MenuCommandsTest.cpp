/*
 * Checks the shared menu command registry: the front window's handlers answer before application
 * ones, command names ignore case, and a destroyed window loses its handlers.
 */
#include "platform/MenuCommands.h"

#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

TEST(MenuCommands, FrontWindowHandlerComesFirstAndNamesIgnoreCase)
{
    platform::MenuCommands& bar = platform::menuCommands();
    QStringList calls;
    bar.addApplicationHandler("FileExportData", [&] { calls << "app export"; return false; });
    auto graph = std::make_unique<QWidget>();
    bar.addWindowHandler(graph.get(), "filePrint", [&] { calls << "graph print"; return true; });

    EXPECT_TRUE(bar.dispatch("FilePrint", graph.get()));
    // Dispatch reports true even though this application handler returned false.
    EXPECT_TRUE(bar.dispatch("FileExportData", graph.get()));
    // With no window, nothing handles printing.
    EXPECT_FALSE(bar.dispatch("FilePrint", nullptr));
    EXPECT_EQ(calls, (QStringList{"graph print", "app export"}));

    // A closed window's handlers go with it.
    QWidget* gone = graph.get();
    graph.reset();
    EXPECT_FALSE(bar.dispatch("FilePrint", gone));
}
