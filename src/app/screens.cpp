#include "app/screens.h"

#include "gui/shell/navigator.h"
#include "gui/shell/screencontext.h"

namespace trophalia {

void registerScreens(ScreenContext &context)
{
    // Each screen adds one line here when it exists, for example:
    //   context.navigator.registerWindow(Windows::Form11, [&] { return new TeamsScreen(context); });
    Q_UNUSED(context);
}

} // namespace trophalia
