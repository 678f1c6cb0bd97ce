#include "app/screens.h"

#include "gui/game/gameoptionsscreen.h"
#include "gui/game/matchlauncher.h"
#include "gui/info/ballscreen.h"
#include "gui/info/helpviewer.h"
#include "gui/info/historyscreen.h"
#include "gui/info/matchreportscreen.h"
#include "gui/info/playercard.h"
#include "gui/info/playerdatabase.h"
#include "gui/info/refereesscreen.h"
#include "gui/info/stadiumdetail.h"
#include "gui/info/stadiummap.h"
#include "gui/info/teamsscreen.h"
#include "gui/info/topscorers.h"
#include "gui/results/finalscreen.h"
#include "gui/results/groupstagescreen.h"
#include "gui/results/quarterfinalsscreen.h"
#include "gui/results/semifinalscreen.h"
#include "gui/schedule/timezonescreen.h"
#include "gui/schedule/todaymatchesscreen.h"
#include "gui/shell/navigator.h"
#include "gui/shell/screencontext.h"
#include "gui/web/bannerpanel.h"
#include "gui/web/webbrowserscreen.h"

namespace trophalia {

namespace {

using WhenOpen = Navigator::WhenOpen;

// Each subsystem registers its windows in its own function, one line a window:
//   context.navigator.registerWindow(Windows::Form11, [&context] { return new TeamsScreen(context); });

// Result screens: Form1, Form4, Form6, Form3, and the help and credits viewer Form26.
void registerResultScreens(ScreenContext &context)
{
    context.navigator.registerWindow(Windows::Form1, [&context] { return new GroupStageScreen(context); });
    context.navigator.registerWindow(Windows::Form4, [&context] { return new SemifinalScreen(context); });
    context.navigator.registerWindow(Windows::Form6, [&context] { return new FinalScreen(context); });
    // Registered so that the screens that close it find it; none of this tournament opens it.
    context.navigator.registerWindow(Windows::Form3, [&context] { return new QuarterFinalsScreen(context); });
    context.navigator.registerWindow(Windows::Form26, [&context] { return new HelpViewer(context); });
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
    context.navigator.registerWindow(Windows::Form11, [&context] { return new TeamsScreen(context); });
    context.navigator.registerWindow(Windows::Form31, [&context] { return new PlayerCardScreen(context); },
                                     WhenOpen::CloseAndReopen);
    context.navigator.registerWindow(Windows::Form23, [&context] { return new PlayerDatabaseScreen(context); });
    context.navigator.registerWindow(Windows::Form33, [&context] { return new TopScorersScreen(context); });
}

// Match reports, stadiums, referees, history, ball: Form16 and Form9 (close and reopen), Form10,
// Form30, Form15, Form17.
void registerBrowserScreens(ScreenContext &context)
{
    context.navigator.registerWindow(Windows::Form16, [&context] { return new MatchReportScreen(context); },
                                     WhenOpen::CloseAndReopen);
    context.navigator.registerWindow(Windows::Form9, [&context] { return new StadiumDetail(context); },
                                     WhenOpen::CloseAndReopen);
    context.navigator.registerWindow(Windows::Form10, [&context] { return new StadiumMap(context); });
    context.navigator.registerWindow(Windows::Form30, [&context] { return new RefereesScreen(context); });
    context.navigator.registerWindow(Windows::Form15, [&context] { return new HistoryScreen(context); });
    context.navigator.registerWindow(Windows::Form17, [&context] { return new BallScreen(context); });
}

// The game: Form18, Form27.
void registerGameScreens(ScreenContext &context)
{
    context.navigator.registerWindow(Windows::Form18, [&context] { return new MatchLauncher(context); });
    context.navigator.registerWindow(Windows::Form27, [&context] { return new GameOptionsScreen(context); });
}

// The web: Form20, Form32. The browser engine starts only when Form20 is first created.
void registerWebScreens(ScreenContext &context)
{
    context.navigator.registerWindow(Windows::Form20, [&context] { return new WebBrowserScreen(context); });
    context.navigator.registerWindow(Windows::Form32, [&context] { return new BannerPanel(context); });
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
