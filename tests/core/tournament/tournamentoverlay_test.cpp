/*
 * Tests an overlay that reads the results files and settings of a FileTournamentStore but keeps
 * its own writes in memory, and a TournamentView built over the same store. SetUp seeds two
 * results files and two settings, then takes a snapshot of the settings file so that each test can
 * show the file on disk was left untouched. The first test reads and writes through the overlay,
 * then checks that changes() lists only the entries that now differ from disk. The second applies
 * those changes to the store and checks how a failed step is reported by name. The third checks
 * that a view's opening leaves every file as it was.
 */
#include "support/isolatedtest.h"

#include "core/tournament/tournamentoverlay.h"
#include "core/tournament/tournamentview.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// One results line with both scores blank; semi.res is later replaced by two of these, and
// fina.res is seeded with exactly one.
const QByteArray kCleared1 = "\"-\",\"-\"\r\n";

class TournamentOverlayTest : public IsolatedTest
{
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // Two score lines kept byte for byte, so later checks can show that the copy on disk never
        // changed.
        writeFile(u"data/semi.res"_s, "\"2\",\"1\"\r\n\"0\",\"3\"\r\n");
        writeFile(u"data/fina.res"_s, kCleared1);
        // The semi entry is the one read back through StageKeys::SemifinalWinners[0]; no test
        // changes the 1/8 entry, so it shows that applyTo leaves unrelated keys alone.
        SettingsStore settings = store();
        settings.save(u"semi"_s, u"P1W"_s, u"Norland"_s);
        settings.save(u"1/8"_s, u"Complete"_s, u"Yes"_s);
        // The snapshot is taken after all seeding, so a later equal comparison means nothing wrote
        // to the file afterwards.
        settingsBefore_ = settingsText();
    }

    QByteArray settingsText() const
    {
        // A settings file that cannot be opened reads as an empty array rather than failing the
        // test.
        QFile file(store().filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QByteArray settingsBefore_;
};

TEST_F(TournamentOverlayTest, AnOverlayReadsThroughAndKeepsItsWritesToItself)
{
    // The store is passed as const; the checks further down read the disk directly to show that
    // the overlay's writes never reached it.
    const FileTournamentStore files(appFolder(), store());
    TournamentOverlay overlay(files);
    EXPECT_EQ(overlay.readFile(u"SEMI.res"_s), std::optional(QByteArray("\"2\",\"1\"\r\n\"0\",\"3\"\r\n")))
        << "names on disk are matched without regard to case";
    EXPECT_EQ(overlay.value(StageKeys::SemifinalWinners[0]), std::optional(u"Norland"_s));
    EXPECT_EQ(overlay.get(StageKeys::FinalOpen), u"No"_s) << "an absent key reads as its default";

    // Different bytes over a file that exists on disk, so this must show up in changes().
    ASSERT_TRUE(overlay.writeFile(u"semi.res"_s, kCleared1 + kCleared1));
    // A file that is absent from disk, so it becomes a change that would create it.
    ASSERT_TRUE(overlay.writeFile(u"3rd.res"_s, kCleared1));
    ASSERT_TRUE(overlay.writeFile(u"fina.res"_s, kCleared1)); // the same bytes: no change
    // Removing a key that exists in the settings counts as a change with an empty value.
    ASSERT_TRUE(overlay.setValue(StageKeys::SemifinalWinners[0], std::nullopt));
    // FinalOpen already reads as No by default, yet setting it explicitly is still recorded,
    // unlike Champion, which is set and then returned to absent.
    ASSERT_TRUE(overlay.setValue(StageKeys::FinalOpen, u"No"_s));
    ASSERT_TRUE(overlay.setValue(StageKeys::Champion, u"Ostmark"_s));
    ASSERT_TRUE(overlay.setValue(StageKeys::Champion, std::nullopt)); // and back: no change

    // Reads look in the overlay first, so the new bytes and the new file are visible before
    // anything is applied.
    EXPECT_EQ(overlay.readFile(u"semi.res"_s), std::optional(kCleared1 + kCleared1));
    EXPECT_EQ(overlay.readFile(u"3rd.res"_s), std::optional(kCleared1));
    EXPECT_EQ(overlay.value(StageKeys::SemifinalWinners[0]), std::nullopt);
    // Meanwhile the disk and the settings file are exactly as seeded.
    EXPECT_EQ(readFile(u"data/semi.res"_s), QByteArray("\"2\",\"1\"\r\n\"0\",\"3\"\r\n"));
    EXPECT_FALSE(QFile::exists(appPath() + u"/data/3rd.res"_s));
    EXPECT_EQ(settingsText(), settingsBefore_);

    const TournamentChanges changes = overlay.changes();
    ASSERT_EQ(changes.files.size(), 2u);
    // Names match without regard to case, so this test does not fix the case of the recorded name;
    // the content must match exactly.
    EXPECT_EQ(changes.files[0].first.toLower(), u"semi.res"_s);
    EXPECT_EQ(changes.files[0].second, kCleared1 + kCleared1);
    // A new file keeps its name exactly as it was written.
    EXPECT_EQ(changes.files[1], (std::pair{u"3rd.res"_s, kCleared1}));
    ASSERT_EQ(changes.keys.size(), 2u);
    EXPECT_EQ(changes.keys[0].key, StageKeys::SemifinalWinners[0]);
    EXPECT_EQ(changes.keys[0].value, std::nullopt);
    EXPECT_EQ(changes.keys[1].key, StageKeys::FinalOpen);
    EXPECT_EQ(changes.keys[1].value, std::optional(u"No"_s));
}

TEST_F(TournamentOverlayTest, ChangesAreWrittenAsAWholeAndFailedStepsNamed)
{
    // Not const this time, because applyTo writes through it.
    FileTournamentStore files(appFolder(), store());
    TournamentOverlay overlay(files);
    overlay.writeFile(u"semi.res"_s, kCleared1 + kCleared1);
    overlay.writeFile(u"3rd.res"_s, kCleared1);
    overlay.setValue(StageKeys::SemifinalWinners[0], std::nullopt);
    overlay.setValue(StageKeys::FinalOpen, u"No"_s);

    // applyTo returns the steps that failed; an empty list means every file and key was written.
    EXPECT_EQ(overlay.changes().applyTo(files), QStringList());
    EXPECT_EQ(readFile(u"data/semi.res"_s), kCleared1 + kCleared1);
    EXPECT_EQ(readFile(u"data/3rd.res"_s), kCleared1);
    // The removed winner is now absent from the settings, not stored as an empty value.
    EXPECT_EQ(store().get(u"semi"_s, u"P1W"_s, u"<absent>"_s), u"<absent>"_s);
    EXPECT_EQ(store().get(u"semi"_s, u"Complete"_s), u"No"_s);
    EXPECT_EQ(store().get(u"1/8"_s, u"Complete"_s), u"Yes"_s);

    // A folder where a results file should be: that file fails, the rest is written.
    ASSERT_TRUE(QFile::remove(appPath() + u"/data/fina.res"_s));
    // mkpath creates fina.res as a folder with a child inside it, so the results file cannot be
    // written there.
    ASSERT_TRUE(QDir(appPath()).mkpath(u"data/fina.res/blocked"_s));
    TournamentOverlay next(files);
    next.writeFile(u"fina.res"_s, kCleared1);
    next.setValue(StageKeys::Champion, u"Ostmark"_s);
    // The failed step is named by its action and its Windows-style path, while the Champion key
    // from the same set is still written, as the next check shows.
    EXPECT_EQ(next.changes().applyTo(files), QStringList{u"write data\\fina.res"_s});
    EXPECT_EQ(store().get(u"fina"_s, u"P1"_s), u"Ostmark"_s);
}

TEST_F(TournamentOverlayTest, AViewShowsTheScreensAsTheirOpeningLeavesThemAndWritesNothing)
{
    // The group stage is not complete (no group results at all): its opening closes the
    // semifinals, wipes their results and forgets the stored winner.
    writeFile(u"data/groupa.txt"_s, "\"Grupo A\"\r\n\"Mexico\",\"Japan\",\"Greece\",\"Argentina\"\r\n");
    // Team and schedule files that the openings read; no group results file exists.
    writeFile(u"data/groupb.txt"_s, "\"Grupo B\"\r\n\"Brazil\",\"Germany\",\"Tunisia\",\"Australia\"\r\n");
    writeFile(u"data/semi.txt"_s, "\"S1\",\"26/06 20:00\"\r\n\"S2\",\"27/06 20:00\"\r\n");
    writeFile(u"data/fina.txt"_s, "\"SF\",\"30/06 22:00\"\r\n");
    // Const again: the view is only given the store to read from.
    const FileTournamentStore files(appFolder(), store());

    // The view runs the openings up to the semifinals and exposes what they leave through
    // tournament() and store().
    const TournamentView view(files, TournamentView::Reach::Semifinals);
    // With no semifinal winners known, the final shows placeholder finalists.
    EXPECT_EQ(view.tournament().openFinal().finalists, (Finalists{u"Winner Semifinal 1"_s, u"Winner Semifinal 2"_s}));
    const auto semifinals = view.tournament().matches(Stage::Semifinals);
    ASSERT_TRUE(semifinals);
    // The seeded 2 is gone: the opening wiped the semifinal scores in the view.
    EXPECT_EQ((*semifinals)[0].homeScore, u"-"_s);
    EXPECT_EQ(view.store().get(StageKeys::SemifinalsOpen), u"No"_s);
    EXPECT_EQ(view.store().value(StageKeys::SemifinalWinners[0]), std::nullopt);

    // The seeded semi.res, the unchanged settings file and the missing groupa.res together show
    // that the wipe stayed inside the view.
    EXPECT_EQ(readFile(u"data/semi.res"_s), QByteArray("\"2\",\"1\"\r\n\"0\",\"3\"\r\n"));
    EXPECT_EQ(settingsText(), settingsBefore_);
    EXPECT_FALSE(QFile::exists(appPath() + u"/data/groupa.res"_s));
}

} // namespace
} // namespace trophalia::test
