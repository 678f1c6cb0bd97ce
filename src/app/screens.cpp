#include "app/screens.h"

#include "gui/shell/mainmenu.h"
#include "gui/shell/navigator.h"

namespace trophalia {

void registerScreens(Navigator &navigator, const AppFolder &folder, MainMenu &menu)
{
    // Each screen adds one line here when it exists, for example:
    //   navigator.registerWindow(u"Form11"_s, [&] { return new TeamsScreen(folder, menu); });
    Q_UNUSED(navigator);
    Q_UNUSED(folder);
    Q_UNUSED(menu);
}

} // namespace trophalia
