/*
 * Builds the semifinals screen on the shared knockout screen, with the design fixing two matches,
 * their report buttons, the unlock text, the stage list entries and the final window to keep open.
 * Loading and reloading both read a semifinal view, pass its teams, scores, shoot-outs and box
 * state to the base class, then offer a game launch per match. Keystrokes, unlocking and shoot-out
 * changes go straight to the tournament's semifinal calls and hand their results back to the base
 * class.
 */
#include "gui/results/semifinalscreen.h"

#include "core/settings/settingnames.h"
#include "core/tournament/matchlaunch.h"
#include "core/tournament/tournamentview.h"
#include "gui/shell/navigator.h"
#include "gui/shell/screencontext.h"

#include <algorithm>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

KnockoutDesign design()
{
    return {
        .window = Windows::Semifinals,
        .windowTitle = u"Semifinals"_s,
        .title = u"Semifinals"_s,
        .matches = 2,
        .stage = KnockoutStage::Semifinals,
        .reportStage = ReportStage::SemiFinal,
        .reportButtons = {u"Image13"_s, u"Image5"_s},
        .unlockText = u"Unlock Semifinals Results"_s,
        .stages = {u"Group Stage"_s, u"Final Stage"_s},
        .kept = {Windows::Final},
    };
}

} // namespace

SemifinalScreen::SemifinalScreen(ScreenContext &context, QWidget *parent)
    : KnockoutScreen(context, design(), parent)
{
    // The screen is placed below the group stage screen only when that window exists; otherwise it
    // keeps its default position.
    if (const QWidget *groupStage = context.navigator.window(Windows::GroupStage))
        move(groupStage->x(), groupStage->y() + kBelowGroupStage);
    load();
}

void SemifinalScreen::load()
{
    // Opening the semifinals through the tournament gives failures to report; a reload instead
    // builds a view from the store and passes none.
    const SemifinalView view = context().tournament.openSemifinals();
    showLoad(view.teams, view.matches, view.scores, view.shootOuts, view.boxes, view.failures);
    offerLaunches();
}

void SemifinalScreen::offerLaunches()
{
    const QString gamePath = context().settings.get(Settings::GameFolder);
    // Match m takes teams 2m and 2m+1, so match 0 pairs teams 0 and 1 and match 1 pairs teams 2
    // and 3; each offer is checked against the game folder from settings.
    for (int m = 0; m < 2; ++m)
        offerLaunch(m, semifinalLaunchOffered(gamePath, team(2 * m), team(2 * m + 1)));
}

void SemifinalScreen::reload()
{
    const TournamentView view(context().tournament.store(), TournamentView::Reach::Semifinals);
    const SemifinalView &semifinals = *view.semifinals();
    // Its next key press names the teams it shows.
    context().tournament.adoptHandOns(view.tournament());
    showReload(semifinals.teams, semifinals.matches, semifinals.scores, semifinals.shootOuts, semifinals.boxes);
    offerLaunches();
}

KnockoutKeystroke SemifinalScreen::typeScore(std::size_t box, const ScoreText &typed, std::span<const ScoreText> shown)
{
    return context().tournament.typeSemifinalScore(box, typed, shown);
}

StageResult SemifinalScreen::unlockStage()
{
    return context().tournament.unlockSemifinals();
}

StageResult SemifinalScreen::changeShootOut(int m, const ShootOut &shootOut)
{
    // The base class counts matches as int, while the tournament takes an unsigned index.
    return context().tournament.changeSemifinalShootOut(static_cast<std::size_t>(m), shootOut);
}

std::optional<QString> SemifinalScreen::unlockQuestion() const
{
    return StageState::semifinalUnlockQuestion(context().tournament.store());
}

} // namespace trophalia
