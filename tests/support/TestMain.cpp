// The test programs of the platform's widgets and the chart engine start here.
#include "support/WidgetTests.h"

int main(int argc, char** argv)
{
    return testsupport::runWidgetTests(argc, argv);
}
