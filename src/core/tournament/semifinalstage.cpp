#include "core/tournament/semifinalstage.h"

#include "core/tournament/datafile.h"
#include "core/tournament/fixturefile.h"
#include "core/tournament/knockoutstage.h"
#include "core/tournament/resultsfile.h"

#include <algorithm>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

const QString kSemi = u"semi"_s;
const QString kComplete = u"Complete"_s;

} // namespace

SemifinalStage::SemifinalStage(AppFolder folder, SettingsStore store)
    : folder_(std::move(folder)), store_(std::move(store))
{
}

SemifinalTeams SemifinalStage::teams(const GroupPlacings &placings)
{
    return {placings.A1, placings.B2, placings.A2, placings.B1};
}

qint64 SemifinalStage::enteredCount() const
{
    return ResultsFile::countEntered(folder_, knockoutFiles(KnockoutStage::Semifinals).resultsFile).value_or(0);
}

bool SemifinalStage::groupStageComplete() const
{
    return store_.get(u"1/8"_s, kComplete, u"no"_s) == u"Yes";
}

SemifinalView SemifinalStage::load(const GroupPlacings &placings)
{
    const KnockoutFiles files = knockoutFiles(KnockoutStage::Semifinals);
    SemifinalView view;
    view.teams = teams(placings);
    if (auto read = FixtureFile::readKnockout(folder_, KnockoutStage::Semifinals)) {
        view.fixturesFound = true;
        view.matches = std::move(*read);
    } else {
        view.matches.resize(static_cast<std::size_t>(files.matches));
    }
    const std::vector<ScoreLine> lines = ResultsFile::read(folder_, files.resultsFile, files.matches);
    view.scores = {lines[0].home, lines[0].away, lines[1].home, lines[1].away};
    view.boxes = {false, false};

    if (groupStageComplete())
        view.boxes.enabled = true;

    StageResult refreshed = refresh(view.scores);
    view.boxes = applied(view.boxes, refreshed.change);
    view.failures << refreshed.failures;

    if (store_.get(u"1/8"_s, kComplete, u"No"_s) == u"No") {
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

StageResult SemifinalStage::changeScores(const SemifinalTeams &teams, const SemifinalScores &boxes)
{
    StageResult result;
    auto save = [&](const QString &key, const QString &value) {
        if (!StageKeys::save(store_, kSemi, key, value))
            result.failures << u"save semi/"_s + key;
    };

    for (int match = 0; match < 2; ++match) {
        const std::size_t first = static_cast<std::size_t>(2 * match);
        const QString number = QString::number(match + 1);
        // Decided only on two values; the refresh below clears the keys of a semifinal with a "-".
        if (!holdsValue(boxes[first]) || !holdsValue(boxes[first + 1]))
            continue;
        const qint64 a = scoreValue(boxes[first]);
        const qint64 b = scoreValue(boxes[first + 1]);
        // A drawn semifinal has no tie-break: its keys keep their earlier values.
        if (a > b) {
            save(u"P"_s + number + u'W', teams[first]);
            save(u"P"_s + number + u'L', teams[first + 1]);
        } else if (b > a) {
            save(u"P"_s + number + u'W', teams[first + 1]);
            save(u"P"_s + number + u'L', teams[first]);
        }
    }
    if (std::all_of(boxes.begin(), boxes.end(), [](const ScoreText &box) { return isEntered(box); }))
        save(kComplete, u"Yes"_s);

    const KnockoutFiles files = knockoutFiles(KnockoutStage::Semifinals);
    if (!ResultsFile::write(folder_, files.resultsFile, {{boxes[0], boxes[1]}, {boxes[2], boxes[3]}}))
        result.failures << u"write "_s + DataFile::builtName(files.resultsFile);

    StageResult refreshed = refresh(boxes);
    result.change = refreshed.change;
    result.failures << refreshed.failures;
    return result;
}

StageResult SemifinalStage::refresh(const SemifinalScores &boxes)
{
    StageResult result;
    const qint64 entered = enteredCount();
    if (entered == kValues) {
        result.change = LockChange::Lock;
    } else if (entered < kValues) {
        result.change = LockChange::Open;
        if (!StageKeys::save(store_, kSemi, kComplete, u"No"_s))
            result.failures << u"save semi/Complete"_s;
        auto remove = [&](const QString &key) {
            if (!StageKeys::remove(store_, kSemi, key))
                result.failures << u"delete semi/"_s + key;
        };
        if (!isEntered(boxes[0]) || !isEntered(boxes[1])) {
            remove(u"P1W"_s);
            remove(u"P1L"_s);
        }
        if (!isEntered(boxes[2]) || !isEntered(boxes[3])) {
            remove(u"P2L"_s);
            remove(u"P2W"_s);
        }
        for (KnockoutStage stage : {KnockoutStage::ThirdPlace, KnockoutStage::Final}) {
            const KnockoutFiles files = knockoutFiles(stage);
            if (!ResultsFile::clear(folder_, files.resultsFile, files.matches))
                result.failures << u"write "_s + DataFile::builtName(files.resultsFile);
        }
    }
    return result;
}

StageResult SemifinalStage::unlock()
{
    StageResult result;
    result.change = LockChange::Open;
    const KnockoutFiles files = knockoutFiles(KnockoutStage::Final);
    if (!ResultsFile::clear(folder_, files.resultsFile, files.matches))
        result.failures << u"write "_s + DataFile::builtName(files.resultsFile);
    if (!StageKeys::save(store_, kSemi, kComplete, u"No"_s))
        result.failures << u"save semi/Complete"_s;
    return result;
}

} // namespace trophalia
