#include "core/tournament/knockoutsteps.h"

#include "core/tournament/datafile.h"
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

bool readKnockoutSlots(const AppFolder &folder, KnockoutStage stage, std::vector<FixtureSlot> &places)
{
    if (auto read = FixtureFile::readKnockout(folder, stage)) {
        places = std::move(*read);
        return true;
    }
    places.assign(static_cast<std::size_t>(knockoutFiles(stage).matches), FixtureSlot());
    return false;
}

void readKnockoutBoxes(const AppFolder &folder, KnockoutStage stage, std::span<ScoreText> boxes)
{
    const KnockoutFiles files = knockoutFiles(stage);
    const std::vector<ScoreLine> lines = ResultsFile::read(folder, files.resultsFile, files.matches);
    for (std::size_t k = 0; k < lines.size() && 2 * k + 1 < boxes.size(); ++k) {
        boxes[2 * k] = lines[k].home;
        boxes[2 * k + 1] = lines[k].away;
    }
}

void writeKnockoutBoxes(const AppFolder &folder, KnockoutStage stage, std::span<const ScoreText> boxes,
                        QStringList &failures)
{
    std::vector<ScoreLine> lines;
    for (std::size_t k = 0; 2 * k + 1 < boxes.size(); ++k)
        lines.push_back({boxes[2 * k], boxes[2 * k + 1]});
    const QString fileName = knockoutFiles(stage).resultsFile;
    if (!ResultsFile::write(folder, fileName, lines))
        failures << u"write "_s + DataFile::builtName(fileName);
}

void clearKnockoutResults(const AppFolder &folder, std::initializer_list<KnockoutStage> stages, QStringList &failures)
{
    for (KnockoutStage stage : stages) {
        const KnockoutFiles files = knockoutFiles(stage);
        if (!ResultsFile::clear(folder, files.resultsFile, files.matches))
            failures << u"write "_s + DataFile::builtName(files.resultsFile);
    }
}

} // namespace trophalia
