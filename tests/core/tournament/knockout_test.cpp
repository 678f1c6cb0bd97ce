/*
 * Tests SemifinalStage and FinalStage against the isolated folder and its settings store. The
 * tests cover three result files: semi.res, 3rd.res and fina.res. They also cover the winner,
 * loser and finalist keys under "semi" and "fina", and the "Complete" flags. SetUp writes the
 * stadium files and fills the first and second places of groups A and B. Each test then seeds
 * files and keys, calls the stages, and reads the disk and settings back. The tests that enter
 * scores first save "Complete" as "Yes" under "1/8". The test that does not save it sees the
 * semifinal results wiped and the stage closed.
 */
#include "support/isolatedtest.h"

#include "core/tournament/finalstage.h"
#include "core/tournament/scoretyping.h"
#include "core/tournament/semifinalstage.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// A cleared file has one such line per match: two for semi.res, and one each for 3rd.res and
// fina.res.
const QByteArray kCleared1 = "\"-\",\"-\"\r\n";

class KnockoutTest : public IsolatedTest
{
protected:
    // Two semifinal stadium lines and one final line. The placings feed SemifinalStage::teams,
    // which the first test shows pairing A1 with B2 and A2 with B1.
    void SetUp() override
    {
        IsolatedTest::SetUp();
        writeFile(u"data/semi.txt"_s, "\"S1\",\"26/06 20:00\"\r\n\"S2\",\"27/06 20:00\"\r\n");
        writeFile(u"data/fina.txt"_s, "\"SF\",\"30/06 22:00\"\r\n");
        placings_.groupA.first = u"Mexico"_s;
        placings_.groupA.second = u"Japan"_s;
        placings_.groupB.first = u"Brazil"_s;
        placings_.groupB.second = u"Germany"_s;
    }

    SemifinalStage semifinals() const { return SemifinalStage(files()); }
    FinalStage final() const { return FinalStage(files()); }
    // Each call builds a new store over the same folder and settings, so stages built at different
    // times share state only through the disk and settings.
    std::shared_ptr<TournamentStore> files() const
    {
        return std::make_shared<FileTournamentStore>(appFolder(), store());
    }
    // The "<absent>" default tells a deleted key apart from one saved with an empty value.
    QString key(const QString &section, const QString &name) const { return store().get(section, name, u"<absent>"_s); }

    GroupPlacings placings_;
};

TEST_F(KnockoutTest, SemifinalsWhileTheGroupStageIsIncompleteAreWipedAndClosed)
{
    // Results and winner keys exist although no "1/8" completion is saved. Loading the stage must
    // therefore wipe them.
    writeFile(u"data/semi.res"_s, "\"2\",\"1\"\r\n\"0\",\"-\"\r\n");
    writeFile(u"data/3rd.res"_s, "\"1\",\"0\"\r\n");
    writeFile(u"data/fina.res"_s, "\"1\",\"0\"\r\n");
    SettingsStore s = store();
    for (const char16_t *name : {u"P1W", u"P1L", u"P2W", u"P2L"})
        s.save(u"semi"_s, QString::fromUtf16(name), u"T"_s);
    s.save(u"semi"_s, u"Complete"_s, u"Yes"_s);

    SemifinalStage stage = semifinals();
    const SemifinalView view = stage.load(placings_);
    EXPECT_EQ(view.teams, (SemifinalTeams{u"Mexico"_s, u"Germany"_s, u"Japan"_s, u"Brazil"_s}));
    EXPECT_EQ(view.matches[1].stadium, u"S2"_s);
    EXPECT_EQ(view.scores, (SemifinalScores{u"-"_s, u"-"_s, u"-"_s, u"-"_s}));
    EXPECT_EQ(view.boxes, (ScoreBoxes{false, false}));
    EXPECT_EQ(readFile(u"data/semi.res"_s), kCleared1 + kCleared1);
    EXPECT_EQ(readFile(u"data/3rd.res"_s), kCleared1);
    EXPECT_EQ(readFile(u"data/fina.res"_s), kCleared1);
    for (const char16_t *name : {u"P1W", u"P1L", u"P2W", u"P2L"})
        EXPECT_EQ(key(u"semi"_s, QString::fromUtf16(name)), u"<absent>"_s);
    // Complete is rewritten as "No", not removed.
    EXPECT_EQ(key(u"semi"_s, u"Complete"_s), u"No"_s);

    // The final shows placeholders and takes no scores.
    const FinalView finalView = final().load(view.teams);
    EXPECT_EQ(finalView.finalists, (Finalists{u"Winner Semifinal 1"_s, u"Winner Semifinal 2"_s}));
    EXPECT_FALSE(finalView.boxesEnabled);
    EXPECT_FALSE(FinalStage::isDecided(finalView.finalists[0]));
}

TEST_F(KnockoutTest, SemifinalScoresDecideWinnersAndLock)
{
    // With this flag saved, the stage opens. The boxes show {true, false} while open, {false,
    // true} once locked, and {false, false} when wiped.
    store().save(u"1/8"_s, u"Complete"_s, u"Yes"_s);
    SemifinalStage stage = semifinals();
    const SemifinalView view = stage.load(placings_);
    EXPECT_EQ(view.boxes, (ScoreBoxes{true, false}));

    // Semifinal 2 still has a "-", so the stage stays open. Only semifinal 1, which Mexico wins
    // 2-1, gets winner keys.
    StageResult result = stage.changeScores(view.teams, {u"2"_s, u"1"_s, u"0"_s, u"-"_s});
    EXPECT_EQ(result.change, LockChange::Open);
    EXPECT_EQ(key(u"semi"_s, u"P1W"_s), u"Mexico"_s);
    EXPECT_EQ(key(u"semi"_s, u"P2W"_s), u"<absent>"_s) << "semifinal 2 is not entered: its keys are deleted";

    // The final waits for semifinal 2: its first finalist is known, the second is "A o B".
    EXPECT_EQ(final().finalists(view.teams), (Finalists{u"Mexico"_s, u"Japan o Brazil"_s}));

    // All four values are entered, so the stage locks. Semifinal 2 at 0-3 makes Brazil the winner
    // and Japan the loser.
    result = stage.changeScores(view.teams, {u"2"_s, u"1"_s, u"0"_s, u"3"_s});
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.change, LockChange::Lock);
    EXPECT_EQ(key(u"semi"_s, u"P1L"_s), u"Germany"_s);
    EXPECT_EQ(key(u"semi"_s, u"P2W"_s), u"Brazil"_s);
    EXPECT_EQ(key(u"semi"_s, u"P2L"_s), u"Japan"_s);
    EXPECT_EQ(key(u"semi"_s, u"Complete"_s), u"Yes"_s);
    EXPECT_EQ(readFile(u"data/semi.res"_s), QByteArray("\"2\",\"1\"\r\n\"0\",\"3\"\r\n"));

    // A draw keeps no winner of before (only a shoot-out decides it); it is still four values, so
    // the stage locks.
    result = stage.changeScores(view.teams, {u"2"_s, u"2"_s, u"0"_s, u"3"_s});
    EXPECT_EQ(result.change, LockChange::Lock);
    EXPECT_EQ(key(u"semi"_s, u"P1W"_s), u"<absent>"_s);
    EXPECT_EQ(key(u"semi"_s, u"P1L"_s), u"<absent>"_s);
    EXPECT_EQ(key(u"semi"_s, u"P2W"_s), u"Brazil"_s);

    // Reloading a locked stage keeps it locked.
    EXPECT_EQ(semifinals().load(placings_).boxes, (ScoreBoxes{false, true}));
}

TEST_F(KnockoutTest, SemifinalUnlockClearsTheThirdPlaceMatchAndTheFinal)
{
    store().save(u"1/8"_s, u"Complete"_s, u"Yes"_s);
    SemifinalStage stage = semifinals();
    stage.changeScores(SemifinalStage::teams(placings_), {u"2"_s, u"1"_s, u"0"_s, u"3"_s});
    writeFile(u"data/fina.res"_s, "\"1\",\"0\"\r\n");
    writeFile(u"data/3rd.res"_s, "\"2\",\"0\"\r\n");

    // Unlocking clears the two later files and sets Complete to "No", but keeps the semifinal
    // scores and winners.
    EXPECT_EQ(stage.unlock().change, LockChange::Open);
    EXPECT_EQ(readFile(u"data/fina.res"_s), kCleared1);
    EXPECT_EQ(readFile(u"data/3rd.res"_s), kCleared1);
    EXPECT_EQ(key(u"semi"_s, u"Complete"_s), u"No"_s);
    EXPECT_EQ(readFile(u"data/semi.res"_s), QByteArray("\"2\",\"1\"\r\n\"0\",\"3\"\r\n"));
    EXPECT_EQ(key(u"semi"_s, u"P1W"_s), u"Mexico"_s);
}

TEST_F(KnockoutTest, FinalScoresCrownTheChampion)
{
    // The final is set up with both winners known and an all-"-" fina.res.
    SettingsStore s = store();
    s.save(u"1/8"_s, u"Complete"_s, u"Yes"_s);
    s.save(u"semi"_s, u"Complete"_s, u"Yes"_s);
    s.save(u"semi"_s, u"P1W"_s, u"Mexico"_s);
    s.save(u"semi"_s, u"P2W"_s, u"Brazil"_s);
    writeFile(u"data/fina.res"_s, kCleared1);

    FinalStage stage = final();
    const FinalView view = stage.load(SemifinalStage::teams(placings_));
    EXPECT_EQ(view.finalists, (Finalists{u"Mexico"_s, u"Brazil"_s}));
    EXPECT_TRUE(view.boxesEnabled);
    EXPECT_EQ(view.slot.stadium, u"SF"_s);
    EXPECT_TRUE(view.championLine.isEmpty());

    // A successful entry is expected to return an empty result. It saves Mexico under P1 and
    // writes 3-1 to the file.
    EXPECT_TRUE(stage.changeScores(view.finalists, {u"3"_s, u"1"_s}).isEmpty());
    EXPECT_EQ(key(u"fina"_s, u"P1"_s), u"Mexico"_s);
    EXPECT_EQ(readFile(u"data/fina.res"_s), QByteArray("\"3\",\"1\"\r\n"));
    const QString line = FinalStage::championLine(view.finalists, {u"3"_s, u"1"_s}, {});
    EXPECT_EQ(line, u"Congratulations Mexico, Trophalia Champions."_s);
    // The champion line is rebuilt from the file when the stage loads again.
    EXPECT_EQ(stage.load(SemifinalStage::teams(placings_)).championLine, line);

    // A level final crowns nobody until a shoot-out decides it; nor does a side not entered.
    stage.changeScores(view.finalists, {u"1"_s, u"1"_s});
    EXPECT_EQ(key(u"fina"_s, u"P1"_s), u"<absent>"_s);
    EXPECT_TRUE(FinalStage::championLine(view.finalists, {u"1"_s, u"1"_s}, {}).isEmpty());
    stage.changeScores(view.finalists, {u"3"_s, u"1"_s});
    stage.changeScores(view.finalists, {u"-"_s, u"2"_s});
    EXPECT_EQ(key(u"fina"_s, u"P1"_s), u"<absent>"_s) << "no champion while a side is not entered";
    EXPECT_TRUE(FinalStage::championLine(view.finalists, {u"-"_s, u"2"_s}, {}).isEmpty());
}

// Typing goes through an empty box (the key press empties it before its character enters). A
// winner or a champion decided on that passing value would stay when the character makes the
// match level, so only two values decide.
TEST_F(KnockoutTest, TypingThroughAnEmptyBoxDecidesNoWinner)
{
    // Here the group-stage completion key is all that is needed for the semifinal scores to be
    // accepted.
    SettingsStore s = store();
    s.save(u"1/8"_s, u"Complete"_s, u"Yes"_s);
    SemifinalStage stage = semifinals();
    const SemifinalTeams teams = SemifinalStage::teams(placings_);
    SemifinalScores semis = {u"2"_s, u"1"_s, u"0"_s, u"3"_s};
    stage.changeScores(teams, semis);
    ASSERT_EQ(key(u"semi"_s, u"P1W"_s), u"Mexico"_s);
    // 2-1 becomes 1-1 by typing 1 into the first box.
    for (const ScoreText &value : typedValues(semis[0], u"1"_s)) {
        semis[0] = value;
        stage.changeScores(teams, semis);
    }
    EXPECT_EQ(key(u"semi"_s, u"P1W"_s), u"<absent>"_s) << "a draw keeps no winner";
    EXPECT_EQ(key(u"semi"_s, u"P1L"_s), u"<absent>"_s);

    s.save(u"semi"_s, u"P2W"_s, u"Brazil"_s);
    // A stale champion, "Uruguay", is seeded so the test can see that typing through the final's
    // boxes removes it.
    s.save(u"fina"_s, u"P1"_s, u"Uruguay"_s);
    FinalStage finalStage = final();
    const Finalists finalists = {u"Mexico"_s, u"Brazil"_s};
    FinalScores scores = {u"-"_s, u"-"_s};
    QString line;
    for (std::size_t box : {0u, 1u}) {
        for (const ScoreText &value : typedValues(scores[box], u"1"_s)) {
            scores[box] = value;
            finalStage.changeScores(finalists, scores);
            line = FinalStage::championLine(finalists, scores, {});
            // This is checked at every passing value, so a winner decided while one box is empty
            // would fail here and not only at the end.
            EXPECT_NE(key(u"fina"_s, u"P1"_s), u"Mexico"_s) << "decided on a passing empty box";
        }
    }
    EXPECT_EQ(scores, (FinalScores{u"1"_s, u"1"_s}));
    EXPECT_EQ(key(u"fina"_s, u"P1"_s), u"<absent>"_s);
    EXPECT_TRUE(line.isEmpty());
    // A deleted score is no result either.
    EXPECT_TRUE(FinalStage::championLine(finalists, {u"3"_s, QString()}, {}).isEmpty());
}

} // namespace
} // namespace trophalia::test
