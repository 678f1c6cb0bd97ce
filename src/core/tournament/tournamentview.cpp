#include "core/tournament/tournamentview.h"

namespace trophalia {

TournamentView::TournamentView(const TournamentStore &store, Reach reach) : draft_(store)
{
    Tournament &tournament = draft_.tournament();
    // As Tournament::reachSemifinals and reachQuarterfinals run it, with each screen's view kept.
    groupStage_ = tournament.openGroupStage();
    switch (reach) {
    case Reach::GroupStage:
        break;
    case Reach::Semifinals:
        tournament.openFinalStage();
        semifinals_ = tournament.openSemifinals();
        break;
    case Reach::Quarterfinals:
        quarterfinals_ = tournament.openQuarterfinals();
        semifinals_ = tournament.openSemifinals();
        break;
    }
}

} // namespace trophalia
