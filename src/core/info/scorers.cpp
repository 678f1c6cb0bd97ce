/*
 * Builds the top scorers' ranking from roster records. Players without goals are dropped, each
 * remaining player gets its display line, and the list is ordered by goals.
 */
#include "core/info/scorers.h"

#include <algorithm>

namespace trophalia {

using namespace Qt::StringLiterals;

QString scorerEntryText(const RosterRecord &record)
{
    QString goals = QString::number(record.Goals);
    // Only one digit is padded: 3 gives "03", while 12 stays "12".
    if (goals.size() == 1)
        goals.prepend(u'0');
    return goals + u" goals - "_s + record.PlayerName + u" ("_s + record.TeamCode + u')';
}

std::vector<ScorerEntry> scorersRanking(const std::vector<RosterRecord> &records)
{
    std::vector<ScorerEntry> ranking;
    for (const RosterRecord &record : records) {
        if (record.Goals > 0)
            ranking.push_back({scorerEntryText(record), record});
    }
    // stable_sort keeps the file's order among players with equal goal counts.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const ScorerEntry &a, const ScorerEntry &b) { return a.record.Goals > b.record.Goals; });
    return ranking;
}

} // namespace trophalia
