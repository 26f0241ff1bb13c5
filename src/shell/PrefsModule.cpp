#include "shell/PrefsModule.h"

#include "core/PreferencesFile.h"
#include "mainwindow/Window1.h"

namespace PrefsModule {

void getPrefs()
{
    PreferencesFile::load();
    Window1& window = Window1::instance();
    window.setVisible(false);
    window.Timer1().setMode(1);
}

void savePrefs()
{
    PreferencesFile::save();
}

} // namespace PrefsModule
