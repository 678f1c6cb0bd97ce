// trophalia-cli unlock: a result screen's unlock button pressed on its own, through the screens'
// own flow.
#include "cli/cli.h"
#include "cli/screenflow.h"

#include <QJsonArray>

namespace trophalia::cli {

using namespace Qt::StringLiterals;

namespace {

// What an unlock did, or why there was nothing to unlock.
struct UnlockOutcome
{
    QString refusal;
    QStringList failures;
    QString title;       // "Group stage"
    qint64 count = 0;    // the values counted when the screen opened
    qint64 values = 0;   // how many lock the stage
    QString effect;      // what the unlock cleared, for people
};

// The group stage screen opened, and its unlock button, once confirmed.
UnlockOutcome unlockGroup(Tournament &tournament)
{
    UnlockOutcome outcome;
    outcome.title = u"Group stage"_s;
    outcome.values = StageState::kGroupValues;
    const GroupStageOpening opening = tournament.openGroupStage();
    outcome.failures << opening.evaluation.failures;
    outcome.count = tournament.stageState().completionCount();
    if (!opening.boxes.unlockShown) {
        outcome.refusal = u"the group stage is not locked ("_s + ofValues(outcome.count, outcome.values)
            + u" counted): nothing to unlock"_s;
        return outcome;
    }
    outcome.failures << tournament.unlockGroupStage().failures;
    outcome.effect = u"the semifinal, third-place and final results are cleared with their shoot-outs and the "
                     "winners they decided, and "_s
        + keyText(StageKeys::SemifinalsOpen) + u" is \"No\""_s;
    return outcome;
}

// "Final Stage" from the group stage screen, which opens the semifinals screen (and the final
// below it), and the semifinals' unlock button. The final screen's reload after it reads only.
UnlockOutcome unlockSemifinals(Tournament &tournament)
{
    UnlockOutcome outcome;
    outcome.title = u"Semifinals"_s;
    outcome.values = SemifinalStage::kValues;
    const SemifinalView view = tournament.reachSemifinals();
    outcome.failures << view.failures;
    outcome.count = tournament.semifinalCount();
    if (!view.boxes.unlockShown) {
        outcome.refusal = view.boxes.enabled
            ? u"the semifinals are not locked ("_s + ofValues(outcome.count, outcome.values)
                + u" entered): nothing to unlock"_s
            : u"the semifinals are closed: the group stage is not complete, nothing to unlock"_s;
        return outcome;
    }
    outcome.failures << tournament.unlockSemifinals().failures;
    outcome.effect = u"the third-place and final results are cleared and "_s + keyText(StageKeys::FinalOpen)
        + u" is \"No\"; the semifinal results, their shoot-outs and winners stay"_s;
    return outcome;
}

// The quarter-finals screen of a tournament of three groups, opened after the group stage screen,
// and its unlock button. The screen keeps the semifinals screen (and the final) open beside it and
// reloads it after the unlock, as on its opening: with the semifinals closed again
// (StageKeys::SemifinalsOpen "No"), that load wipes the semifinals.
UnlockOutcome unlockQuarterfinals(Tournament &tournament)
{
    UnlockOutcome outcome;
    outcome.title = u"Quarter-finals"_s;
    outcome.values = QuarterfinalStage::kValues;
    const QuarterfinalView view = tournament.reachQuarterfinals();
    outcome.failures << view.failures;
    outcome.count = tournament.quarterfinalCount();
    if (!view.boxes.unlockShown) {
        outcome.refusal = view.boxes.enabled
            ? u"the quarter-finals are not locked ("_s + ofValues(outcome.count, outcome.values)
                + u" entered): nothing to unlock"_s
            : quarterfinalsClosed(view.groupValues) + u", nothing to unlock"_s;
        return outcome;
    }
    outcome.failures << tournament.unlockQuarterfinals().failures;
    outcome.failures << tournament.openSemifinals().failures;
    outcome.effect = keyText(StageKeys::SemifinalsOpen)
        + u" is \"No\", so the semifinals screen's reload cleared the semifinal, third-place and final results; "
          "the quarter-final results and winners stay"_s;
    return outcome;
}

UnlockOutcome unlockOn(Tournament &tournament, const QString &stage)
{
    if (stage == u"semi")
        return unlockSemifinals(tournament);
    if (stage == u"quarter")
        return unlockQuarterfinals(tournament);
    return unlockGroup(tournament);
}

} // namespace

int Cli::unlock()
{
    static const QStringList stages = {u"group"_s, u"semi"_s, u"quarter"_s};
    if (!checkWords(1, 1) || !stages.contains(args_.words[1]) || !checkOptions(true, false, false)
        || playerOptionsGiven()) {
        return usage(u"usage: unlock group|semi|quarter [--json]"_s);
    }
    const QString stage = args_.words[1];
    if (const QString missing = missingFor(stage); !missing.isEmpty())
        return refuse(missing);
    // Tried on a draft first: a stage that is not locked leaves every file and key as it was (opening
    // the screens alone may write, as the semifinals' wipe does).
    const auto done = decideThenWrite([&](Tournament &tournament) { return unlockOn(tournament, stage); });
    if (const auto *refusal = std::get_if<QString>(&done))
        return refuse(*refusal);
    const UnlockOutcome &outcome = std::get<UnlockOutcome>(done);

    if (args_.json) {
        printJson({{u"stage"_s, stage},
                   {u"unlocked"_s, true},
                   {u"count"_s, outcome.count},
                   {u"values"_s, outcome.values},
                   {u"failures"_s, QJsonArray::fromStringList(outcome.failures)},
                   {u"keys"_s, stageKeysJson()}});
    } else {
        out_ << outcome.title << " unlocked (" << ofValues(outcome.count, outcome.values) << "): " << outcome.effect
             << ".\n";
        out_ << "The lock comes back whenever the stage's screen opens with all its values entered, as every score "
                "command opens it; give score ... --unlock to change a result.\n";
    }
    return finish(outcome.failures);
}

} // namespace trophalia::cli
