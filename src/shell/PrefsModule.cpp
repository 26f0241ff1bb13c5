#include "shell/PrefsModule.h"

#include "core/PreferencesFile.h"
#include "mainwindow/Window1.h"
#include "platform/OnScreen.h"

namespace PrefsModule {

void getPrefs()
{
    PreferencesFile::load();
    Window1& window = Window1::instance();
    window.setVisible(false);
    window.Timer1().setMode(1);
    // While the timer runs, the window gets ready to show at once.
    platform::prepareToShow(window);
}

void savePrefs()
{
    PreferencesFile::save();
}

} // namespace PrefsModule
