#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace trophalia {

// The results a condition allows for one open fixture, as bits: 1 a home win, 2 a draw, 4 an away
// win.
using ResultMask = std::uint8_t;
inline constexpr ResultMask kAnyResult = 7;

// A group has six fixtures, so at most six are still to be played.
inline constexpr int kMaxOpenFixtures = 6;

// A condition on the outcomes of a group's open fixtures: for each open fixture in order, the
// results it allows (a "cube" in the space of outcomes). An outcome meets it when every fixture's
// result is allowed.
using OutcomeCondition = std::array<ResultMask, kMaxOpenFixtures>;

// An outcome of `open` fixtures is numbered by reading its results (0 home win, 1 draw, 2 away
// win) as the digits of a base-3 number, the first open fixture first.

// A few conditions that together allow exactly the outcomes flagged in `wanted` (3^open flags, by
// outcome number), found among the largest conditions inside them: simplest first, each later one
// narrowed to the outcomes the earlier ones leave, so that they read as "a win, or a draw if ...".
// Nothing when it takes more than `maxConditions`.
std::vector<OutcomeCondition> coverOutcomes(const std::vector<bool> &wanted, int open, std::size_t maxConditions);

// 3 to the power `open`: the number of outcomes of `open` fixtures.
int outcomeCount(int open);

} // namespace trophalia
