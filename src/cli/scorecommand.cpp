// trophalia-cli score: a result typed into a result screen's boxes, through the screens' own flow.
#include "cli/cli.h"
#include "cli/screenflow.h"

#include "core/tournament/datafile.h"
#include "core/tournament/fixturefile.h"
#include "core/tournament/knockoutsteps.h"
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
// enters its character, each a change the stage handles, and the screen then reloads what it
// keeps beside it, as the screens do after a key press; a locked stage needs its unlock button.
struct Typist
{
    std::vector<ScoreText> boxes;
    ScoreBoxes state;
    std::function<LockChange(const std::vector<ScoreText> &, QStringList &)> change;
    std::function<LockChange(QStringList &)> unlock; // empty: the stage has no unlock button
    // After each key press, all its changes made: the knockout stages drop the shoot-outs of the
    // matches it left undrawn.
    std::function<void(QStringList &)> keyPressed = {};
    std::function<void(QStringList &)> afterKeyPress = {}; // then: what is kept beside the screen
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
        if (typist.keyPressed)
            typist.keyPressed(typed.failures);
        if (typist.afterKeyPress)
            typist.afterKeyPress(typed.failures);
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
    QString stage; // "a", "b", "semi", "third", "final", "quarter"
    int number = 1;
    ScoreText home;
    ScoreText away;
    bool mayUnlock = false;
    std::optional<ShootOut> penalties; // --penalties: the match's shoot-out, typed after its scores
};

// What a score command did, or would do.
struct ScoreOutcome
{
    QString refusal;
    QStringList failures;
    QStringList report;
};

// A step of the stage's flow as a typist's change or unlock: its failures kept, its lock change
// passed on.
template <typename Result>
LockChange recorded(const Result &result, QStringList &failures)
{
    failures << result.failures;
    return result.change;
}

// The home box of the request's match.
std::size_t homeBoxOf(const ScoreRequest &request)
{
    return static_cast<std::size_t>(2 * (request.number - 1));
}

// The request's home and away scores typed into their boxes.
Typed typeRequest(Typist &typist, const ScoreRequest &request)
{
    const std::size_t homeBox = homeBoxOf(request);
    return type(typist, {{homeBox, request.home}, {homeBox + 1, request.away}}, request.mayUnlock);
}

// "Semifinal 1: Argentina 2 - 1 Japan", from the boxes as typing left them.
QString resultLine(const QString &heading, const QString &home, const QString &away, const Typist &typist,
                   std::size_t homeBox)
{
    return heading + u": "_s + home + u" "_s + shown(typist.boxes[homeBox]) + u" - "_s
        + shown(typist.boxes[homeBox + 1]) + u" "_s + away;
}

// "Semifinals: locked (4 of 4 values)".
QString stageLine(const QString &title, const Typist &typist, qint64 count, qint64 values)
{
    return title + u": "_s + (typist.state.enabled ? u"open"_s : u"locked"_s) + u" ("_s + ofValues(count, values)
        + u")"_s;
}

QString groupLockRefusal(const Tournament &tournament, const Typed &typed)
{
    if (typed.typedBefore) {
        return u"typing the home score locks the group stage (24 values counted) before the away score can be "
               "typed; give --unlock to type it"_s;
    }
    const QString groupC = ResultsFile::groupFileName(u"c");
    const qint64 inGroupC = ResultsFile::countEntered(tournament.store(), groupC).value_or(0);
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

    Typist typist;
    typist.boxes = toVector(group.scores);
    typist.state = opening.boxes;
    typist.change = [&](const std::vector<ScoreText> &boxes, QStringList &failures) {
        return recorded(tournament.changeGroupScores(request.stage, group.fixtures.teams, toArray<12>(boxes)),
                        failures);
    };
    typist.unlock = [&](QStringList &failures) { return recorded(tournament.unlockGroupStage(), failures); };
    const Typed typed = typeRequest(typist, request);
    outcome.failures << typed.failures;
    if (typed.refusedAt) {
        outcome.refusal = groupLockRefusal(tournament, typed);
        return outcome;
    }

    const Fixture fixture = group.fixtures.fixture(request.number);
    outcome.report << resultLine(group.fixtures.title() + u", fixture "_s + QString::number(request.number),
                                 fixture.home, fixture.away, typist, homeBoxOf(request));
    outcome.report << stageLine(u"Group stage"_s, typist, tournament.stageState().completionCount(),
                                StageState::kGroupValues);
    return outcome;
}

// What tells one knockout stage's screen from another to the score command: its steps in the
// tournament's flow and the names its messages give.
template <std::size_t N>
struct KnockoutScreen
{
    StageResult (Tournament::*change)(const std::array<ScoreText, N> &);
    StageResult (Tournament::*unlock)();
    qint64 (Tournament::*count)() const;
    qint64 values;     // how many values complete the stage
    KnockoutStage round;
    QString match;     // "Semifinal", before the match's number
    QString stage;     // "semifinals", in refusals
    QString title;     // "Semifinals", in the status line
    QString allValues; // "all four values", in refusals
    // What the screens this one keeps open beside it do when it reopens them after each key press
    // and each unlock (the quarter-finals reload the semifinals); none for the semifinals, whose
    // final only reads.
    std::function<void(QStringList &failures)> reopenKept = {};
};

// The request's two boxes typed into an opened knockout screen whose boxes are not closed.
template <std::size_t N>
void typeKnockout(Tournament &tournament, const ScoreRequest &request, const KnockoutScreen<N> &screen,
                  const std::array<ScoreText, N> &scores, const ScoreBoxes &boxes,
                  const std::array<QString, N> &teams, ScoreOutcome &outcome)
{
    Typist typist;
    typist.boxes = toVector(scores);
    typist.state = boxes;
    const auto reopened = [&](LockChange change, QStringList &failures) {
        if (screen.reopenKept)
            screen.reopenKept(failures);
        return change;
    };
    typist.change = [&](const std::vector<ScoreText> &typed, QStringList &failures) {
        return recorded((tournament.*screen.change)(toArray<N>(typed)), failures);
    };
    if (screen.reopenKept)
        typist.afterKeyPress = screen.reopenKept;
    typist.unlock = [&](QStringList &failures) {
        return reopened(recorded((tournament.*screen.unlock)(), failures), failures);
    };
    typist.keyPressed = [&](QStringList &failures) { failures << tournament.dropUndrawnShootOuts(screen.round); };
    const Typed typed = typeRequest(typist, request);
    outcome.failures << typed.failures;
    if (typed.refusedAt) {
        outcome.refusal = typed.typedBefore
            ? u"typing the home score locks the "_s + screen.stage + u" ("_s + screen.allValues
                + u" entered) before the away score can be typed; give --unlock to type it"_s
            : u"the "_s + screen.stage + u" are locked ("_s + screen.allValues
                + u" entered); give --unlock to change a result"_s;
        return;
    }
    const std::size_t homeBox = homeBoxOf(request);
    outcome.report << resultLine(screen.match + u" "_s + QString::number(request.number), teams[homeBox],
                                 teams[homeBox + 1], typist, homeBox);
    outcome.report << stageLine(screen.title, typist, (tournament.*screen.count)(), screen.values);
}

// --penalties: once the scores are typed, the match's shoot-out boxes, which take a shoot-out only
// while the match is drawn (a locked stage's too). `apply` types it; the result line gets it.
template <typename Apply>
void typePenalties(const Tournament &tournament, KnockoutStage stage, const ScoreRequest &request, const QString &match,
                   ScoreOutcome &outcome, Apply apply)
{
    if (!request.penalties || !outcome.refusal.isEmpty())
        return;
    std::vector<ScoreText> boxes(static_cast<std::size_t>(2 * knockoutFiles(stage).matches));
    readKnockoutBoxes(tournament.store(), stage, boxes);
    const std::size_t homeBox = homeBoxOf(request);
    if (!isDrawn(boxes[homeBox], boxes[homeBox + 1])) {
        outcome.refusal = match + u" is not drawn ("_s + shown(boxes[homeBox]) + u"-"_s + shown(boxes[homeBox + 1])
            + u"): only a drawn match is decided on penalties"_s;
        return;
    }
    apply(*request.penalties, outcome.failures);
    if (!outcome.report.isEmpty() && !request.penalties->isEmpty())
        outcome.report.front() += u", "_s + request.penalties->text() + u" on penalties"_s;
}

ScoreOutcome scoreSemifinal(Tournament &tournament, const ScoreRequest &request)
{
    ScoreOutcome outcome;
    const SemifinalView view = tournament.reachSemifinals();
    outcome.failures << view.failures;
    if (!view.boxes.enabled && !view.boxes.unlockShown) {
        outcome.refusal = u"the semifinals are closed: the group stage is not complete"_s;
        return outcome;
    }
    const KnockoutScreen<4> screen{&Tournament::changeSemifinalScores, &Tournament::unlockSemifinals,
                                   &Tournament::semifinalCount,        SemifinalStage::kValues,
                                   KnockoutStage::Semifinals,
                                   u"Semifinal"_s,                     u"semifinals"_s,
                                   u"Semifinals"_s,                    u"all four values"_s};
    typeKnockout(tournament, request, screen, view.scores, view.boxes, view.teams, outcome);
    typePenalties(tournament, KnockoutStage::Semifinals, request, u"semifinal "_s + QString::number(request.number),
                  outcome, [&](const ShootOut &shootOut, QStringList &failures) {
                      failures << tournament.changeSemifinalShootOut(homeBoxOf(request) / 2, shootOut).failures;
                  });
    return outcome;
}

// Why a match between `home` and `away` cannot be typed yet, or empty.
QString undecidedSides(const QString &match, const QString &home, const QString &away, bool decided)
{
    if (decided)
        return QString();
    return u"the "_s + match + u" cannot be typed yet: its teams are not decided ("_s + home + u" v "_s + away
        + u"); a drawn semifinal is decided with score semi N HOME AWAY --penalties H-A"_s;
}

// One match of the final screen (the final or the third-place match): open once both semifinals
// are complete, typed once both its teams are decided; its two boxes, then its shoot-out.
struct FinalScreenMatch
{
    KnockoutStage stage;
    QString name;    // "final", "third-place match"
    QString heading; // of the result line
    std::array<QString, 2> teams;
    std::array<ScoreText, 2> scores;
    bool decided;
    std::function<QStringList(const std::array<ScoreText, 2> &)> changeScores;
    std::function<QStringList(const ShootOut &)> changeShootOut;
};

void typeFinalScreenMatch(Tournament &tournament, const ScoreRequest &request, const FinalScreenMatch &match,
                          ScoreOutcome &outcome)
{
    if (tournament.store().get(StageKeys::FinalOpen) != StageKeys::kYes) {
        outcome.refusal = u"the "_s + match.name + u" is closed: the semifinals are not complete"_s;
        return;
    }
    outcome.refusal = undecidedSides(match.name, match.teams[0], match.teams[1], match.decided);
    if (!outcome.refusal.isEmpty())
        return;
    Typist typist;
    typist.boxes = toVector(match.scores);
    typist.state = ScoreBoxes{true, false};
    typist.change = [&](const std::vector<ScoreText> &boxes, QStringList &failures) {
        failures << match.changeScores(toArray<2>(boxes));
        return LockChange::None;
    };
    typist.keyPressed = [&](QStringList &failures) { failures << tournament.dropUndrawnShootOuts(match.stage); };
    const Typed typed = type(typist, {{0, request.home}, {1, request.away}}, false);
    outcome.failures << typed.failures;
    outcome.report << resultLine(match.heading, match.teams[0], match.teams[1], typist, 0);
    typePenalties(tournament, match.stage, request, u"the "_s + match.name, outcome,
                  [&](const ShootOut &shootOut, QStringList &failures) { failures << match.changeShootOut(shootOut); });
}

ScoreOutcome scoreFinal(Tournament &tournament, const ScoreRequest &request)
{
    ScoreOutcome outcome;
    outcome.failures << tournament.reachSemifinals().failures;
    const FinalView view = tournament.openFinal();
    typeFinalScreenMatch(tournament, request,
                         {KnockoutStage::Final, u"final"_s, u"Final"_s, view.finalists, view.scores, view.boxesEnabled,
                          [&](const FinalScores &scores) { return tournament.changeFinalScores(view.finalists, scores); },
                          [&](const ShootOut &shootOut) {
                              return tournament.changeFinalShootOut(view.finalists, shootOut);
                          }},
                         outcome);
    if (!outcome.refusal.isEmpty())
        return outcome;
    if (const QString line = tournament.openFinal().championLine; !line.isEmpty())
        outcome.report << line;
    return outcome;
}

// The third-place match on the final screen, between the semifinal losers.
ScoreOutcome scoreThirdPlace(Tournament &tournament, const ScoreRequest &request)
{
    ScoreOutcome outcome;
    outcome.failures << tournament.reachSemifinals().failures;
    const ThirdPlaceView view = tournament.openThirdPlace();
    typeFinalScreenMatch(tournament, request,
                         {KnockoutStage::ThirdPlace, u"third-place match"_s, u"3rd Place"_s, view.teams, view.scores,
                          view.boxesEnabled,
                          [&](const ThirdPlaceScores &scores) { return tournament.changeThirdPlaceScores(scores); },
                          [&](const ShootOut &shootOut) { return tournament.changeThirdPlaceShootOut(shootOut); }},
                         outcome);
    if (!outcome.refusal.isEmpty())
        return outcome;
    if (const auto winner = tournament.openThirdPlace().winner)
        outcome.report << *winner + u" finish third."_s;
    return outcome;
}

// The quarter-finals of a tournament of three groups: the group stage screen opens (as every
// score command opens it), then the quarter-finals screen, whose boxes take results only once all
// three groups are complete; it keeps the semifinals beside it and reloads them after each change.
ScoreOutcome scoreQuarterfinal(Tournament &tournament, const ScoreRequest &request)
{
    ScoreOutcome outcome;
    const QuarterfinalView view = tournament.reachQuarterfinals();
    outcome.failures << view.failures;
    if (!view.boxes.enabled && !view.boxes.unlockShown) {
        outcome.refusal = quarterfinalsClosed(view.groupValues);
        return outcome;
    }
    const KnockoutScreen<8> screen{&Tournament::changeQuarterfinalScores,
                                   &Tournament::unlockQuarterfinals,
                                   &Tournament::quarterfinalCount,
                                   QuarterfinalStage::kValues,
                                   KnockoutStage::QuarterFinals,
                                   u"Quarter-final"_s,
                                   u"quarter-finals"_s,
                                   u"Quarter-finals"_s,
                                   u"all eight values"_s,
                                   [&](QStringList &failures) { failures << tournament.openSemifinals().failures; }};
    typeKnockout(tournament, request, screen, view.scores, view.boxes, view.teams, outcome);
    typePenalties(tournament, KnockoutStage::QuarterFinals, request,
                  u"quarter-final "_s + QString::number(request.number), outcome,
                  [&](const ShootOut &shootOut, QStringList &failures) {
                      failures << tournament.changeQuarterfinalShootOut(homeBoxOf(request) / 2, shootOut).failures;
                      failures << tournament.openSemifinals().failures;
                  });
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
    if (request.stage == u"third")
        return scoreThirdPlace(tournament, request);
    return scoreGroup(tournament, request);
}

} // namespace

int Cli::score()
{
    const QString stage = args_.words.value(1);
    ScoreRequest request;
    request.stage = stage;
    request.mayUnlock = args_.unlock;
    const bool knockout = stage == u"semi" || stage == u"quarter" || stage == u"final" || stage == u"third";
    if (args_.penalties && !knockout)
        return usage(u"--penalties belongs to score semi, score quarter, score third and score final"_s);
    if (args_.penalties) {
        if (*args_.penalties == u"-") {
            request.penalties = ShootOut();
        } else if (const auto shootOut = parseShootOut(*args_.penalties)) {
            request.penalties = *shootOut;
        } else {
            return usage(u"--penalties takes the shoot-out as H-A, each side one or two digits (6-5), or - to "
                         "remove it"_s);
        }
    }
    if (stage == u"a" || stage == u"b" || stage == u"semi" || stage == u"quarter") {
        bool numberOk = false;
        request.number = args_.words.value(2).toInt(&numberOk);
        const int matches = stage == u"semi" ? 2 : stage == u"quarter" ? 4 : 6;
        if (!checkWords(4, 4) || !numberOk || request.number < 1 || request.number > matches
            || !checkOptions(false, true, false)) {
            return usage(stage == u"semi"
                             ? u"usage: score semi N HOME AWAY [--unlock] [--penalties H-A], with N 1 or 2"_s
                             : stage == u"quarter"
                             ? u"usage: score quarter N HOME AWAY [--unlock] [--penalties H-A], with N from 1 to 4"_s
                             : u"usage: score a|b N HOME AWAY [--unlock], with N from 1 to 6"_s);
        }
        request.home = args_.words[3];
        request.away = args_.words[4];
    } else if (stage == u"final" || stage == u"third") {
        if (!checkWords(3, 3) || !checkOptions(false, false, false))
            return usage(u"usage: score "_s + stage + u" HOME AWAY [--penalties H-A]"_s);
        request.home = args_.words[2];
        request.away = args_.words[3];
    } else {
        return usage(u"usage: score a|b|semi|quarter N HOME AWAY [--unlock], or score final|third HOME AWAY; "
                     "--penalties H-A on a knockout match"_s);
    }
    if (!isBoxValue(request.home) || !isBoxValue(request.away))
        return usage(u"a score is one character (\"-\" for not entered) or empty; not a double quote, a control "
                     "character or one without a Windows-1252 byte"_s);

    if (const QString missing = missingFor(stage); !missing.isEmpty())
        return refuse(missing);
    // Typed on a draft first: a refusal leaves every file and key as it was.
    const auto done = decideThenWrite([&](Tournament &tournament) { return scoreOn(tournament, request); });
    if (const auto *refusal = std::get_if<QString>(&done))
        return refuse(*refusal);
    const ScoreOutcome &outcome = std::get<ScoreOutcome>(done);
    for (const QString &line : outcome.report)
        out_ << line << "\n";
    return finish(outcome.failures);
}

} // namespace trophalia::cli
