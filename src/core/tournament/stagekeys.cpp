/*
 * Builds the command-line name of one stage-state entry and the ordered list of every entry from
 * the constants StageKeys declares; it keeps no state of its own.
 */
#include "core/tournament/stagekeys.h"

namespace trophalia {

using namespace Qt::StringLiterals;

QString StageKey::name() const
{
    return QString(section) + u'/' + QString(key);
}

std::vector<StageKey> StageKeys::all()
{
    std::vector<StageKey> keys = {GroupStageComplete};
    keys.insert(keys.end(), LastSixteen.begin(), LastSixteen.end());
    keys.push_back(SemifinalsOpen);
    keys.insert(keys.end(), Semifinalists.begin(), Semifinalists.end());
    keys.push_back(FinalOpen);
    // Each semifinal's winner is listed just before its loser, giving P1W, P1L, P2W, P2L rather
    // than both winners first.
    for (std::size_t match = 0; match < 2; ++match) {
        keys.push_back(SemifinalWinners[match]);
        keys.push_back(SemifinalLosers[match]);
    }
    keys.insert(keys.end(), SemifinalSlots.begin(), SemifinalSlots.end());
    keys.push_back(Champion);
    return keys;
}

} // namespace trophalia
