/*
 * Drives QuarterfinalStage and Tournament over a copied three-group tournament and checks what
 * each call leaves in data/4tos.res, in the later results files and in the store's "1/8" and
 * "semi" keys. Loading with a group value count other than a complete tournament's wipes the
 * quarterfinals and everything after them. Otherwise changeScores writes the eight boxes, stores
 * each decided match's winner under P1 to P4, and locks the stage once all eight values are
 * entered. Taking a value back reopens the stage and clears the later stages. Unlocking reopens
 * the stage but keeps its results and winners.
 */
#include "support/isolatedtest.h"

#include "core/tournament/quarterfinalstage.h"
#include "core/tournament/scoretyping.h"
#include "core/tournament/tournament.h"


using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// One line with both sides not entered: the shape each match takes in a cleared results file.
const QByteArray kCleared1 = "\"-\",\"-\"\r\n";
// Four cleared lines, one per quarterfinal. The later files clear to two lines (semi.res) or one
// line (3rd.res, fina.res).
const QByteArray kCleared4 = kCleared1 + kCleared1 + kCleared1 + kCleared1;

// A tournament of three groups (tests/data/tournament3) whose groups are complete: A ranks
// Argentina, Japan, Mexico, Greece; B Germany, Brazil, Australia, Tunisia; C Spain, Nigeria, Korea,
// Canada; the best thirds are Korea, then Mexico.
class QuarterfinalTest : public IsolatedTest
{
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // Each test starts from a fresh copy of the three-group data under its app folder.
        ASSERT_TRUE(copyFolder(QStringLiteral(TROPHALIA_TEST_DATA) + u"/tournament3/data"_s, u"data"_s));
    }

    QuarterfinalStage stage() const
    {
        // A new stage over a new file store reads the files again, so a second call sees what the
        // first one wrote.
        return QuarterfinalStage(std::make_shared<FileTournamentStore>(appFolder(), store()));
    }
    // Returns "<absent>" for a key the store does not hold, so a removed winner can be told apart
    // from any stored value.
    QString key(const QString &section, const QString &name) const { return store().get(section, name, u"<absent>"_s); }

    // These are the placings the copied group files produce. The expected teams below show the
    // pairings the stage builds from them: A2 v B2, A1 v the second-best third, C1 v the best
    // third, and B1 v C2.
    static GroupPlacings placings()
    {
        GroupPlacings p;
        p.groupA.first = u"Argentina"_s;
        p.groupA.second = u"Japan"_s;
        p.groupB.first = u"Germany"_s;
        p.groupB.second = u"Brazil"_s;
        p.groupC.first = u"Spain"_s;
        p.groupC.second = u"Nigeria"_s;
        p.bestThird = u"Korea"_s;
        p.secondBestThird = u"Mexico"_s;
        return p;
    }

    // Later stages played, for the cascades to clear.
    void playLaterStages()
    {
        // Both semifinals, the third-place match and the final are played, with their winners and
        // losers stored, so a cascade has something to clear.
        writeFile(u"data/semi.res"_s, "\"2\",\"1\"\r\n\"0\",\"3\"\r\n");
        writeFile(u"data/3rd.res"_s, "\"1\",\"0\"\r\n");
        writeFile(u"data/fina.res"_s, "\"3\",\"1\"\r\n");
        SettingsStore s = store();
        for (const char16_t *name : {u"P1W", u"P1L", u"P2W", u"P2L"})
            s.save(u"semi"_s, QString::fromUtf16(name), u"T"_s);
        s.save(u"semi"_s, u"Complete"_s, u"Yes"_s);
    }

    // Values fill the boxes in order. Boxes past the end of the list keep their default value.
    static QuarterfinalScores scores(std::initializer_list<const char16_t *> values)
    {
        QuarterfinalScores boxes;
        std::size_t i = 0;
        for (const char16_t *value : values)
            boxes[i++] = QString::fromUtf16(value);
        return boxes;
    }
};

TEST_F(QuarterfinalTest, OpeningWithTheThreeGroupsIncompleteWipesTheStageAndEverythingAfterIt)
{
    writeFile(u"data/4tos.res"_s, "\"2\",\"1\"\r\n\"0\",\"3\"\r\n\"1\",\"1\"\r\n\"-\",\"4\"\r\n");
    playLaterStages();
    SettingsStore s = store();
    for (const char16_t *name : {u"P1", u"P2", u"P3", u"P4"})
        s.save(u"1/8"_s, QString::fromUtf16(name), u"T"_s);
    s.save(u"1/8"_s, u"Complete"_s, u"Yes"_s);

    // Counts both below and above the 36 that a complete three-group tournament reports. Each of
    // them wipes the stage on every load.
    for (const qint64 cuenta : {qint64(24), qint64(35), qint64(37)}) {
        QuarterfinalStage quarter = stage();
        const QuarterfinalView view = quarter.load(placings(), cuenta);
        // A wipe is not a failure: it reports nothing while it clears the files and keys.
        EXPECT_TRUE(view.failures.isEmpty()) << view.failures.join(u", "_s).toStdString();
        EXPECT_EQ(view.scores, scores({u"-", u"-", u"-", u"-", u"-", u"-", u"-", u"-"})) << cuenta;
        // A wiped stage keeps its boxes closed and offers no unlock.
        EXPECT_FALSE(view.boxes.enabled) << cuenta;
        EXPECT_FALSE(view.boxes.unlockShown) << cuenta;
        EXPECT_EQ(readFile(u"data/4tos.res"_s), kCleared4);
        EXPECT_EQ(readFile(u"data/semi.res"_s), kCleared1 + kCleared1);
        EXPECT_EQ(readFile(u"data/3rd.res"_s), kCleared1);
        EXPECT_EQ(readFile(u"data/fina.res"_s), kCleared1);
        for (const char16_t *name : {u"P1", u"P2", u"P3", u"P4"})
            EXPECT_EQ(key(u"1/8"_s, QString::fromUtf16(name)), u"<absent>"_s);
        for (const char16_t *name : {u"P1W", u"P1L", u"P2W", u"P2L"})
            EXPECT_EQ(key(u"semi"_s, QString::fromUtf16(name)), u"<absent>"_s);
        // Clearing sets Complete to "No" instead of removing it, unlike the winner keys.
        EXPECT_EQ(key(u"1/8"_s, u"Complete"_s), u"No"_s);
        EXPECT_EQ(key(u"semi"_s, u"Complete"_s), u"No"_s);
    }
}

TEST_F(QuarterfinalTest, WinnersBecomeTheSemifinalistsAndEightValuesLock)
{
    QuarterfinalStage quarter = stage();
    // Boxes 2k and 2k+1 hold match k's home and away values, and match k's winner is stored under
    // P(k+1).
    const QuarterfinalView view = quarter.load(placings(), QuarterfinalStage::kThreeGroupValues);
    EXPECT_EQ(view.teams, (QuarterfinalTeams{u"Japan"_s, u"Brazil"_s, u"Argentina"_s, u"Mexico"_s, u"Spain"_s,
                                             u"Korea"_s, u"Germany"_s, u"Nigeria"_s}));
    ASSERT_EQ(view.matches.size(), 4u);
    EXPECT_EQ(view.matches[2].stadium, u"Wembley"_s);
    EXPECT_EQ(view.matches[3].kickOff.text(), u"25/06 20:00"_s);
    // Before any value is entered, the boxes are open and no unlock is offered.
    EXPECT_EQ(view.boxes, (ScoreBoxes{true, false}));

    // Decided matches name their winners; a draw and an unfinished match name none.
    StageResult result = quarter.changeScores(view.teams, scores({u"2", u"1", u"0", u"3", u"1", u"1", u"4", u"-"}));
    // Match 1 at 2-1 names Japan and match 2 at 0-3 names Mexico. Match 3 at 1-1 and match 4 at 4
    // against "-" name nobody.
    EXPECT_TRUE(result.ok()) << result.failures.join(u", "_s).toStdString();
    EXPECT_EQ(result.change, LockChange::Open);
    EXPECT_EQ(key(u"1/8"_s, u"P1"_s), u"Japan"_s);
    EXPECT_EQ(key(u"1/8"_s, u"P2"_s), u"Mexico"_s);
    EXPECT_EQ(key(u"1/8"_s, u"P3"_s), u"<absent>"_s);
    EXPECT_EQ(key(u"1/8"_s, u"P4"_s), u"<absent>"_s) << "its second value is not entered";
    EXPECT_EQ(key(u"1/8"_s, u"Complete"_s), u"No"_s);
    // The "-" in the last box is the only value not counted as entered.
    EXPECT_EQ(quarter.enteredCount(), 7);

    // The eighth value locks; the draw still names no winner.
    result = quarter.changeScores(view.teams, scores({u"2", u"1", u"0", u"3", u"1", u"1", u"4", u"0"}));
    // The eighth value makes match 4 a 4-0 that names Germany, and the stage locks and is marked
    // Complete.
    EXPECT_EQ(result.change, LockChange::Lock);
    EXPECT_EQ(key(u"1/8"_s, u"P4"_s), u"Germany"_s);
    EXPECT_EQ(key(u"1/8"_s, u"P3"_s), u"<absent>"_s);
    EXPECT_EQ(key(u"1/8"_s, u"Complete"_s), u"Yes"_s);
    EXPECT_EQ(readFile(u"data/4tos.res"_s), QByteArray("\"2\",\"1\"\r\n\"0\",\"3\"\r\n\"1\",\"1\"\r\n\"4\",\"0\"\r\n"));
    // A fresh load of the locked stage shows closed boxes and offers the unlock.
    EXPECT_EQ(stage().load(placings(), QuarterfinalStage::kThreeGroupValues).boxes, (ScoreBoxes{false, true}));

    // Changing a result keeps the lock at eight values and renames the winner.
    result = quarter.changeScores(view.teams, scores({u"2", u"1", u"0", u"3", u"1", u"2", u"4", u"0"}));
    // Match 3 turned from 1-1 into 1-2 names its away side, Korea.
    EXPECT_EQ(result.change, LockChange::Lock);
    EXPECT_EQ(key(u"1/8"_s, u"P3"_s), u"Korea"_s);
}

TEST_F(QuarterfinalTest, AValueTakenBackReopensTheStageAndClearsWhatFollows)
{
    QuarterfinalStage quarter = stage();
    const QuarterfinalTeams teams = QuarterfinalStage::teams(placings());
    // All four matches are decided here: Japan, Mexico, Spain and Germany.
    quarter.changeScores(teams, scores({u"2", u"1", u"0", u"3", u"2", u"1", u"4", u"0"}));
    playLaterStages();

    // "-" typed into the second match's first box.
    const StageResult result = quarter.changeScores(teams, scores({u"2", u"1", u"-", u"3", u"2", u"1", u"4", u"0"}));
    // Only match 2 loses its winner, while the played later stages are cleared just as on a wipe.
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.change, LockChange::Open);
    EXPECT_EQ(key(u"1/8"_s, u"P1"_s), u"Japan"_s);
    EXPECT_EQ(key(u"1/8"_s, u"P2"_s), u"<absent>"_s);
    EXPECT_EQ(key(u"1/8"_s, u"P3"_s), u"Spain"_s);
    EXPECT_EQ(key(u"1/8"_s, u"P4"_s), u"Germany"_s);
    EXPECT_EQ(key(u"1/8"_s, u"Complete"_s), u"No"_s);
    EXPECT_EQ(key(u"semi"_s, u"Complete"_s), u"No"_s);
    for (const char16_t *name : {u"P1W", u"P1L", u"P2W", u"P2L"})
        EXPECT_EQ(key(u"semi"_s, QString::fromUtf16(name)), u"<absent>"_s);
    EXPECT_EQ(readFile(u"data/semi.res"_s), kCleared1 + kCleared1);
    EXPECT_EQ(readFile(u"data/3rd.res"_s), kCleared1);
    EXPECT_EQ(readFile(u"data/fina.res"_s), kCleared1);

    // An emptied box counts as entered, so the stage locks, but it names no winner.
    EXPECT_EQ(quarter.changeScores(teams, scores({u"2", u"1", u"", u"3", u"2", u"1", u"4", u"0"})).change,
              LockChange::Lock);
    EXPECT_EQ(key(u"1/8"_s, u"P2"_s), u"<absent>"_s);
}

// Typing goes through an empty box (the key press empties it before its character enters). A
// winner named on that passing value would stay when the character makes the match level.
TEST_F(QuarterfinalTest, TypingThroughAnEmptyBoxNamesNoWinner)
{
    QuarterfinalStage quarter = stage();
    const QuarterfinalTeams teams = QuarterfinalStage::teams(placings());
    // Matches 1 and 3 are decided (2-1 to Japan, 1-2 to Korea), while matches 2 and 4 have no
    // values entered.
    QuarterfinalScores boxes = scores({u"2", u"1", u"-", u"-", u"1", u"2", u"-", u"-"});
    quarter.changeScores(teams, boxes);
    ASSERT_EQ(key(u"1/8"_s, u"P1"_s), u"Japan"_s);
    ASSERT_EQ(key(u"1/8"_s, u"P3"_s), u"Korea"_s);

    // 2-1 becomes 1-1 by typing 1 into the first box; 1-2 becomes 1-1 by typing 1 into the second.
    for (const auto &[box, typed] : {std::pair{std::size_t(0), u"1"_s}, std::pair{std::size_t(5), u"1"_s}}) {
        // Each passing value the typing produces is sent to changeScores in turn, as each edit of
        // the box would be.
        for (const ScoreText &value : typedValues(boxes[box], typed)) {
            boxes[box] = value;
            quarter.changeScores(teams, boxes);
        }
    }
    EXPECT_EQ(boxes, scores({u"1", u"1", u"-", u"-", u"1", u"1", u"-", u"-"}));
    // A draw names nobody until a shoot-out decides it; never the side the emptied box made lead.
    EXPECT_EQ(key(u"1/8"_s, u"P1"_s), u"<absent>"_s) << "not Brazil, through the emptied box's 0 against 1";
    EXPECT_EQ(key(u"1/8"_s, u"P3"_s), u"<absent>"_s) << "not Spain, through 1 against the emptied box";
    // Penalties of 3-4 in match index 0 settle the 1-1 for its away side, Brazil.
    quarter.changeShootOut(teams, 0, {u"3"_s, u"4"_s});
    EXPECT_EQ(key(u"1/8"_s, u"P1"_s), u"Brazil"_s) << "on penalties";

    // A side deleted for good (Backspace) names no winner either, while the other side leads.
    boxes[7] = u"3"_s;
    // Box 7, match 4's away side, holds 3 while box 6, its home side, is emptied.
    boxes[6] = QString();
    quarter.changeScores(teams, boxes);
    EXPECT_EQ(key(u"1/8"_s, u"P4"_s), u"<absent>"_s);
}

TEST_F(QuarterfinalTest, UnlockOpensTheBoxesAndKeepsResultsAndWinners)
{
    QuarterfinalStage quarter = stage();
    const QuarterfinalTeams teams = QuarterfinalStage::teams(placings());
    quarter.changeScores(teams, scores({u"2", u"1", u"0", u"3", u"2", u"1", u"4", u"0"}));
    // Kept so the next steps can check that unlocking rewrites nothing.
    const QByteArray played = readFile(u"data/4tos.res"_s);

    // Unlock sets Complete to "No" but leaves the results file and the winner keys as they were.
    const StageResult result = quarter.unlock();
    EXPECT_EQ(result.change, LockChange::Open);
    EXPECT_EQ(key(u"1/8"_s, u"Complete"_s), u"No"_s);
    EXPECT_EQ(readFile(u"data/4tos.res"_s), played);
    EXPECT_EQ(key(u"1/8"_s, u"P2"_s), u"Mexico"_s);
    // Reopened, the eight values lock it again.
    EXPECT_EQ(stage().load(placings(), QuarterfinalStage::kThreeGroupValues).boxes, (ScoreBoxes{false, true}));
}

TEST_F(QuarterfinalTest, TheTournamentPairsTheQuarterFinalsFromThePlacingsOfThreeGroups)
{
    Tournament tournament(appFolder(), store());
    // The group stage is opened first. The quarterfinal view then reports the 36 group values that
    // enable its boxes.
    tournament.openGroupStage();
    const QuarterfinalView view = tournament.openQuarterfinals();
    EXPECT_EQ(view.groupValues, 36);
    EXPECT_EQ(view.teams, (QuarterfinalTeams{u"Japan"_s, u"Brazil"_s, u"Argentina"_s, u"Mexico"_s, u"Spain"_s,
                                             u"Korea"_s, u"Germany"_s, u"Nigeria"_s}));
    EXPECT_EQ(view.boxes, (ScoreBoxes{true, false}));

    EXPECT_EQ(tournament.changeQuarterfinalScores(scores({u"2", u"1", u"-", u"-", u"-", u"-", u"-", u"-"})).change,
              LockChange::Open);
    // The matches are present as a value once the quarterfinals are open.
    const auto matches = tournament.quarterfinalMatches();
    ASSERT_TRUE(matches.has_value());
    ASSERT_EQ(matches->size(), 4u);
    EXPECT_EQ((*matches)[0].home, u"Japan"_s);
    EXPECT_EQ((*matches)[0].homeScore, u"2"_s);
    EXPECT_EQ((*matches)[3].away, u"Nigeria"_s);
    EXPECT_EQ((*matches)[3].stadium, u"Estadio Azteca"_s);
    EXPECT_EQ(key(u"1/8"_s, u"P1"_s), u"Japan"_s);

    // One value of group C taken back: the count is 35 and the next opening wipes the stage.
    writeFile(u"data/groupc.res"_s, "\"-\",\"0\"\r\n\"1\",\"1\"\r\n\"2\",\"1\"\r\n\"1\",\"0\"\r\n\"0\",\"0\"\r\n\"1\",\"2\"\r\n");
    // Group C's first value has become "-", so a new Tournament reading the files counts 35 and
    // wipes the stage it had opened.
    const QuarterfinalView wiped = Tournament(appFolder(), store()).openQuarterfinals();
    EXPECT_EQ(wiped.groupValues, 35);
    EXPECT_FALSE(wiped.boxes.enabled);
    EXPECT_EQ(readFile(u"data/4tos.res"_s), kCleared4);
    EXPECT_EQ(key(u"1/8"_s, u"P1"_s), u"<absent>"_s);
}

} // namespace
} // namespace trophalia::test
