#pragma once

#include "core/tournament/tournamentdraft.h"

namespace trophalia {

// What the result screens show once opened, worked out from the files and the settings alone:
// the screens open on a draft that is thrown away with this view, so nothing is written. They open
// as a user reaches them, and what one screen's opening writes (the stage keys, a wiped stage)
// shows in the next, as it does on the screens.
class TournamentView
{
public:
    enum class Reach {
        // The group stage screen opened.
        GroupStage,
        // Then its "Final Stage": the semifinals screen loads, and the final below it.
        Semifinals,
        // In a tournament of three groups: the group stage screen, then the quarter-finals screen
        // with the semifinals screen beside it.
        Quarterfinals,
    };

    TournamentView(const TournamentStore &store, Reach reach);

    // The placings, the matches of every stage and the final's view as the screens show them.
    const Tournament &tournament() const { return draft_.tournament(); }
    // The stage keys and the results files as the openings leave them.
    const TournamentStore &store() const { return draft_.tournament().store(); }

    // What the group stage screen's opening shows (every reach opens it first).
    const GroupStageOpening &groupStage() const { return groupStage_; }
    // The semifinals screen's load, for Reach::Semifinals and Reach::Quarterfinals.
    const std::optional<SemifinalView> &semifinals() const { return semifinals_; }
    // The quarter-finals screen's load, for Reach::Quarterfinals.
    const std::optional<QuarterfinalView> &quarterfinals() const { return quarterfinals_; }

private:
    TournamentDraft draft_;
    GroupStageOpening groupStage_;
    std::optional<SemifinalView> semifinals_;
    std::optional<QuarterfinalView> quarterfinals_;
};

} // namespace trophalia
