// The test programs of the windows start here: besides every window, the
// application object and the menu bar are made afresh for every test, as at
// a new start of the program.
#include "app/App.h"
#include "shell/MenuBar1.h"
#include "shell/Site.h"
#include "shell/VersionCheck.h"
#include "support/WidgetTests.h"

namespace {
void resetApplication()
{
    if (App::hasInstance())
        delete &App::instance();
    if (MenuBar1::hasInstance())
        delete &MenuBar1::instance();
    VersionCheck::theAppName.clear();
    VersionCheck::theVersionString.clear();
    // Whatever site the build names, a test starts without one and stands in
    // its own where it needs one.
    Site::setAddress({});
}
} // namespace

int main(int argc, char** argv)
{
    Site::setAddress({});
    return testsupport::runWidgetTests(argc, argv, resetApplication);
}
