#pragma once

#include "core/tournament/fixturefile.h"
#include "core/tournament/resultsfile.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace trophalia {

// Where a team finishes in one outcome of the group's open fixtures. Only points are known in an
// outcome, so a place is certain only when goals cannot change it.
enum class ScenarioPlace : std::uint8_t {
    First,   // group winner whatever the goals
    TopTwo,  // in the first two whatever the goals, first place still open
    Out,     // third or fourth whatever the goals
    OnGoals, // level on points with a team across the line between second and third
};

QString placeText(ScenarioPlace place); // "first", "top two", "out", "on goals"

// The result of one open fixture in an outcome, from the home side's view.
enum class FixtureOutcome : std::uint8_t { HomeWin, Draw, AwayWin };

QChar outcomeLetter(FixtureOutcome outcome); // 'H', 'D', 'A'

struct TeamScenario
{
    QString team;
    int position = 0; // 1 to 4
    // How many outcomes give each place.
    int first = 0;
    int topTwo = 0;
    int out = 0;
    int onGoals = 0;
    // What the team needs, in words a fan reads ("Through whatever happens", "Needs a win
    // against Japan, or a draw if Mexico do not beat Greece", ...).
    QString summary;
};

struct ScenarioOutcome
{
    std::vector<FixtureOutcome> results; // one per open fixture, in fixture order
    std::array<ScenarioPlace, 4> places{}; // by team position
};

// What each team of a group needs: every fixture with a side not entered is still to be played;
// every combination of their outcomes (home win, draw, away win) is ranked by points as the group
// table ranks, with goal difference, goals and the order of the group file deciding only where the
// goals still to come cannot change the order (two level teams that meet are ordered by that
// match where any winning margin puts the winner ahead, and a draw between them keeps the order
// their earlier goals give). When every fixture is played, the places are the table's.
struct GroupScenarios
{
    std::vector<int> open; // fixture numbers 1 to 6 still to be played
    std::array<TeamScenario, 4> teams; // by position
    std::vector<ScenarioOutcome> outcomes; // 3^open.size() of them; empty unless asked for

    static GroupScenarios compute(const GroupFixtures &fixtures, const GroupScores &scores, bool withOutcomes = false);
};

} // namespace trophalia
