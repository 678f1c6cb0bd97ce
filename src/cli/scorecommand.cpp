// trophalia-cli score: a result typed into a result screen's boxes, through the screens' own flow.
#include "cli/cli.h"

#include "core/tournament/datafile.h"
#include "core/tournament/fixturefile.h"
#include "core/tournament/resultsfile.h"
#include "core/tournament/scoretyping.h"

#include <functional>
#include <vector>

namespace trophalia::cli {

using namespace Qt::StringLiterals;

namespace {

// A score box holds at most one character, and only one the results file can hold, as the
// screens' boxes keep it.
bool isBoxValue(const QString &value)
{
    return value.size() <= 1 && typedScore(value) == value;
}

QString shown(const ScoreText &value)
{
    return value.isEmpty() ? u"(empty)"_s : value;
}

// One stage's score boxes as a user types into them: every key press empties its box and then
// enters its character, each a change the stage handles; a locked stage needs its unlock button.
struct Typist
{
    std::vector<ScoreText> boxes;
    ScoreBoxes state;
    std::function<LockChange(const std::vector<ScoreText> &, QStringList &)> change;
    std::function<LockChange(QStringList &)> unlock; // empty: the stage has no unlock button
};

// How typing went.
struct Typed
{
    // The edit that found the boxes locked without leave to unlock them, if any: nothing more
    // was typed from there on.
    std::optional<std::size_t> refusedAt;
    // Whether an earlier edit of the same command was typed before that.
    bool typedBefore = false;
    QStringList failures;
};

Typed type(Typist &typist, const std::vector<std::pair<std::size_t, ScoreText>> &edits, bool mayUnlock)
{
    Typed typed;
    for (std::size_t e = 0; e < edits.size(); ++e) {
        const auto &[box, wanted] = edits[e];
        const QList<ScoreText> values = typedValues(typist.boxes[box], wanted);
        if (values.isEmpty())
            continue;
        if (!typist.state.enabled) {
            if (!mayUnlock || !typist.unlock || !typist.state.unlockShown) {
                typed.refusedAt = e;
                return typed;
            }
            typist.state = applied(typist.state, typist.unlock(typed.failures));
        }
        // One key press: a lock caused by its emptying does not stop its character.
        for (const ScoreText &value : values) {
            typist.boxes[box] = value;
            typist.state = applied(typist.state, typist.change(typist.boxes, typed.failures));
        }
        typed.typedBefore = true;
    }
    return typed;
}

template <std::size_t N>
std::vector<ScoreText> toVector(const std::array<ScoreText, N> &boxes)
{
    return std::vector<ScoreText>(boxes.begin(), boxes.end());
}

template <std::size_t N>
std::array<ScoreText, N> toArray(const std::vector<ScoreText> &boxes)
{
    std::array<ScoreText, N> array;
    std::copy_n(boxes.begin(), N, array.begin());
    return array;
}

struct ScoreRequest
{
    QString stage; // "a", "b", "semi", "final"
    int number = 1;
    ScoreText home;
    ScoreText away;
    bool mayUnlock = false;
};

// What a score command did, or would do.
struct ScoreOutcome
{
    QString refusal;
    QStringList failures;
    QStringList report;
};

QString groupLockRefusal(const Tournament &tournament, const Typed &typed)
{
    if (typed.typedBefore) {
        return u"typing the home score locks the group stage (24 values counted) before the away score can be "
               "typed; give --unlock to type it"_s;
    }
    const QString groupC = ResultsFile::groupFileName(u"c");
    const qint64 inGroupC = ResultsFile::countEntered(tournament.folder(), groupC).value_or(0);
    if (inGroupC > 0) {
        return u"the group stage is locked: its results files hold 24 values, "_s + QString::number(inGroupC)
            + u" of them in "_s + DataFile::builtName(groupC) + u"; give --unlock to change a result"_s;
    }
    return u"the group stage is locked (all 24 values entered); give --unlock to change a result"_s;
}

// The group stage screen opened on the request's group, and the two boxes typed.
ScoreOutcome scoreGroup(Tournament &tournament, const ScoreRequest &request)
{
    ScoreOutcome outcome;
    const GroupStageOpening opening = tournament.openGroupStage();
    outcome.failures << opening.evaluation.failures;
    const LoadedGroup group = request.stage == u"a" ? opening.shown : tournament.loadGroup(request.stage);

    GroupStageEvaluation last = opening.evaluation;
    Typist typist;
    typist.boxes = toVector(group.scores);
    typist.state = opening.boxes;
    typist.change = [&](const std::vector<ScoreText> &boxes, QStringList &failures) {
        last = tournament.changeGroupScores(request.stage, group.fixtures.teams, toArray<12>(boxes));
        failures << last.failures;
        return last.change;
    };
    typist.unlock = [&](QStringList &failures) {
        const StageResult unlocked = tournament.unlockGroupStage();
        failures << unlocked.failures;
        return unlocked.change;
    };
    const std::size_t homeBox = static_cast<std::size_t>(2 * (request.number - 1));
    const Typed typed = type(typist, {{homeBox, request.home}, {homeBox + 1, request.away}}, request.mayUnlock);
    outcome.failures << typed.failures;
    if (typed.refusedAt) {
        outcome.refusal = groupLockRefusal(tournament, typed);
        return outcome;
    }

    const Fixture fixture = group.fixtures.fixture(request.number);
    const qint64 count = tournament.stageState().completionCount();
    outcome.report << group.fixtures.title() + u", fixture "_s + QString::number(request.number) + u": "_s + fixture.home
            + u" "_s + shown(typist.boxes[homeBox]) + u" - "_s + shown(typist.boxes[homeBox + 1]) + u" "_s + fixture.away;
    outcome.report << u"Group stage: "_s + (typist.state.enabled ? u"open"_s : u"locked"_s) + u" ("_s
            + QString::number(count) + u" of "_s + QString::number(StageState::kGroupValues) + u" values)"_s;
    return outcome;
}

// "Final Stage" from the group stage screen, which opens the semifinals screen (and the final).
SemifinalView openSemifinals(Tournament &tournament, QStringList &failures)
{
    failures << tournament.openGroupStage().evaluation.failures;
    failures << tournament.openFinalStage().failures;
    SemifinalView view = tournament.openSemifinals();
    failures << view.failures;
    return view;
}

ScoreOutcome scoreSemifinal(Tournament &tournament, const ScoreRequest &request)
{
    ScoreOutcome outcome;
    const SemifinalView view = openSemifinals(tournament, outcome.failures);
    if (!view.boxes.enabled && !view.boxes.unlockShown) {
        outcome.refusal = u"the semifinals are closed: the group stage is not complete"_s;
        return outcome;
    }
    Typist typist;
    typist.boxes = toVector(view.scores);
    typist.state = view.boxes;
    typist.change = [&](const std::vector<ScoreText> &boxes, QStringList &failures) {
        const StageResult changed = tournament.changeSemifinalScores(toArray<4>(boxes));
        failures << changed.failures;
        return changed.change;
    };
    typist.unlock = [&](QStringList &failures) {
        const StageResult unlocked = tournament.unlockSemifinals();
        failures << unlocked.failures;
        return unlocked.change;
    };
    const std::size_t homeBox = static_cast<std::size_t>(2 * (request.number - 1));
    const Typed typed = type(typist, {{homeBox, request.home}, {homeBox + 1, request.away}}, request.mayUnlock);
    outcome.failures << typed.failures;
    if (typed.refusedAt) {
        outcome.refusal = typed.typedBefore
            ? u"typing the home score locks the semifinals (all four values entered) before the away score can be "
              "typed; give --unlock to type it"_s
            : u"the semifinals are locked (all four values entered); give --unlock to change a result"_s;
        return outcome;
    }
    const qint64 count = tournament.semifinalCount();
    outcome.report << u"Semifinal "_s + QString::number(request.number) + u": "_s + view.teams[homeBox] + u" "_s
            + shown(typist.boxes[homeBox]) + u" - "_s + shown(typist.boxes[homeBox + 1]) + u" "_s
            + view.teams[homeBox + 1];
    outcome.report << u"Semifinals: "_s + (typist.state.enabled ? u"open"_s : u"locked"_s) + u" ("_s
            + QString::number(count) + u" of "_s + QString::number(SemifinalStage::kValues) + u" values)"_s;
    return outcome;
}

ScoreOutcome scoreFinal(Tournament &tournament, const ScoreRequest &request)
{
    ScoreOutcome outcome;
    openSemifinals(tournament, outcome.failures);
    const FinalView view = tournament.openFinal();
    if (!view.boxesEnabled) {
        outcome.refusal = u"the final is closed: the semifinals are not complete"_s;
        return outcome;
    }
    QString line = view.championLine;
    Typist typist;
    typist.boxes = toVector(view.scores);
    typist.state = ScoreBoxes{true, false};
    typist.change = [&](const std::vector<ScoreText> &boxes, QStringList &failures) {
        const FinalScores scores = toArray<2>(boxes);
        failures << tournament.changeFinalScores(view.finalists, scores);
        line = FinalStage::championLine(view.finalists, scores, line);
        return LockChange::None;
    };
    const Typed typed = type(typist, {{0, request.home}, {1, request.away}}, false);
    outcome.failures << typed.failures;
    outcome.report << u"Final: "_s + view.finalists[0] + u" "_s + shown(typist.boxes[0]) + u" - "_s
            + shown(typist.boxes[1]) + u" "_s + view.finalists[1];
    if (!line.isEmpty())
        outcome.report << line;
    return outcome;
}

// The quarter-finals of a tournament of three groups: the group stage screen opens (as every
// score command opens it), then the quarter-finals screen, whose boxes take results only once all
// three groups are complete.
ScoreOutcome scoreQuarterfinal(Tournament &tournament, const ScoreRequest &request)
{
    ScoreOutcome outcome;
    outcome.failures << tournament.openGroupStage().evaluation.failures;
    const QuarterfinalView view = tournament.openQuarterfinals();
    outcome.failures << view.failures;
    if (!view.boxes.enabled && !view.boxes.unlockShown) {
        outcome.refusal = u"the quarter-finals are closed: the three groups are not complete ("_s
            + QString::number(view.cuenta) + u" of "_s + QString::number(QuarterfinalStage::kThreeGroupValues)
            + u" values)"_s;
        return outcome;
    }
    Typist typist;
    typist.boxes = toVector(view.scores);
    typist.state = view.boxes;
    typist.change = [&](const std::vector<ScoreText> &boxes, QStringList &failures) {
        const StageResult changed = tournament.changeQuarterfinalScores(toArray<8>(boxes));
        failures << changed.failures;
        return changed.change;
    };
    typist.unlock = [&](QStringList &failures) {
        const StageResult unlocked = tournament.unlockQuarterfinals();
        failures << unlocked.failures;
        return unlocked.change;
    };
    const std::size_t homeBox = static_cast<std::size_t>(2 * (request.number - 1));
    const Typed typed = type(typist, {{homeBox, request.home}, {homeBox + 1, request.away}}, request.mayUnlock);
    outcome.failures << typed.failures;
    if (typed.refusedAt) {
        outcome.refusal = typed.typedBefore
            ? u"typing the home score locks the quarter-finals (all eight values entered) before the away score "
              "can be typed; give --unlock to type it"_s
            : u"the quarter-finals are locked (all eight values entered); give --unlock to change a result"_s;
        return outcome;
    }
    const qint64 count = tournament.quarterfinalCount();
    outcome.report << u"Quarter-final "_s + QString::number(request.number) + u": "_s + view.teams[homeBox] + u" "_s
            + shown(typist.boxes[homeBox]) + u" - "_s + shown(typist.boxes[homeBox + 1]) + u" "_s
            + view.teams[homeBox + 1];
    outcome.report << u"Quarter-finals: "_s + (typist.state.enabled ? u"open"_s : u"locked"_s) + u" ("_s
            + QString::number(count) + u" of "_s + QString::number(QuarterfinalStage::kValues) + u" values)"_s;
    return outcome;
}

ScoreOutcome scoreOn(Tournament &tournament, const ScoreRequest &request)
{
    if (request.stage == u"quarter")
        return scoreQuarterfinal(tournament, request);
    if (request.stage == u"semi")
        return scoreSemifinal(tournament, request);
    if (request.stage == u"final")
        return scoreFinal(tournament, request);
    return scoreGroup(tournament, request);
}

} // namespace

int Cli::score()
{
    const QString stage = args_.words.value(1);
    ScoreRequest request;
    request.stage = stage;
    request.mayUnlock = args_.unlock;
    if (stage == u"a" || stage == u"b" || stage == u"semi" || stage == u"quarter") {
        bool numberOk = false;
        request.number = args_.words.value(2).toInt(&numberOk);
        const int matches = stage == u"semi" ? 2 : stage == u"quarter" ? 4 : 6;
        if (!checkWords(4, 4) || !numberOk || request.number < 1 || request.number > matches
            || !checkOptions(false, true, false)) {
            return usage(stage == u"semi"      ? u"usage: score semi N HOME AWAY [--unlock], with N 1 or 2"_s
                             : stage == u"quarter" ? u"usage: score quarter N HOME AWAY [--unlock], with N from 1 to 4"_s
                                                   : u"usage: score a|b N HOME AWAY [--unlock], with N from 1 to 6"_s);
        }
        request.home = args_.words[3];
        request.away = args_.words[4];
    } else if (stage == u"final") {
        if (!checkWords(3, 3) || !checkOptions(false, false, false))
            return usage(u"usage: score final HOME AWAY"_s);
        request.home = args_.words[2];
        request.away = args_.words[3];
    } else {
        return usage(u"usage: score a|b|semi|quarter N HOME AWAY [--unlock], or score final HOME AWAY"_s);
    }
    if (!isBoxValue(request.home) || !isBoxValue(request.away))
        return usage(u"a score is one character (\"-\" for not entered) or empty; not a double quote, a control "
                     "character or one without a Windows-1252 byte"_s);

    if (const QString missing = missingGroupFile(); !missing.isEmpty())
        return refuse(u"cannot read "_s + missing);
    if (stage == u"quarter") {
        if (const QString missing = missingThirdGroup(); !missing.isEmpty())
            return refuse(missing);
    }

    // Typed first on a scratch copy: a refusal then leaves every file and key as it was.
    {
        auto scratch = TournamentScratch::copy(*folder_, store_);
        if (!scratch)
            return refuse(u"cannot copy the tournament's files to a temporary folder"_s);
        Tournament trial(scratch->folder(), scratch->store());
        const ScoreOutcome tried = scoreOn(trial, request);
        if (!tried.refusal.isEmpty())
            return refuse(tried.refusal);
    }

    Tournament tournament(*folder_, store_);
    const ScoreOutcome outcome = scoreOn(tournament, request);
    if (!outcome.refusal.isEmpty())
        return refuse(outcome.refusal);
    for (const QString &line : outcome.report)
        out_ << line << "\n";
    return finish(outcome.failures);
}

} // namespace trophalia::cli
