#include "core/tournament/knockoutsteps.h"

#include "core/tournament/fixturefile.h"
#include "core/tournament/resultsfile.h"

#include <algorithm>

namespace trophalia {

using namespace Qt::StringLiterals;

std::optional<std::size_t> knockoutWinner(QStringView home, QStringView away)
{
    if (!holdsValue(home) || !holdsValue(away))
        return std::nullopt;
    const qint64 first = scoreValue(home);
    const qint64 second = scoreValue(away);
    if (first == second)
        return std::nullopt;
    return first > second ? 0 : 1;
}

bool allEntered(std::span<const ScoreText> boxes)
{
    return std::all_of(boxes.begin(), boxes.end(), [](const ScoreText &box) { return isEntered(box); });
}

bool readKnockoutSlots(const TournamentStore &store, KnockoutStage stage, std::vector<FixtureSlot> &places)
{
    if (auto read = FixtureFile::readKnockout(store.folder(), stage)) {
        places = std::move(*read);
        return true;
    }
    places.assign(static_cast<std::size_t>(knockoutFiles(stage).matches), FixtureSlot());
    return false;
}

void readKnockoutBoxes(const TournamentStore &store, KnockoutStage stage, std::span<ScoreText> boxes)
{
    const KnockoutFiles files = knockoutFiles(stage);
    const std::vector<ScoreLine> lines = ResultsFile::read(store, files.resultsFile, files.matches);
    for (std::size_t k = 0; k < lines.size() && 2 * k + 1 < boxes.size(); ++k) {
        boxes[2 * k] = lines[k].home;
        boxes[2 * k + 1] = lines[k].away;
    }
}

qint64 knockoutEnteredCount(const TournamentStore &store, KnockoutStage stage)
{
    return ResultsFile::countEntered(store, knockoutFiles(stage).resultsFile).value_or(0);
}

void writeKnockoutBoxes(TournamentStore &store, KnockoutStage stage, std::span<const ScoreText> boxes,
                        QStringList &failures)
{
    std::vector<ScoreLine> lines;
    for (std::size_t k = 0; 2 * k + 1 < boxes.size(); ++k)
        lines.push_back({boxes[2 * k], boxes[2 * k + 1]});
    ResultsFile::write(store, knockoutFiles(stage).resultsFile, lines, failures);
}

void clearKnockoutResults(TournamentStore &store, std::initializer_list<KnockoutStage> stages, QStringList &failures)
{
    for (KnockoutStage stage : stages) {
        const KnockoutFiles files = knockoutFiles(stage);
        ResultsFile::clear(store, files.resultsFile, files.matches, failures);
    }
}

} // namespace trophalia
