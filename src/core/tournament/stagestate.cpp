#include "core/tournament/stagestate.h"

#include "core/tournament/knockoutstage.h"
#include "core/tournament/knockoutsteps.h"

#include <array>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<QStringView, 3> kCountedGroups = {u"a", u"b", u"c"};

} // namespace

StageState::StageState(std::shared_ptr<TournamentStore> store) : store_(std::move(store)) {}

qint64 StageState::completionCount() const
{
    qint64 count = 0;
    for (QStringView letter : kCountedGroups) {
        const auto entered = ResultsFile::countEntered(*store_, ResultsFile::groupFileName(letter));
        if (!entered)
            break;
        count += *entered;
    }
    return count;
}

qint64 StageState::completionCountWith(QStringView letter, const GroupScores &scores) const
{
    qint64 count = 0;
    for (QStringView counted : kCountedGroups) {
        if (counted == letter) {
            count += ResultsFile::countEntered(ResultsFile::format(ResultsFile::toLines(scores)));
            continue;
        }
        const auto entered = ResultsFile::countEntered(*store_, ResultsFile::groupFileName(counted));
        if (!entered)
            break;
        count += *entered;
    }
    return count;
}

void StageState::deleteQualifiers(StageResult &result)
{
    for (const StageKey &key : StageKeys::Semifinalists)
        store_->remove(key, result.failures);
    for (const StageKey &key : StageKeys::SemifinalSlots)
        store_->remove(key, result.failures);
}

GroupStageEvaluation StageState::evaluate()
{
    GroupStageEvaluation result;
    result.count = completionCount();
    if (isLocked(result.count)) {
        const StageResult locked = lock();
        result.change = locked.change;
        result.failures << locked.failures;
    }
    if (result.count >= kGroupValues)
        store_->save(StageKeys::SemifinalsOpen, StageKeys::kYes, result.failures);
    if (result.count < kGroupValues) {
        store_->save(StageKeys::SemifinalsOpen, StageKeys::kNo, result.failures);
        store_->save(StageKeys::FinalOpen, StageKeys::kNo, result.failures);
        result.change = LockChange::Open;
        deleteQualifiers(result);
        clearKnockoutResults(*store_,
                             {KnockoutStage::QuarterFinals, KnockoutStage::Semifinals, KnockoutStage::ThirdPlace,
                              KnockoutStage::Final},
                             result.failures);
    }
    return result;
}

StageResult StageState::lock()
{
    StageResult result;
    result.change = LockChange::Lock;
    store_->save(StageKeys::GroupStageComplete, StageKeys::kYes, result.failures);
    return result;
}

StageResult StageState::unlock()
{
    StageResult result;
    result.change = LockChange::Open;
    store_->save(StageKeys::SemifinalsOpen, StageKeys::kNo, result.failures);
    deleteQualifiers(result);
    clearKnockoutResults(*store_, {KnockoutStage::Semifinals, KnockoutStage::ThirdPlace, KnockoutStage::Final},
                         result.failures);
    return result;
}

StageResult StageState::reset()
{
    StageResult result;
    for (const StageKey &key : {StageKeys::GroupStageComplete, StageKeys::SemifinalsOpen, StageKeys::FinalOpen})
        store_->save(key, StageKeys::kNo, result.failures);
    result.change = LockChange::Open;
    for (const StageKey &key : StageKeys::LastSixteen)
        store_->remove(key, result.failures);
    deleteQualifiers(result);
    for (char16_t letter = u'a'; letter <= u'h'; ++letter)
        ResultsFile::clear(*store_, ResultsFile::groupFileName(QStringView(&letter, 1)), 6, result.failures);
    clearKnockoutResults(*store_,
                         {KnockoutStage::LastSixteen, KnockoutStage::QuarterFinals, KnockoutStage::Semifinals,
                          KnockoutStage::ThirdPlace, KnockoutStage::Final},
                         result.failures);
    return result;
}

} // namespace trophalia
