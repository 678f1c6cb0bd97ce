#pragma once

#include "core/tournament/tournament.h"
#include "core/tournament/tournamentoverlay.h"

#include <memory>

namespace trophalia {

// The tournament run on an overlay of a store: its steps write to memory only, and the store below
// stays as it is. A command decides on what the steps show and leave here first; then it applies
// them as a whole (changes().applyTo(store)), or, refused, drops the draft and has written nothing.
class TournamentDraft
{
public:
    explicit TournamentDraft(const TournamentStore &store);

    Tournament &tournament() { return tournament_; }
    const Tournament &tournament() const { return tournament_; }

    // What the steps so far change in the store below.
    TournamentChanges changes() const { return overlay_->changes(); }

private:
    std::shared_ptr<TournamentOverlay> overlay_;
    Tournament tournament_;
};

} // namespace trophalia
