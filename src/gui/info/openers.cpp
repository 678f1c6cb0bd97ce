/*
 * Three free functions that turn a request from another screen into a window shown through the
 * context's navigator, each filling only the request fields its window reads. Only the match
 * report has a precondition: its report file must be found in the application folder, or the user
 * gets a message and no window is asked for.
 */
#include "gui/info/openers.h"

#include "core/info/matchreportview.h"
#include "core/settings/settingnames.h"
#include "core/tournament/matchlaunch.h"
#include "core/web/websites.h"
#include "gui/shell/navigator.h"
#include "gui/shell/screencontext.h"
#include "gui/widgets/messages.h"

namespace trophalia {

using namespace Qt::StringLiterals;

bool openMatchReport(ScreenContext &context, QWidget *parent, const QString &home, const QString &away,
                     const QString &city, ReportStage stage)
{
    // The file name comes from the two teams and the stage. The existence check looks up the name
    // built from it, while the window is handed the plain name as reportFile.
    const QString file = matchReportFileName(home, away, stage);
    if (!context.folder.find(MatchReport::builtName(file))) {
        // The message carries the Zindaro address from the settings. Returning false tells the
        // caller that no window was asked for.
        showMessage(parent, missingReportMessage(WebSites(context.settings).address(WebSite::Zindaro)));
        return false;
    }
    // The report window is registered to close and reopen, so it always shows the match just
    // requested.
    context.navigator.show(Windows::MatchReport,
                           {.homeTeam = home, .awayTeam = away, .stadiumCity = city, .reportFile = file});
    return true;
}

void openStadiumDetail(ScreenContext &context, const QString &city)
{
    // The stadium detail is registered to close and reopen.
    context.navigator.show(Windows::StadiumDetail, {.stadiumCity = city});
}

void openMatchLauncher(ScreenContext &context, const Fixture &fixture)
{
    // matchLaunch works out the teams, stadium and kick-off hour from the fixture and the game
    // folder setting, and the request passes them on unchanged.
    const MatchLaunch launch = matchLaunch(fixture, context.settings.get(Settings::GameFolder));
    context.navigator.show(Windows::MatchLauncher, {.homeTeam = launch.home,
                                                    .awayTeam = launch.away,
                                                    .stadium = launch.stadium,
                                                    .kickOffHour = launch.hour,
                                                    .gameFolder = launch.gameFolder});
}

} // namespace trophalia
