#pragma once

#include "core/info/rosterfile.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace trophalia {

// One line of the top scorers' ranking.
struct ScorerEntry
{
    // "03 goals - Ramiro Vidal (ARG)": the goal count with a "0" in front when it has one digit.
    QString text;
    RosterRecord record;
};

// The entry text of a scorer.
QString scorerEntryText(const RosterRecord &record);

// Every player with at least one goal, most goals first; equal counts keep the file's order.
std::vector<ScorerEntry> scorersRanking(const std::vector<RosterRecord> &records);

// The only entry of the ranking when nobody has scored (with its blanks: 23 before, one after).
inline constexpr QStringView kNoGoalsEntry = u"                       No goals have been scored yet ";

} // namespace trophalia
