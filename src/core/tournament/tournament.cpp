/*
 * Fronts the tournament's stages for the screens. It wraps the given store in a OneChangeStore and
 * shares that wrapper with the group, semifinal, final, third-place and quarter-final stage
 * objects. Key presses and shoot-out edits run through asOneChange, which brackets their steps
 * with the store's begin and end. The semifinal and quarter-final teams are computed from the
 * group placings when those stages open and are then cached, so later score changes use the teams
 * that were shown. matches turns any stage into one list of match views.
 */
#include "core/tournament/tournament.h"

#include "core/tournament/fixturefile.h"
#include "core/tournament/knockoutstage.h"
#include "core/tournament/knockoutsteps.h"
#include "core/tournament/resultsfile.h"
#include "core/tournament/scoretyping.h"

#include <algorithm>
#include <span>

namespace trophalia {

using namespace Qt::StringLiterals;

QString groupLetter(Stage stage)
{
    // Only the two group stages have a letter; every knockout stage yields an empty string.
    switch (stage) {
    case Stage::GroupA:
        return u"a"_s;
    case Stage::GroupB:
        return u"b"_s;
    case Stage::Semifinals:
    case Stage::ThirdPlace:
    case Stage::Final:
        break;
    }
    return QString();
}

namespace {

// The side a knockout match's result sends through, when it names a team.
std::optional<QString> winnerOf(const MatchView &match)
{
    const auto winner = matchWinner(match.homeScore, match.awayScore, match.shootOut);
    if (!winner)
        return std::nullopt;
    const QString &team = *winner == 0 ? match.home : match.away;
    // The team must pass both the final's and the third-place match's isDecided check, so a name
    // that either one rejects is never reported as a winner.
    if (!FinalStage::isDecided(team) || !ThirdPlaceStage::isDecided(team))
        return std::nullopt;
    return team;
}

// A knockout round's matches: its fixture file's places with `teams` two by two and the scores of
// its results file; nothing without the fixture file.
std::optional<std::vector<MatchView>> knockoutMatches(const TournamentStore &store, KnockoutStage stage,
                                                      std::span<const QString> teams)
{
    const auto places = FixtureFile::readKnockout(store.folder(), stage);
    if (!places)
        return std::nullopt;
    const KnockoutFiles files = knockoutFiles(stage);
    const auto lines = ResultsFile::read(store, files.resultsFile, files.matches);
    const ShootOutFile::Lines shootOuts = ShootOutFile::read(store);
    std::vector<MatchView> list;
    // The loop stops at the shortest of the fixture places, the result lines and the team pairs.
    // For example, four places, four lines and six teams give three matches.
    for (std::size_t k = 0; k < places->size() && k < lines.size() && 2 * k + 1 < teams.size(); ++k) {
        MatchView match{teams[2 * k], teams[2 * k + 1], (*places)[k].stadium, (*places)[k].kickOff, lines[k].home,
                        lines[k].away};
        // A stage that has no line in pens.res keeps the default, empty ShootOut, so its winner
        // comes from the scores alone.
        if (const auto line = ShootOutFile::lineOf(stage, k))
            match.shootOut = shootOuts[*line];
        match.winner = winnerOf(match);
        list.push_back(match);
    }
    return list;
}

} // namespace

Tournament::Tournament(AppFolder folder, SettingsStore settings)
    : Tournament(std::make_shared<FileTournamentStore>(std::move(folder), std::move(settings)))
{
}

Tournament::Tournament(std::shared_ptr<TournamentStore> store)
    : store_(std::make_shared<OneChangeStore>(std::move(store))), groups_(store_),
      semifinals_(store_), final_(store_), thirdPlace_(store_), quarterfinals_(store_)
{
}

QStringList Tournament::asOneChange(const std::function<void()> &steps)
{
    store_->begin();
    // The End guard calls end when the inner block is left. This means end follows steps on every
    // return path and its failures are added after whatever steps produced.
    struct End
    {
        OneChangeStore &store;
        QStringList &failures;
        ~End() { failures << store.end(); }
    };
    QStringList failures;
    {
        const End end{*store_, failures};
        steps();
    }
    return failures;
}

namespace {

// The lock change of two steps in a row: the later one decides when it changes anything.
LockChange then(LockChange first, LockChange second)
{
    // Lock followed by None stays Lock, and Lock followed by Open becomes Open.
    return second == LockChange::None ? first : second;
}

} // namespace

GroupKeystroke Tournament::typeGroupScore(QStringView letter, const std::array<QString, 4> &teams, std::size_t box,
                                          const ScoreText &typed, const GroupScores &shown)
{
    GroupKeystroke result;
    QStringList failures;
    failures << asOneChange([&] {
        // When the group file can be read, the stored scores replace the boxes the screen showed,
        // and those shown boxes are used only as a fallback.
        const bool readable = store_->readFile(ResultsFile::groupFileName(letter)).has_value();
        result.scores = readable ? ResultsFile::readGroup(*store_, letter) : shown;
        result.table = GroupTable::compute(teams, result.scores);
        // A box index past the end returns the scores and table as read, with no change and a
        // count of zero.
        if (box >= result.scores.size())
            return;
        // One press can yield several successive values. Each is stored and fully evaluated in
        // turn, so the count and the table end as of the last value, and the lock changes combine
        // through then.
        for (const ScoreText &value : keyPressValues(result.scores[box], typed)) {
            result.scores[box] = value;
            const GroupScoreChange step = groups_.changeScores(letter, teams, result.scores);
            result.change = then(result.change, step.change);
            result.count = step.count;
            result.table = step.table;
            failures << step.failures;
        }
    });
    result.failures = failures;
    return result;
}

template <std::size_t N, typename Change>
KnockoutKeystroke Tournament::typeKnockoutScore(KnockoutStage stage, std::size_t box, const ScoreText &typed,
                                                std::span<const ScoreText> shown, Change change)
{
    KnockoutKeystroke result;
    QStringList failures;
    failures << asOneChange([&] {
        std::array<ScoreText, N> scores;
        if (store_->readFile(knockoutFiles(stage).resultsFile))
            readKnockoutBoxes(*store_, stage, scores);
        else
            std::copy_n(shown.begin(), std::min(shown.size(), N), scores.begin());
        if (box < N) {
            for (const ScoreText &value : keyPressValues(scores[box], typed)) {
                scores[box] = value;
                const StageResult step = change(scores);
                result.change = then(result.change, step.change);
                failures << step.failures;
            }
        }
        result.scores.assign(scores.begin(), scores.end());
        // Still inside the same change, shoot-outs of this stage's matches that are no longer
        // drawn are removed.
        failures << dropUndrawnShootOuts(stage);
    });
    result.failures = failures;
    return result;
}

KnockoutKeystroke Tournament::typeSemifinalScore(std::size_t box, const ScoreText &typed,
                                                 std::span<const ScoreText> shown)
{
    return typeKnockoutScore<4>(KnockoutStage::Semifinals, box, typed, shown,
                                [this](const SemifinalScores &scores) { return changeSemifinalScores(scores); });
}

KnockoutKeystroke Tournament::typeQuarterfinalScore(std::size_t box, const ScoreText &typed,
                                                    std::span<const ScoreText> shown)
{
    return typeKnockoutScore<8>(KnockoutStage::QuarterFinals, box, typed, shown,
                                [this](const QuarterfinalScores &scores) { return changeQuarterfinalScores(scores); });
}

KnockoutKeystroke Tournament::typeFinalScore(const Finalists &finalists, std::size_t box, const ScoreText &typed,
                                             std::span<const ScoreText> shown)
{
    return typeKnockoutScore<2>(KnockoutStage::Final, box, typed, shown, [&](const FinalScores &scores) {
        // The final reports only failures, so it is wrapped with no lock change.
        return StageResult{LockChange::None, changeFinalScores(finalists, scores)};
    });
}

// Groups a and b are loaded before evaluating so that placings_ holds both. The box state is then
// derived from the evaluation's lock change, and group a is loaded again for display.
GroupStageOpening Tournament::openGroupStage()
{
    GroupStageOpening opening;
    loadGroup(u"a");
    loadGroup(u"b");
    opening.evaluation = groups_.state().evaluate();
    opening.boxes = applied(ScoreBoxes{}, opening.evaluation.change);
    // The stage list then selects "Group A", which loads it again.
    opening.shown = loadGroup(u"a");
    return opening;
}

LoadedGroup Tournament::loadGroup(QStringView letter)
{
    return groups_.load(letter, placings_);
}

LoadedGroup Tournament::group(QStringView letter) const
{
    // Loads into a copy of the placings, so this const view leaves the published placings
    // untouched.
    GroupPlacings published = placings_;
    return groups_.load(letter, published);
}

GroupScoreChange Tournament::changeGroupScores(QStringView letter, const std::array<QString, 4> &teams,
                                               const GroupScores &boxes)
{
    return groups_.changeScores(letter, teams, boxes);
}

GroupStageEvaluation Tournament::openFinalStage()
{
    // Both groups are loaded, filling placings_, before the evaluation runs.
    loadGroup(u"b");
    loadGroup(u"a");
    return groups_.state().evaluate();
}

StageResult Tournament::unlockGroupStage()
{
    return groups_.state().unlock();
}

StageResult Tournament::resetResults()
{
    return groups_.state().reset();
}

SemifinalView Tournament::reachSemifinals()
{
    // The failures are ordered as group-stage opening first, then the final stage's evaluation,
    // then the semifinal view's own failures.
    QStringList failures = openGroupStage().evaluation.failures;
    failures << openFinalStage().failures;
    SemifinalView view = openSemifinals();
    view.failures = failures + view.failures;
    return view;
}

SemifinalView Tournament::openSemifinals()
{
    // The teams are cached here; semifinalTeams and changeSemifinalScores use this cache
    // afterwards.
    semifinalTeams_ = SemifinalStage::teams(placings_);
    return semifinals_.load(placings_);
}

StageResult Tournament::changeSemifinalScores(const SemifinalScores &boxes)
{
    return semifinals_.changeScores(semifinalTeams(), boxes);
}

StageResult Tournament::unlockSemifinals()
{
    return semifinals_.unlock();
}

SemifinalTeams Tournament::semifinalTeams() const
{
    // Before openSemifinals has run, the teams come from the current placings.
    return semifinalTeams_.value_or(SemifinalStage::teams(placings_));
}

KnockoutKeystroke Tournament::typeThirdPlaceScore(std::size_t box, const ScoreText &typed,
                                                  std::span<const ScoreText> shown)
{
    return typeKnockoutScore<2>(KnockoutStage::ThirdPlace, box, typed, shown, [&](const ThirdPlaceScores &scores) {
        return StageResult{LockChange::None, changeThirdPlaceScores(scores)};
    });
}

QStringList Tournament::dropUndrawnShootOuts(KnockoutStage stage)
{
    QStringList failures;
    // Two boxes per match, for example four boxes for the semifinals' two matches.
    std::vector<ScoreText> boxes(static_cast<std::size_t>(2 * knockoutFiles(stage).matches));
    readKnockoutBoxes(*store_, stage, boxes);
    // The qualified name calls the free function of the same name rather than recursing into this
    // member.
    trophalia::dropUndrawnShootOuts(*store_, stage, boxes, failures);
    return failures;
}

StageResult Tournament::changeSemifinalShootOut(std::size_t match, const ShootOut &shootOut)
{
    StageResult result;
    // The stage's own failures come first and the one-change end's failures are appended after
    // them.
    const QStringList unwritten = asOneChange([&] { result = semifinals_.changeShootOut(semifinalTeams(), match, shootOut); });
    result.failures << unwritten;
    return result;
}

FinalView Tournament::openFinal() const
{
    return final_.load(semifinalTeams());
}

QStringList Tournament::changeFinalScores(const Finalists &finalists, const FinalScores &boxes)
{
    return final_.changeScores(finalists, boxes);
}

QStringList Tournament::changeFinalShootOut(const Finalists &finalists, const ShootOut &shootOut)
{
    QStringList failures;
    // The lambda appends the stage's failures to the same list while the change runs, and
    // asOneChange's returned failures from end are appended after them.
    failures << asOneChange([&] { failures << final_.changeShootOut(finalists, shootOut); });
    return failures;
}

ThirdPlaceView Tournament::openThirdPlace() const
{
    return thirdPlace_.load();
}

QStringList Tournament::changeThirdPlaceScores(const ThirdPlaceScores &boxes)
{
    return thirdPlace_.changeScores(boxes);
}

QStringList Tournament::changeThirdPlaceShootOut(const ShootOut &shootOut)
{
    QStringList failures;
    failures << asOneChange([&] { failures << thirdPlace_.changeShootOut(shootOut); });
    return failures;
}

QuarterfinalView Tournament::reachQuarterfinals()
{
    // Unlike reachSemifinals, this does not run openFinalStage. The semifinals open after the
    // quarter-finals, and their failures come last.
    const QStringList failures = openGroupStage().evaluation.failures;
    QuarterfinalView view = openQuarterfinals();
    view.failures = failures + view.failures;
    view.failures << openSemifinals().failures;
    return view;
}

QuarterfinalView Tournament::openQuarterfinals()
{
    // Group c is loaded only when its fixture file exists, so a tournament of two groups adds no
    // third group's placings.
    if (FixtureFile::readGroup(folder(), u"c"))
        loadGroup(u"c");
    quarterfinalTeams_ = QuarterfinalStage::teams(placings_);
    // The quarter-finals get the current completion count of groups a to c along with the
    // placings.
    return quarterfinals_.load(placings_, groups_.state().completionCount());
}

StageResult Tournament::changeQuarterfinalScores(const QuarterfinalScores &boxes)
{
    return quarterfinals_.changeScores(quarterfinalTeams(), boxes);
}

StageResult Tournament::changeQuarterfinalShootOut(std::size_t match, const ShootOut &shootOut)
{
    StageResult result;
    const QStringList unwritten = asOneChange([&] { result = quarterfinals_.changeShootOut(quarterfinalTeams(), match, shootOut); });
    result.failures << unwritten;
    return result;
}

StageResult Tournament::unlockQuarterfinals()
{
    return quarterfinals_.unlock();
}

QuarterfinalTeams Tournament::quarterfinalTeams() const
{
    return quarterfinalTeams_.value_or(QuarterfinalStage::teams(placings_));
}

std::optional<std::vector<MatchView>> Tournament::quarterfinalMatches() const
{
    return knockoutMatches(*store_, KnockoutStage::QuarterFinals, quarterfinalTeams());
}

void Tournament::adoptHandOns(const Tournament &other)
{
    // Only what the other one's screens opened: a view of the semifinals knows nothing of a
    // third group, whose placings the quarter-finals' teams need.
    if (other.semifinalTeams_)
        semifinalTeams_ = other.semifinalTeams_;
    if (other.quarterfinalTeams_)
        quarterfinalTeams_ = other.quarterfinalTeams_;
}

std::optional<std::vector<MatchView>> Tournament::matches(Stage stage) const
{
    std::vector<MatchView> list;
    switch (stage) {
    case Stage::GroupA:
    case Stage::GroupB: {
        const QString letter = groupLetter(stage);
        const auto group = FixtureFile::readGroup(folder(), letter);
        if (!group)
            return std::nullopt;
        const GroupScores scores = ResultsFile::readGroup(*store_, letter);
        // Fixture k uses boxes 2k and 2k+1: home score first, then away score.
        int box = 0;
        for (const Fixture &fixture : group->fixtures()) {
            MatchView match{fixture.home, fixture.away, fixture.stadium, fixture.kickOff, scores[box], scores[box + 1]};
            // Group matches ignore shoot-outs, so a drawn group match has no winner.
            if (const auto winner = knockoutWinner(match.homeScore, match.awayScore))
                match.winner = *winner == 0 ? match.home : match.away;
            list.push_back(match);
            box += 2;
        }
        return list;
    }
    case Stage::Semifinals:
        return knockoutMatches(*store_, KnockoutStage::Semifinals, semifinalTeams());
    case Stage::Final: {
        const FinalView view = openFinal();
        // Without the final's fixture file the final has no matches to list.
        if (!view.fixtureFound)
            return std::nullopt;
        MatchView match{view.finalists[0], view.finalists[1], view.slot.stadium, view.slot.kickOff, view.scores[0],
                        view.scores[1], view.shootOut};
        // The final's winner is computed here, while the third-place match below takes the winner
        // already computed by its load.
        match.winner = winnerOf(match);
        list.push_back(match);
        return list;
    }
    case Stage::ThirdPlace: {
        const ThirdPlaceView view = openThirdPlace();
        if (!view.fixtureFound)
            return std::nullopt;
        list.push_back({view.teams[0], view.teams[1], view.slot.stadium, view.slot.kickOff, view.scores[0],
                        view.scores[1], view.shootOut, view.winner});
        return list;
    }
    }
    // Reached only for a value outside the listed stages.
    return std::nullopt;
}

} // namespace trophalia
