#pragma once

#include "core/tournament/kickofftext.h"

#include <QString>

#include <array>

namespace trophalia {

// One scheduled match. Home is the left-hand side on every screen and the first value of the
// match's results line.
struct Fixture
{
    QString home;
    QString away;
    QString stadium;
    KickOffText kickOff;
};

// Where and when a match is played: one line of a fixture file.
struct FixtureSlot
{
    QString stadium;
    KickOffText kickOff;
};

// Team positions (1 to 4) of the home and away sides of group fixtures 1 to 6. The table, not the
// file, fixes who plays whom.
struct Pairing
{
    int home;
    int away;
};
inline constexpr std::array<Pairing, 6> kGroupPairings = {{{1, 4}, {3, 2}, {2, 4}, {1, 3}, {2, 1}, {4, 3}}};

} // namespace trophalia
