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
//   context.navigator.registerWindow(Windows::Teams, [&context] { return new TeamsScreen(context); });

// The result screens, and the help and credits viewer.
void registerResultScreens(ScreenContext &context)
{
    context.navigator.registerWindow(Windows::GroupStage, [&context] { return new GroupStageScreen(context); });
    context.navigator.registerWindow(Windows::Semifinals, [&context] { return new SemifinalScreen(context); });
    context.navigator.registerWindow(Windows::Final, [&context] { return new FinalScreen(context); });
    // Registered so that the screens that close it find it; none of this tournament opens it.
    context.navigator.registerWindow(Windows::QuarterFinals, [&context] { return new QuarterFinalsScreen(context); });
    context.navigator.registerWindow(Windows::HelpViewer, [&context] { return new HelpViewer(context); });
}

// Schedule and local time.
void registerScheduleScreens(ScreenContext &context)
{
    context.navigator.registerWindow(Windows::TimeZones, [&context] { return new TimeZoneScreen(context); });
    context.navigator.registerWindow(Windows::TodayMatches, [&context] { return new TodayMatchesScreen(context); });
}

// Teams and players; the player card closes and reopens.
void registerTeamScreens(ScreenContext &context)
{
    context.navigator.registerWindow(Windows::Teams, [&context] { return new TeamsScreen(context); });
    context.navigator.registerWindow(Windows::PlayerCard, [&context] { return new PlayerCardScreen(context); },
                                     WhenOpen::CloseAndReopen);
    context.navigator.registerWindow(Windows::PlayerDatabase, [&context] { return new PlayerDatabaseScreen(context); });
    context.navigator.registerWindow(Windows::TopScorers, [&context] { return new TopScorersScreen(context); });
}

// Match reports, stadiums, referees, history, ball; the report and the stadium detail close and
// reopen.
void registerBrowserScreens(ScreenContext &context)
{
    context.navigator.registerWindow(Windows::MatchReport, [&context] { return new MatchReportScreen(context); },
                                     WhenOpen::CloseAndReopen);
    context.navigator.registerWindow(Windows::StadiumDetail, [&context] { return new StadiumDetail(context); },
                                     WhenOpen::CloseAndReopen);
    context.navigator.registerWindow(Windows::StadiumMap, [&context] { return new StadiumMap(context); });
    context.navigator.registerWindow(Windows::Referees, [&context] { return new RefereesScreen(context); });
    context.navigator.registerWindow(Windows::History, [&context] { return new HistoryScreen(context); });
    context.navigator.registerWindow(Windows::OfficialBall, [&context] { return new BallScreen(context); });
}

// The game.
void registerGameScreens(ScreenContext &context)
{
    context.navigator.registerWindow(Windows::MatchLauncher, [&context] { return new MatchLauncher(context); });
    context.navigator.registerWindow(Windows::GameOptions, [&context] { return new GameOptionsScreen(context); });
}

// The web. The browser engine starts only when the web links browser is first created.
void registerWebScreens(ScreenContext &context)
{
    context.navigator.registerWindow(Windows::WebBrowser, [&context] { return new WebBrowserScreen(context); });
    context.navigator.registerWindow(Windows::BannerPanel, [&context] { return new BannerPanel(context); });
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
