/*
 * Gives the draft's tournament a fresh overlay over the given store.
 */
#include "core/tournament/tournamentdraft.h"

namespace trophalia {

TournamentDraft::TournamentDraft(const TournamentStore &store)
    : overlay_(std::make_shared<TournamentOverlay>(store)), tournament_(overlay_)
{
}

} // namespace trophalia
