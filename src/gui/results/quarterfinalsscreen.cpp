/*
 * Gives the shared knockout screen the quarter-final layout and sends each stage action to the
 * tournament's quarter-final calls. The constructor places the window against the group stage
 * screen and then loads. `load` opens the quarter-finals through the tournament, which may write,
 * and passes the result to `showLoad`. `reload` only reads a `TournamentView` that reaches the
 * quarter-finals, adopts its hand-ons and passes them to `showReload`. After either one,
 * `offerLaunches` sets all four launch pictures from the game folder setting.
 */
#include "gui/results/quarterfinalsscreen.h"

#include "core/settings/settingnames.h"
#include "core/tournament/matchlaunch.h"
#include "core/tournament/tournamentview.h"
#include "gui/results/semifinalscreen.h"
#include "gui/shell/navigator.h"
#include "gui/shell/screencontext.h"

#include <QScreen>

#include <algorithm>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

// The four report button names and the four matches line up match by match; `kept` names the final
// before the semifinals because `KnockoutDesign` lists kept windows in the order they close.
KnockoutDesign design()
{
    return {
        .window = Windows::QuarterFinals,
        .windowTitle = u"Quarter-Finals"_s,
        .title = u"CUARTOS DE FINAL"_s,
        .matches = 4,
        .stage = KnockoutStage::QuarterFinals,
        .reportStage = ReportStage::QuarterFinal,
        .reportButtons = {u"Image13"_s, u"Image9"_s, u"Image10"_s, u"Image11"_s},
        .unlockText = u"Destrabar los resultados de Cuartos de Final"_s,
        .stages = {u"Grupos"_s, u"Etapa Final"_s},
        .kept = {Windows::Final, Windows::Semifinals},
        .titleLine = true,
    };
}

} // namespace

QuarterFinalsScreen::QuarterFinalsScreen(ScreenContext &context, QWidget *parent)
    : KnockoutScreen(context, design(), parent)
{
    // Above the semifinals, which open below the group stage screen's top: its bottom edge rests on
    // their top, so the semifinals it reopens stay in view (kept on the screen).
    if (const QWidget *groupStage = context.navigator.window(Windows::GroupStage)) {
        // The bottom edge goes to `kBelowGroupStage` below the group stage's top; a taller window
        // simply starts higher up.
        int top = groupStage->y() + SemifinalScreen::kBelowGroupStage - height();
        // With no screen, the position is left unclamped; otherwise a top above the available
        // area, such as −50 against 0, is raised to 0.
        if (const QScreen *screen = groupStage->screen())
            top = std::max(top, screen->availableGeometry().top());
        // Left edge aligned with the group stage screen.
        move(groupStage->x(), top);
    }
    // Loads only after the move, so the first showing already has the final position.
    load();
}

void QuarterFinalsScreen::load()
{
    const QuarterfinalView view = context().tournament.openQuarterfinals();
    // The failures are held by `showLoad` until the screen is on view.
    showLoad(view.teams, view.matches, view.scores, view.shootOuts, view.boxes, view.failures);
    offerLaunches();
}

void QuarterFinalsScreen::offerLaunches()
{
    // One setting decides every row, so all four launch pictures are shown or all hidden.
    const bool launchable = launchOffered(context().settings.get(Settings::GameFolder));
    for (int m = 0; m < 4; ++m)
        offerLaunch(m, launchable);
}

void QuarterFinalsScreen::reload()
{
    // Reads the stored files only; nothing is written during a reload.
    const TournamentView view(context().tournament.store(), TournamentView::Reach::Quarterfinals);
    const QuarterfinalView &quarterfinals = *view.quarterfinals();
    // Its next key press names the teams it shows.
    context().tournament.adoptHandOns(view.tournament());
    // Launches are offered again afterwards, since the game folder setting may be among the files
    // that changed.
    showReload(quarterfinals.teams, quarterfinals.matches, quarterfinals.scores, quarterfinals.shootOuts, quarterfinals.boxes);
    offerLaunches();
}

KnockoutKeystroke QuarterFinalsScreen::typeScore(std::size_t box, const ScoreText &typed, std::span<const ScoreText> shown)
{
    return context().tournament.typeQuarterfinalScore(box, typed, shown);
}

StageResult QuarterFinalsScreen::unlockStage()
{
    return context().tournament.unlockQuarterfinals();
}

StageResult QuarterFinalsScreen::changeShootOut(int m, const ShootOut &shootOut)
{
    // The base class numbers matches from 0 as `int`; the tournament takes the same index as
    // `std::size_t`.
    return context().tournament.changeQuarterfinalShootOut(static_cast<std::size_t>(m), shootOut);
}

} // namespace trophalia
