#include "app/screens.h"

#include "gui/schedule/timezonescreen.h"
#include "gui/schedule/todaymatchesscreen.h"
#include "gui/shell/navigator.h"
#include "gui/shell/screencontext.h"

namespace trophalia {

namespace {

using WhenOpen = Navigator::WhenOpen;

// Each subsystem registers its windows in its own function, one line a window:
//   context.navigator.registerWindow(Windows::Form11, [&context] { return new TeamsScreen(context); });

// Result screens: Form1, Form4, Form6, Form3, and the help and credits viewer Form26.
void registerResultScreens(ScreenContext &context)
{
    Q_UNUSED(context);
}

// Schedule and local time: Form12, Form8.
void registerScheduleScreens(ScreenContext &context)
{
    context.navigator.registerWindow(Windows::Form12, [&context] { return new TimeZoneScreen(context); });
    context.navigator.registerWindow(Windows::Form8, [&context] { return new TodayMatchesScreen(context); });
}

// Teams and players: Form11, Form31 (closes and reopens), Form23, Form33.
void registerTeamScreens(ScreenContext &context)
{
    Q_UNUSED(context);
}

// Match reports, stadiums, referees, history, ball: Form16 and Form9 (close and reopen), Form10,
// Form30, Form15, Form17.
void registerBrowserScreens(ScreenContext &context)
{
    Q_UNUSED(context);
}

// The game: Form18, Form27.
void registerGameScreens(ScreenContext &context)
{
    Q_UNUSED(context);
}

// The web: Form20, Form32.
void registerWebScreens(ScreenContext &context)
{
    Q_UNUSED(context);
}

} // namespace

void registerScreens(ScreenContext &context)
{
    registerResultScreens(context);
    registerScheduleScreens(context);
    registerTeamScreens(context);
    registerBrowserScreens(context);
    registerGameScreens(context);
    registerWebScreens(context);
}

} // namespace trophalia
