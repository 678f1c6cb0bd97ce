/*
 * Keeps the group stage's state in the store and, through settings keys and results files, the
 * state of every later stage. The completion count sums the entered values of group files a to c,
 * and evaluate uses it to choose between locking, opening the semifinals and the incomplete
 * cascade. Unlock and reset clear keys and files without counting. Each step appends its failed
 * writes to the result's failures, and the steps after it still run.
 */
#include "core/tournament/stagestate.h"

#include "core/tournament/knockoutstage.h"
#include "core/tournament/knockoutsteps.h"

#include <array>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

// Only these three groups feed the completion count, while reset clears the files of groups a to
// h.
constexpr std::array<QStringView, 3> kCountedGroups = {u"a", u"b", u"c"};

} // namespace

StageState::StageState(std::shared_ptr<TournamentStore> store) : store_(std::move(store)) {}

qint64 StageState::completionCount() const
{
    qint64 count = 0;
    for (QStringView letter : kCountedGroups) {
        const auto entered = ResultsFile::countEntered(*store_, ResultsFile::groupFileName(letter));
        // A file that cannot be read ends the sum, so files after it are never counted: a readable
        // a, an unreadable b and a readable c count a alone.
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
            // The proposed scores are counted from the text they would be written as, so nothing
            // is read from or written to the store for this group.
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
    // At exactly 24 values the lock is saved and its change kept, because the incomplete branch
    // below does not run. At 25 the semifinals open but the change stays None. At 23 both open
    // keys become "No" and the change is Open.
    if (isLocked(result.count)) {
        const StageResult locked = lock();
        result.change = locked.change;
        result.failures << locked.failures;
    }
    if (result.count >= kGroupValues)
        store_->save(StageKeys::SemifinalsOpen, StageKeys::kYes, result.failures);
    // This cascade runs on every evaluation with a short count, not only when the count drops. It
    // clears the semifinalists, the semifinal slots and every knockout result from the
    // quarter-finals on.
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
    // Unlike evaluate's cascade, this leaves the quarter-finals' results and FinalOpen as they
    // are.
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
    // Every group file from a to h is cleared, including those outside the completion count. Each
    // name is built from a one-character view over the loop variable.
    for (char16_t letter = u'a'; letter <= u'h'; ++letter)
        ResultsFile::clear(*store_, ResultsFile::groupFileName(QStringView(&letter, 1)), 6, result.failures);
    clearKnockoutResults(*store_,
                         {KnockoutStage::LastSixteen, KnockoutStage::QuarterFinals, KnockoutStage::Semifinals,
                          KnockoutStage::ThirdPlace, KnockoutStage::Final},
                         result.failures);
    return result;
}

namespace {

bool holdsResults(const TournamentStore &store, KnockoutStage stage)
{
    // A stage holds results as soon as any one of its boxes has an entered value.
    return knockoutEnteredCount(store, stage) > 0;
}

// "a", "a y b", "a, b y c".
QString spokenList(const QStringList &items)
{
    // No items give an empty string and one item gives itself. Three items give "a, b" joined to "
    // y c".
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(u", "_s) + u" y "_s + items.last();
}

} // namespace

QString StageState::unlockQuestion(const TournamentStore &store)
{
    QString question = u"Estas seguro que quieres destrabar los resultados?"_s;
    QStringList cleared;
    const std::array<std::pair<KnockoutStage, QString>, 3> stages = {{
        {KnockoutStage::Semifinals, u"semifinales"_s},
        {KnockoutStage::ThirdPlace, u"tercer puesto"_s},
        {KnockoutStage::Final, u"final"_s},
    }};
    for (const auto &[stage, name] : stages) {
        if (holdsResults(store, stage))
            cleared << name;
    }
    // The second line appears only when at least one of the three stages holds results. The
    // quarter-finals are never named here.
    if (!cleared.isEmpty())
        question += u"\nSe borraran los resultados de "_s + spokenList(cleared) + u"."_s;
    return question;
}

std::optional<QString> StageState::semifinalUnlockQuestion(const TournamentStore &store)
{
    // Results in the semifinals alone do not produce a question; only the third-place match or the
    // final does.
    if (!holdsResults(store, KnockoutStage::ThirdPlace) && !holdsResults(store, KnockoutStage::Final))
        return std::nullopt;
    return u"Estas seguro que quieres destrabar los resultados de semifinales? Se borraran los resultados de "
           "tercer puesto y final."_s;
}

} // namespace trophalia
