#include "core/tournament/stagestate.h"

#include "core/tournament/datafile.h"
#include "core/tournament/knockoutstage.h"
#include "core/tournament/knockoutsteps.h"

#include <array>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<QStringView, 3> kCountedGroups = {u"a", u"b", u"c"};

const QString kGroupSection = u"1/16"_s;
const QString kEighthSection = u"1/8"_s;
const QString kSemiSection = u"semi"_s;
const QString kFinalSection = u"fina"_s;
const QString kComplete = u"Complete"_s;
const QString kYes = u"Yes"_s;
const QString kNo = u"No"_s;

QString slotKey(int n)
{
    return u"P"_s + QString::number(n);
}

} // namespace

StageState::StageState(AppFolder folder, SettingsStore store) : folder_(std::move(folder)), store_(std::move(store)) {}

qint64 StageState::completionCount() const
{
    qint64 count = 0;
    for (QStringView letter : kCountedGroups) {
        const auto entered = ResultsFile::countEntered(folder_, ResultsFile::groupFileName(letter));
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
        const auto entered = ResultsFile::countEntered(folder_, ResultsFile::groupFileName(counted));
        if (!entered)
            break;
        count += *entered;
    }
    return count;
}

void StageState::save(StageResult &result, const QString &section, const QString &key, const QString &value)
{
    StageKeys::save(store_, section, key, value, result.failures);
}

void StageState::remove(StageResult &result, const QString &section, const QString &key)
{
    StageKeys::remove(store_, section, key, result.failures);
}

void StageState::clear(StageResult &result, const QString &fileName, int lines)
{
    if (!ResultsFile::clear(folder_, fileName, lines))
        result.failures << u"write "_s + DataFile::builtName(fileName);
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
        save(result, kEighthSection, kComplete, kYes);
    if (result.count < kGroupValues) {
        save(result, kEighthSection, kComplete, kNo);
        save(result, kSemiSection, kComplete, kNo);
        result.change = LockChange::Open;
        for (int n = 1; n <= 4; ++n)
            remove(result, kEighthSection, slotKey(n));
        remove(result, kSemiSection, slotKey(1));
        remove(result, kSemiSection, slotKey(2));
        clearKnockoutResults(folder_,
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
    save(result, kGroupSection, kComplete, kYes);
    return result;
}

StageResult StageState::unlock()
{
    StageResult result;
    result.change = LockChange::Open;
    save(result, kEighthSection, kComplete, kNo);
    for (int n = 1; n <= 4; ++n)
        remove(result, kEighthSection, slotKey(n));
    remove(result, kSemiSection, slotKey(1));
    remove(result, kSemiSection, slotKey(2));
    clearKnockoutResults(folder_, {KnockoutStage::Semifinals, KnockoutStage::ThirdPlace, KnockoutStage::Final},
                         result.failures);
    return result;
}

StageResult StageState::reset()
{
    StageResult result;
    save(result, kGroupSection, kComplete, kNo);
    save(result, kEighthSection, kComplete, kNo);
    save(result, kSemiSection, kComplete, kNo);
    result.change = LockChange::Open;
    for (int n = 1; n <= 8; ++n)
        remove(result, kGroupSection, slotKey(n));
    for (int n = 1; n <= 4; ++n)
        remove(result, kEighthSection, slotKey(n));
    remove(result, kSemiSection, slotKey(1));
    remove(result, kSemiSection, slotKey(2));
    for (char16_t letter = u'a'; letter <= u'h'; ++letter)
        clear(result, ResultsFile::groupFileName(QStringView(&letter, 1)), 6);
    clearKnockoutResults(folder_,
                         {KnockoutStage::LastSixteen, KnockoutStage::QuarterFinals, KnockoutStage::Semifinals,
                          KnockoutStage::ThirdPlace, KnockoutStage::Final},
                         result.failures);
    return result;
}

} // namespace trophalia
