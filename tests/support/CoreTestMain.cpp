// The test programs of the widget-free layers start here: no window system,
// only the core application object.
#include "support/TestEnvironment.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testsupport::TestHome home;
    if (!home.isValid())
        return 2;
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return testsupport::runAllTests();
}
