#pragma once

#include "core/tournament/fixture.h"
#include "core/tournament/scoretext.h"
#include "core/tournament/shootouts.h"
#include "core/tournament/tournamentstore.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace trophalia {

using ThirdPlaceScores = std::array<ScoreText, 2>;
using ThirdPlaceTeams = std::array<QString, 2>;

// The third-place match as the final screen shows it below the final.
struct ThirdPlaceView
{
    ThirdPlaceTeams teams;
    bool fixtureFound = false; // false: thrd.txt is missing, stadium and kick-off are empty
    FixtureSlot slot;
    ThirdPlaceScores scores;
    ShootOut shootOut;
    bool boxesEnabled = false; // only while the semifinals are complete and both sides known
    std::optional<QString> winner;
};

// The match for third place between the semifinal losers: the loser of semifinal 1 at home, the
// loser of semifinal 2 away (StageKeys::SemifinalLosers), known once both semifinals are decided.
// Its results are kept in 3rd.res, its shoot-out in pens.res; it decides no stage key.
class ThirdPlaceStage
{
public:
    explicit ThirdPlaceStage(std::shared_ptr<TournamentStore> store);

    // The two losers once both semifinals are decided as counted from their results, else
    // "Loser Semifinal 1" and "Loser Semifinal 2".
    static ThirdPlaceTeams teams(const TournamentStore &store);
    // A side that names a team (no placeholder).
    static bool isDecided(const QString &team);

    // Reads thrd.txt, 3rd.res, pens.res and the keys; writes nothing.
    ThirdPlaceView load() const;

    // After a box changed: 3rd.res is rewritten (shoot-outs are dropped once a key press is done, by
    // Tournament::dropUndrawnShootOuts).
    QStringList changeScores(const ThirdPlaceScores &boxes);
    // A shoot-out box changed: taken while the match is drawn only.
    QStringList changeShootOut(const ShootOut &shootOut);

private:
    std::shared_ptr<TournamentStore> store_;
};

} // namespace trophalia
