#pragma once

#include "core/tournament/fixture.h"
#include "core/tournament/semifinalstage.h"
#include "core/tournament/shootouts.h"
#include "core/tournament/stagestate.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace trophalia {

using FinalScores = std::array<ScoreText, 2>;
using Finalists = std::array<QString, 2>;

// The final screen as it stands after loading.
struct FinalView
{
    Finalists finalists;
    bool fixtureFound = false; // false: fina.txt is missing, stadium and kick-off are empty
    FixtureSlot slot;
    FinalScores scores;
    ShootOut shootOut;
    bool boxesEnabled = false; // only while the semifinals are complete and both finalists decided
    QString championLine;      // "Congratulations ..., Trophalia Champions." or empty
};

// The final screen's rules, without the window: who the finalists are, the champion line and a
// score change. There is no lock and no completion key for the final.
class FinalStage
{
public:
    explicit FinalStage(std::shared_ptr<TournamentStore> store);

    // "Winner Semifinal 1" and "Winner Semifinal 2" while the group stage is incomplete; once it is
    // complete, the stored semifinal winners, or both teams of an undecided semifinal joined by
    // " o " ("or").
    Finalists finalists(const SemifinalTeams &semifinalTeams) const;

    // Reads fina.txt and fina.res and the keys; writes nothing.
    FinalView load(const SemifinalTeams &semifinalTeams) const;

    // After a box changed (its shoot-out, kept while a key press passes through other scores, is
    // dropped by Tournament::dropUndrawnShootOuts once the key press is done): the champion is stored
    // while the final is decided (more goals, or a draw and a shoot-out with a winner) and removed
    // while it is not; fina.res is rewritten. Returns the steps that failed.
    QStringList changeScores(const Finalists &finalists, const FinalScores &boxes);
    // A shoot-out box changed: taken while the final is drawn only; then the champion as above.
    QStringList changeShootOut(const Finalists &finalists, const ShootOut &shootOut);

    // The congratulation line: the winner's, once the final is decided; empty while it is not.
    static QString championLine(const Finalists &finalists, const FinalScores &boxes, const ShootOut &shootOut);

    // A finalist label that names one team: neither a "Winner Semifinal" placeholder nor two teams
    // joined by " o ". Only then are the team's animation and the game launch offered.
    static bool isDecided(const QString &finalist);

private:
    void crown(const Finalists &finalists, const FinalScores &boxes, const ShootOut &shootOut, QStringList &failures);

    std::shared_ptr<TournamentStore> store_;
};

} // namespace trophalia
