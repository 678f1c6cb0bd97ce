#include "gui/info/openers.h"
#include "core/web/websites.h"

#include "core/info/matchreportview.h"
#include "core/settings/settingnames.h"
#include "core/tournament/matchlaunch.h"
#include "gui/shell/navigator.h"
#include "gui/shell/screencontext.h"
#include "gui/widgets/messages.h"

namespace trophalia {

using namespace Qt::StringLiterals;

bool OpenMatchReport(ScreenContext &context, QWidget *parent, const QString &home, const QString &away,
                     const QString &city, ReportStage stage)
{
    const QString file = MatchReportFile(home, away, stage);
    if (!context.folder.find(MatchReport::builtName(file))) {
        showMessage(parent, missingReportMessage(WebSites(context.settings).address(WebSite::Zindaro)));
        return false;
    }
    // Form16 is registered to close and reopen, so it always shows the match just requested.
    context.navigator.show(Windows::Form16, {{HandOver::teamaso1, home},
                                             {HandOver::teamaso2, away},
                                             {HandOver::stad1, city},
                                             {HandOver::match, file}});
    return true;
}

void OpenStadiumDetail(ScreenContext &context, const QString &city)
{
    // Form9 is registered to close and reopen.
    context.navigator.show(Windows::Form9, {{HandOver::stadium, city}});
}

void OpenMatchLauncher(ScreenContext &context, const Fixture &fixture)
{
    const MatchLaunch launch = matchLaunch(fixture, context.settings.get(Settings::WCpath));
    context.navigator.show(Windows::Form18, {{HandOver::WCEQUIPO1, launch.home},
                                             {HandOver::WCEQUIPO2, launch.away},
                                             {HandOver::WCStadium, launch.stadium},
                                             {HandOver::WCTime, launch.hour},
                                             {HandOver::WCPath, launch.gameFolder}});
}

} // namespace trophalia
