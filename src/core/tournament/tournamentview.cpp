#include "core/tournament/tournamentview.h"

namespace trophalia {

TournamentView::TournamentView(const TournamentStore &store, Reach reach) : draft_(store)
{
    Tournament &tournament = draft_.tournament();
    switch (reach) {
    case Reach::GroupStage:
        tournament.openGroupStage();
        break;
    case Reach::Semifinals:
        tournament.reachSemifinals();
        break;
    case Reach::Quarterfinals:
        tournament.reachQuarterfinals();
        break;
    }
}

} // namespace trophalia
