/*
 * Shared knockout steps over the tournament store: deciding a match's winner from its two score
 * texts and shoot-out, reading and writing a stage's boxes as home/away pairs of its results file,
 * and clearing or pruning stored results and shoot-outs. Match k always uses boxes 2k and 2k+1.
 * readKnockoutBoxes and setShootOutWhileDrawn fill the caller's span; writing and dropping work
 * from the boxes passed in.
 */
#include "core/tournament/knockoutsteps.h"

#include "core/tournament/fixturefile.h"
#include "core/tournament/resultsfile.h"

#include <algorithm>

namespace trophalia {

using namespace Qt::StringLiterals;

std::optional<std::size_t> matchWinner(QStringView home, QStringView away, const ShootOut &shootOut)
{
    // The shoot-out is consulted only when knockoutWinner gives nothing and isDrawn holds;
    // otherwise there is no winner.
    if (const auto winner = knockoutWinner(home, away))
        return winner;
    return isDrawn(home, away) ? shootOut.winner() : std::nullopt;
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
    // Padded to the stage's match count so callers can index every match without the file, e.g.
    // four empty slots for the quarter-finals.
    places.assign(static_cast<std::size_t>(knockoutFiles(stage).matches), FixtureSlot());
    return false;
}

void readKnockoutBoxes(const TournamentStore &store, KnockoutStage stage, std::span<ScoreText> boxes)
{
    const KnockoutFiles files = knockoutFiles(stage);
    const std::vector<ScoreLine> lines = ResultsFile::read(store, files.resultsFile, files.matches);
    // Stops at whichever ends first, the file's lines or the span's pairs; boxes past the file's
    // lines keep what they held, and an odd last box is never filled.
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
    // An odd trailing box is left out, since a line needs both sides.
    for (std::size_t k = 0; 2 * k + 1 < boxes.size(); ++k)
        lines.push_back({boxes[2 * k], boxes[2 * k + 1]});
    ResultsFile::write(store, knockoutFiles(stage).resultsFile, lines, failures);
}

void clearKnockoutResults(TournamentStore &store, std::initializer_list<KnockoutStage> stages, QStringList &failures)
{
    for (KnockoutStage stage : stages) {
        const KnockoutFiles files = knockoutFiles(stage);
        ResultsFile::clear(store, files.resultsFile, files.matches, failures);
        // Only these two stages own stored keys: two semifinal winners and two losers, and the
        // champion; the third-place match removes none.
        if (stage == KnockoutStage::Semifinals) {
            for (std::size_t match = 0; match < 2; ++match) {
                store.remove(StageKeys::SemifinalWinners[match], failures);
                store.remove(StageKeys::SemifinalLosers[match], failures);
            }
        } else if (stage == KnockoutStage::Final) {
            store.remove(StageKeys::Champion, failures);
        }
    }
    // The shoot-outs of all listed stages are cleared in one call, after the results files.
    ShootOutFile::clear(store, stages, failures);
}

bool setShootOutWhileDrawn(TournamentStore &store, KnockoutStage stage, std::size_t match, const ShootOut &shootOut,
                           std::span<ScoreText> boxes, QStringList &failures)
{
    readKnockoutBoxes(store, stage, boxes);
    // The boxes were just reread, so the draw is judged on stored results, not on the screen's; a
    // match index out of range is refused like an undrawn match.
    if (2 * match + 1 >= boxes.size() || !isDrawn(boxes[2 * match], boxes[2 * match + 1]))
        return false;
    ShootOutFile::set(store, stage, match, shootOut, failures);
    return true;
}

void dropUndrawnShootOuts(TournamentStore &store, KnockoutStage stage, std::span<const ScoreText> boxes,
                          QStringList &failures)
{
    ShootOutFile::Lines lines = ShootOutFile::read(store);
    for (std::size_t match = 0; 2 * match + 1 < boxes.size(); ++match) {
        const auto line = ShootOutFile::lineOf(stage, match);
        // A match without a shoot-out line for this stage is skipped; the lines are written back
        // whole even when none changed.
        if (line && !isDrawn(boxes[2 * match], boxes[2 * match + 1]))
            lines[*line] = ShootOut();
    }
    ShootOutFile::write(store, lines, failures);
}

} // namespace trophalia
