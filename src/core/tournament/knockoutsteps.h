#pragma once

#include "core/tournament/fixture.h"
#include "core/tournament/knockoutstage.h"
#include "core/tournament/scoreboxes.h"
#include "core/tournament/scoretext.h"
#include "core/tournament/shootouts.h"
#include "core/tournament/stagestate.h"
#include "core/tournament/tournamentstore.h"

#include <QStringList>

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace trophalia {

// The steps in which the knockout stages' rules (quarter-finals, semifinals, final) are the same.

// The side that goes through: the one with more goals, else, on a draw, the shoot-out's winner.
// Nothing while a box holds no value, or on a draw the shoot-out does not decide.
std::optional<std::size_t> matchWinner(QStringView home, QStringView away, const ShootOut &shootOut);

// Whether every box holds an entered value.
bool allEntered(std::span<const ScoreText> boxes);

// The stage's fixture slots as its screen loads them; when its fixture file cannot be read, false
// and as many empty slots as the stage has matches.
bool readKnockoutSlots(const TournamentStore &store, KnockoutStage stage, std::vector<FixtureSlot> &places);

// The stage's boxes as its results file holds them: home and away of each match in turn.
void readKnockoutBoxes(const TournamentStore &store, KnockoutStage stage, std::span<ScoreText> boxes);

// Values of the stage's results file that are not "-", to the end of the file; 0 when it is
// missing.
qint64 knockoutEnteredCount(const TournamentStore &store, KnockoutStage stage);

// The stage's results file written whole from its boxes; a failure is added to `failures`.
void writeKnockoutBoxes(TournamentStore &store, KnockoutStage stage, std::span<const ScoreText> boxes,
                        QStringList &failures);

// The results files of `stages` rewritten as all "-", their matches' shoot-outs removed, and what
// those results decided with them: the semifinal winners and losers, the champion. Each failure
// is added to `failures`.
void clearKnockoutResults(TournamentStore &store, std::initializer_list<KnockoutStage> stages, QStringList &failures);

// A shoot-out box of match `match` of the stage changed: `boxes` are read from the stage's results
// file, and the shoot-out is stored only while that match is drawn. Whether it was taken; a failed
// write is added to `failures`.
bool setShootOutWhileDrawn(TournamentStore &store, KnockoutStage stage, std::size_t match, const ShootOut &shootOut,
                           std::span<ScoreText> boxes, QStringList &failures);

// After a change of a stage's boxes: the shoot-out of every match that is not drawn any more is
// removed (the other matches' lines stay).
void dropUndrawnShootOuts(TournamentStore &store, KnockoutStage stage, std::span<const ScoreText> boxes,
                          QStringList &failures);

// A loaded stage that the stage before it does not open yet: every box set to "-" in turn, each a
// change of its own through `change(teams, scores)` (a box that already shows "-" does not
// change), then the boxes disabled.
template <typename View, typename Change>
void closeKnockoutBoxes(View &view, Change change)
{
    for (ScoreText &box : view.scores) {
        if (box == kNotEntered)
            continue;
        box = kNotEntered.toString();
        const StageResult changed = change(view.teams, view.scores);
        view.boxes = applied(view.boxes, changed.change);
        view.failures << changed.failures;
    }
    view.boxes.enabled = false;
}

} // namespace trophalia
