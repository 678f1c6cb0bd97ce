#include "core/tournament/quarterfinalstage.h"

#include "core/tournament/datafile.h"
#include "core/tournament/fixturefile.h"
#include "core/tournament/knockoutstage.h"
#include "core/tournament/resultsfile.h"
#include "core/tournament/scoretext.h"

#include <algorithm>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

const QString kEighth = u"1/8"_s;
const QString kSemi = u"semi"_s;
const QString kComplete = u"Complete"_s;

QString slotKey(std::size_t match)
{
    return u"P"_s + QString::number(match + 1);
}

} // namespace

QuarterfinalStage::QuarterfinalStage(AppFolder folder, SettingsStore store)
    : folder_(std::move(folder)), store_(std::move(store))
{
}

QuarterfinalTeams QuarterfinalStage::teams(const GroupPlacings &placings)
{
    return {placings.A2, placings.B2, placings.A1, placings.M23, placings.C1, placings.M13, placings.B1, placings.C2};
}

qint64 QuarterfinalStage::enteredCount() const
{
    return ResultsFile::countEntered(folder_, knockoutFiles(KnockoutStage::QuarterFinals).resultsFile).value_or(0);
}

QuarterfinalView QuarterfinalStage::load(const GroupPlacings &placings, qint64 cuenta)
{
    const KnockoutFiles files = knockoutFiles(KnockoutStage::QuarterFinals);
    QuarterfinalView view;
    view.teams = teams(placings);
    view.cuenta = cuenta;
    if (auto read = FixtureFile::readKnockout(folder_, KnockoutStage::QuarterFinals)) {
        view.fixturesFound = true;
        view.matches = std::move(*read);
    } else {
        view.matches.resize(static_cast<std::size_t>(files.matches));
    }
    const std::vector<ScoreLine> lines = ResultsFile::read(folder_, files.resultsFile, files.matches);
    for (std::size_t k = 0; k < lines.size() && 2 * k + 1 < view.scores.size(); ++k) {
        view.scores[2 * k] = lines[k].home;
        view.scores[2 * k + 1] = lines[k].away;
    }
    view.boxes = {false, false};

    const bool groupsComplete = cuenta == kThreeGroupValues;
    if (groupsComplete) {
        view.boxes.enabled = true;
        if (store_.get(kEighth, kComplete, u"No"_s) == u"Yes")
            view.boxes = applied(view.boxes, LockChange::Lock);
    }

    StageResult refreshed = refresh(view.scores);
    view.boxes = applied(view.boxes, refreshed.change);
    view.failures << refreshed.failures;

    if (!groupsComplete) {
        // Each box set to "-" is a change of its own; a box that already shows "-" does not change.
        for (ScoreText &box : view.scores) {
            if (box == kNotEntered)
                continue;
            box = kNotEntered.toString();
            const StageResult changed = changeScores(view.teams, view.scores);
            view.boxes = applied(view.boxes, changed.change);
            view.failures << changed.failures;
        }
        view.boxes.enabled = false;
    }
    return view;
}

StageResult QuarterfinalStage::changeScores(const QuarterfinalTeams &teams, const QuarterfinalScores &boxes)
{
    StageResult result;
    for (std::size_t match = 0; match < 4; ++match) {
        // Decided only on two values, as the semifinals are: the empty value a key press passes
        // through is no 0 that names a winner. The refresh below clears the winner of a match with
        // a "-".
        if (!holdsValue(boxes[2 * match]) || !holdsValue(boxes[2 * match + 1]))
            continue;
        const qint64 first = scoreValue(boxes[2 * match]);
        const qint64 second = scoreValue(boxes[2 * match + 1]);
        // A drawn match writes nothing: its winner keeps its earlier value.
        if (first == second)
            continue;
        const QString &winner = first > second ? teams[2 * match] : teams[2 * match + 1];
        if (!StageKeys::save(store_, kEighth, slotKey(match), winner))
            result.failures << u"save 1/8/"_s + slotKey(match);
    }
    if (std::all_of(boxes.begin(), boxes.end(), [](const ScoreText &box) { return isEntered(box); })) {
        if (!StageKeys::save(store_, kEighth, kComplete, u"Yes"_s))
            result.failures << u"save 1/8/Complete"_s;
    }

    const KnockoutFiles files = knockoutFiles(KnockoutStage::QuarterFinals);
    std::vector<ScoreLine> lines;
    for (std::size_t match = 0; match < 4; ++match)
        lines.push_back({boxes[2 * match], boxes[2 * match + 1]});
    if (!ResultsFile::write(folder_, files.resultsFile, lines))
        result.failures << u"write "_s + DataFile::builtName(files.resultsFile);

    StageResult refreshed = refresh(boxes);
    result.change = refreshed.change;
    result.failures << refreshed.failures;
    return result;
}

StageResult QuarterfinalStage::refresh(const QuarterfinalScores &boxes)
{
    StageResult result;
    const qint64 entered = enteredCount();
    if (entered == kValues) {
        result.change = LockChange::Lock;
        return result;
    }
    if (entered > kValues)
        return result;

    result.change = LockChange::Open;
    auto save = [&](const QString &section, const QString &key, const QString &value) {
        if (!StageKeys::save(store_, section, key, value))
            result.failures << u"save "_s + section + u'/' + key;
    };
    auto remove = [&](const QString &section, const QString &key) {
        if (!StageKeys::remove(store_, section, key))
            result.failures << u"delete "_s + section + u'/' + key;
    };
    save(kEighth, kComplete, u"No"_s);
    save(kSemi, kComplete, u"No"_s);
    for (std::size_t match = 0; match < 4; ++match) {
        if (!isEntered(boxes[2 * match]) || !isEntered(boxes[2 * match + 1]))
            remove(kEighth, slotKey(match));
    }
    for (const QString &key : {u"P1L"_s, u"P2L"_s, u"P1W"_s, u"P2W"_s})
        remove(kSemi, key);
    for (KnockoutStage stage : {KnockoutStage::Semifinals, KnockoutStage::ThirdPlace, KnockoutStage::Final}) {
        const KnockoutFiles files = knockoutFiles(stage);
        if (!ResultsFile::clear(folder_, files.resultsFile, files.matches))
            result.failures << u"write "_s + DataFile::builtName(files.resultsFile);
    }
    return result;
}

StageResult QuarterfinalStage::unlock()
{
    StageResult result;
    result.change = LockChange::Open;
    if (!StageKeys::save(store_, kEighth, kComplete, u"No"_s))
        result.failures << u"save 1/8/Complete"_s;
    return result;
}

} // namespace trophalia
