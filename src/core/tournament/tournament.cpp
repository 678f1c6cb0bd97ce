#include "core/tournament/tournament.h"

#include "core/content/contentfile.h"
#include "core/tournament/fixturefile.h"
#include "core/tournament/knockoutstage.h"
#include "core/tournament/resultsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <span>

namespace trophalia {

using namespace Qt::StringLiterals;

QString groupLetter(Stage stage)
{
    switch (stage) {
    case Stage::GroupA:
        return u"a"_s;
    case Stage::GroupB:
        return u"b"_s;
    case Stage::Semifinals:
    case Stage::Final:
        break;
    }
    return QString();
}

namespace {

// A knockout round's matches: its fixture file's places with `teams` two by two and the scores of
// its results file; nothing without the fixture file.
std::optional<std::vector<MatchView>> knockoutMatches(const AppFolder &folder, KnockoutStage stage,
                                                      std::span<const QString> teams)
{
    const auto places = FixtureFile::readKnockout(folder, stage);
    if (!places)
        return std::nullopt;
    const KnockoutFiles files = knockoutFiles(stage);
    const auto lines = ResultsFile::read(folder, files.resultsFile, files.matches);
    std::vector<MatchView> list;
    for (std::size_t k = 0; k < places->size() && k < lines.size() && 2 * k + 1 < teams.size(); ++k) {
        list.push_back({teams[2 * k], teams[2 * k + 1], (*places)[k].stadium, (*places)[k].kickOff, lines[k].home,
                        lines[k].away});
    }
    return list;
}

} // namespace

Tournament::Tournament(AppFolder folder, SettingsStore store)
    : store_(store), groups_(folder, store), semifinals_(folder, store), final_(folder, store),
      quarterfinals_(folder, store)
{
}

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

GroupScoreChange Tournament::changeGroupScores(QStringView letter, const std::array<QString, 4> &teams,
                                               const GroupScores &boxes)
{
    return groups_.changeScores(letter, teams, boxes);
}

GroupStageEvaluation Tournament::openFinalStage()
{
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

SemifinalView Tournament::openSemifinals()
{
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
    return semifinalTeams_.value_or(SemifinalStage::teams(placings_));
}

FinalView Tournament::openFinal() const
{
    return final_.load(semifinalTeams());
}

QStringList Tournament::changeFinalScores(const Finalists &finalists, const FinalScores &boxes)
{
    return final_.changeScores(finalists, boxes);
}

QuarterfinalView Tournament::openQuarterfinals()
{
    if (FixtureFile::readGroup(folder(), u"c"))
        loadGroup(u"c");
    quarterfinalTeams_ = QuarterfinalStage::teams(placings_);
    return quarterfinals_.load(placings_, groups_.state().completionCount());
}

StageResult Tournament::changeQuarterfinalScores(const QuarterfinalScores &boxes)
{
    return quarterfinals_.changeScores(quarterfinalTeams(), boxes);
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
    return knockoutMatches(folder(), KnockoutStage::QuarterFinals, quarterfinalTeams());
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
        const GroupScores scores = ResultsFile::readGroup(folder(), letter);
        int box = 0;
        for (const Fixture &fixture : group->fixtures()) {
            list.push_back({fixture.home, fixture.away, fixture.stadium, fixture.kickOff, scores[box], scores[box + 1]});
            box += 2;
        }
        return list;
    }
    case Stage::Semifinals:
        return knockoutMatches(folder(), KnockoutStage::Semifinals, semifinalTeams());
    case Stage::Final: {
        const FinalView view = openFinal();
        if (!view.fixtureFound)
            return std::nullopt;
        list.push_back({view.finalists[0], view.finalists[1], view.slot.stadium, view.slot.kickOff, view.scores[0],
                        view.scores[1]});
        return list;
    }
    }
    return std::nullopt;
}

TournamentScratch::TournamentScratch() : dir_(std::make_unique<QTemporaryDir>()) {}

TournamentScratch::~TournamentScratch() = default;

std::unique_ptr<TournamentScratch> TournamentScratch::copy(const AppFolder &folder, const SettingsStore &store)
{
    std::unique_ptr<TournamentScratch> scratch(new TournamentScratch);
    if (!scratch->dir_->isValid())
        return nullptr;
    const QString root = scratch->dir_->path();
    if (!QDir(root).mkpath(u"data"_s))
        return nullptr;
    // The tournament reads and writes only the data folder's files and the stage keys.
    if (const auto data = folder.find(u"data")) {
        const QFileInfoList files = QDir(*data).entryInfoList(QDir::Files);
        for (const QFileInfo &file : files) {
            if (!ContentFile::isRegular(file.absoluteFilePath()))
                continue; // unreadable, as a missing file
            const QString copied = root + u"/data/"_s + file.fileName();
            if (!QFile::copy(file.absoluteFilePath(), copied)
                || !QFile::setPermissions(copied, QFile::ReadOwner | QFile::WriteOwner))
                return nullptr;
        }
    }
    if (ContentFile::isRegular(store.filePath())) {
        const QString copied = root + u"/settings.ini"_s;
        if (!QFile::copy(store.filePath(), copied) || !QFile::setPermissions(copied, QFile::ReadOwner | QFile::WriteOwner))
            return nullptr;
    }
    return scratch;
}

AppFolder TournamentScratch::folder() const
{
    return AppFolder(dir_->path());
}

SettingsStore TournamentScratch::store() const
{
    return SettingsStore(dir_->path() + u"/settings.ini"_s);
}

} // namespace trophalia
