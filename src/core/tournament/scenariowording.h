#pragma once

#include "core/tournament/scenariocover.h"

#include <QString>

#include <array>
#include <vector>

namespace trophalia {

// A fixture of a group still to be played: its number (1 to 6) and the positions (0 to 3) of its
// home and away teams in the group.
struct OpenFixture
{
    int number = 0;
    int home = 0;
    int away = 0;
};

// The outcomes of a group's open fixtures in which one team finishes first, goes through (first
// or second), or is level on points across the line between second and third: one flag per
// outcome, by outcome number (see scenariocover.h).
struct TeamOutcomes
{
    std::vector<bool> first;
    std::vector<bool> through;
    std::vector<bool> onGoals;
};

// What the team at position `team` needs, in words a fan reads: "Through whatever happens",
// "Needs a win against Japan, or a draw if Mexico do not beat Greece", "Out whatever happens", ...
// `names` are the group's teams by position.
QString scenarioSummary(const std::vector<OpenFixture> &open, const std::array<QString, 4> &names, int team,
                        const TeamOutcomes &outcomes);

} // namespace trophalia
