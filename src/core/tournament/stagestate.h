#pragma once

#include "core/tournament/resultsfile.h"
#include "core/tournament/scoreboxes.h"
#include "core/tournament/tournamentstore.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <optional>

namespace trophalia {

// What a stage-state operation did. Every step runs even when an earlier one failed, as the
// screens expect; the steps that failed are named here so a caller can tell the user.
struct StageResult
{
    LockChange change = LockChange::None;
    QStringList failures; // as TournamentStore names the steps: "write data\semi.res", ...

    bool ok() const { return failures.isEmpty(); }
};

struct GroupStageEvaluation : StageResult
{
    qint64 count = 0;
};

// The group stage's state over the tournament's store: the completion count of the group results
// files, its lock, its unlock and the reset of all results. Later stages open, lock and clear
// through the keys and files this class writes.
class StageState
{
public:
    static constexpr qint64 kGroupValues = 24; // two groups of six fixtures, two values each

    explicit StageState(std::shared_ptr<TournamentStore> store);

    // Entered values of groupa.res, groupb.res and groupc.res, read to their ends; counting stops
    // at the first file that cannot be read.
    qint64 completionCount() const;
    // The count as it would be if group `letter`'s file held exactly `scores`.
    qint64 completionCountWith(QStringView letter, const GroupScores &scores) const;

    // The group stage is locked exactly when its count is 24; above that (extra values in a
    // file) the semifinals open but nothing locks.
    static bool isLocked(qint64 count) { return count == kGroupValues; }

    // Counts; at exactly 24 locks; at 24 or more opens the semifinals (SemifinalsOpen = "Yes");
    // below 24 applies the incomplete cascade, which clears every later stage.
    GroupStageEvaluation evaluate();
    // Sets GroupStageComplete to "Yes"; the boxes lock.
    StageResult lock();
    // The unlock button, once the user has confirmed: closes the semifinals and clears their, the
    // third-place match's and the final's results with their shoot-outs and what they decided. Neither counts nor evaluates: the next score change does.
    StageResult unlock();
    // Reset all results, once the user has confirmed: every stage back to "No", every results file
    // rewritten empty (missing ones created), the shoot-outs removed, and with them the semifinal
    // winners and losers and the champion they decided.
    StageResult reset();

    const TournamentStore &store() const { return *store_; }

    // The group stage unlock's question: "Estas seguro que quieres destrabar los resultados?",
    // and, when knockout results are typed, a second line naming the stages whose results it
    // clears ("Se borraran los resultados de semifinales, tercer puesto y final.").
    static QString unlockQuestion(const TournamentStore &store);
    // The semifinals' unlock's question while the third-place match or the final holds results
    // (it clears them); nothing, as it always asked nothing, while they hold none.
    static std::optional<QString> semifinalUnlockQuestion(const TournamentStore &store);

private:
    // The group stage closed: the semifinalists and the semifinals' slots deleted, as every cascade
    // of the group stage deletes them.
    void deleteQualifiers(StageResult &result);

    std::shared_ptr<TournamentStore> store_;
};

} // namespace trophalia
