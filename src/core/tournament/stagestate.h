#pragma once

#include "core/content/appfolder.h"
#include "core/settings/settingsstore.h"
#include "core/tournament/resultsfile.h"
#include "core/tournament/scoreboxes.h"
#include "core/tournament/stagekeys.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace trophalia {

// What a stage-state operation did. Every step runs even when an earlier one failed, as the
// screens expect; the steps that failed are named here so a caller can tell the user.
struct StageResult
{
    LockChange change = LockChange::None;
    QStringList failures; // e.g. "write data\semi.res", "save 1/8/Complete"

    bool ok() const { return failures.isEmpty(); }
};

struct GroupStageEvaluation : StageResult
{
    qint64 count = 0;
};

// The group stage's state over the settings store and the data folder: the completion count of
// the group results files, its lock, its unlock and the reset of all results. Later stages open,
// lock and clear through the keys and files this class writes.
class StageState
{
public:
    static constexpr qint64 kGroupValues = 24; // two groups of six fixtures, two values each

    StageState(AppFolder folder, SettingsStore store);

    // Entered values of groupa.res, groupb.res and groupc.res, read to their ends; counting stops
    // at the first file that cannot be read.
    qint64 completionCount() const;
    // The count as it would be if group `letter`'s file held exactly `scores`.
    qint64 completionCountWith(QStringView letter, const GroupScores &scores) const;

    // The group stage is locked exactly when its count is 24; above that (extra values in a
    // file) the semifinals open but nothing locks.
    static bool isLocked(qint64 count) { return count == kGroupValues; }

    // Counts; at exactly 24 locks; at 24 or more opens the semifinals ("1/8" "Complete" = "Yes");
    // below 24 applies the incomplete cascade, which clears every later stage.
    GroupStageEvaluation evaluate();
    // Sets "1/16" "Complete" to "Yes"; the boxes lock.
    StageResult lock();
    // The unlock button, once the user has confirmed: closes the semifinals and clears their and
    // the final's results. Neither counts nor evaluates: the next score change does.
    StageResult unlock();
    // Reset all results, once the user has confirmed: every stage back to "No", every results file
    // rewritten empty (missing ones created). Semifinal winners and the champion stay.
    StageResult reset();

    const AppFolder &folder() const { return folder_; }
    SettingsStore &store() { return store_; }

private:
    void save(StageResult &result, const QString &section, const QString &key, const QString &value);
    void remove(StageResult &result, const QString &section, const QString &key);
    void clear(StageResult &result, const QString &fileName, int lines);

    AppFolder folder_;
    SettingsStore store_;
};

} // namespace trophalia
