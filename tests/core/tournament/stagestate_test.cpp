/*
 * Checks StageState: it counts entered group results, locks or opens the knockout stages on that
 * count, and clears later stages with their files and keys. Each test writes group and knockout
 * files into an isolated data folder and builds a StageState or GroupStage over a
 * FileTournamentStore. It then reads back the files and the settings keys. A count of 24 entered
 * values, two full groups of twelve, locks; more open the semifinals without locking; fewer open
 * the stages and clear everything after them. Reset recreates every results file, and a failed
 * write is reported while the other steps still run.
 */
#include "support/isolatedtest.h"

#include "core/tournament/groupstage.h"
#include "core/tournament/stagestate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// One cleared results line; every cleared knockout and group file is made of these.
const QByteArray kCleared1 = "\"-\",\"-\"\r\n";

class StageStateTest : public IsolatedTest
{
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // The results files live under data, so the folder is made before any test writes one.
        QDir(appPath()).mkpath(u"data"_s);
    }

    // Each call builds a new StageState, so every count reads the files as they are at that
    // moment.
    StageState state() const { return StageState(std::make_shared<FileTournamentStore>(appFolder(), store())); }

    void writeGroup(const QString &letter, const QString &value)
    {
        // All twelve boxes of the group take the same value; with "1" every match ends 1-1.
        GroupScores scores;
        scores.fill(value);
        ASSERT_TRUE(ResultsFile::writeGroup(appFolder(), letter, scores));
    }

    // Knockout results and keys that the cascades clear.
    void playKnockouts()
    {
        // Puts results in every knockout file and values in every 1/8 and semi key, plus a
        // champion, so a cascade shows by what it removes.
        writeFile(u"data/semi.res"_s, "\"2\",\"1\"\r\n\"0\",\"3\"\r\n");
        writeFile(u"data/3rd.res"_s, "\"1\",\"0\"\r\n");
        writeFile(u"data/fina.res"_s, "\"3\",\"1\"\r\n");
        writeFile(u"data/4tos.res"_s, "\"1\",\"0\"\r\n");
        SettingsStore s = store();
        for (const char16_t *key : {u"P1", u"P2", u"P3", u"P4"})
            s.save(u"1/8"_s, QString::fromUtf16(key), u"T"_s);
        for (const char16_t *key : {u"P1", u"P2", u"P1W", u"P1L", u"P2W", u"P2L"})
            s.save(u"semi"_s, QString::fromUtf16(key), u"T"_s);
        s.save(u"semi"_s, u"Complete"_s, u"Yes"_s);
        s.save(u"fina"_s, u"P1"_s, u"Champion"_s);
    }

    QString key(const QString &section, const QString &name) const { return store().get(section, name, u"<absent>"_s); }
};

TEST_F(StageStateTest, CountStopsAtTheFirstMissingFile)
{
    // Files are counted in order from groupa, and counting stops at the first missing one. A "-"
    // is not an entered value, while any other value, even empty, is.
    EXPECT_EQ(state().completionCount(), 0);
    writeGroup(u"b"_s, u"1"_s);
    EXPECT_EQ(state().completionCount(), 0) << "groupa.res missing: nothing counted";
    writeGroup(u"a"_s, u"-"_s);
    // Group a's twelve "-" count nothing and group b's twelve "1" count 12.
    EXPECT_EQ(state().completionCount(), 12) << "groupc.res missing: a and b counted";
    writeFile(u"data/groupc.res"_s, "\"1\",\"-\"\r\n");
    // groupc's "1" adds one and its "-" adds none, so the count is 13.
    EXPECT_EQ(state().completionCount(), 13);

    GroupScores typed;
    typed.fill(u""_s);
    // completionCountWith counts group a's typed boxes in place of its file: 12 empty values, 12
    // from b and 1 from c make 25.
    EXPECT_EQ(state().completionCountWith(u"a", typed), 25) << "empty values count";
}

TEST_F(StageStateTest, CompleteGroupsLockAndOpenTheSemifinals)
{
    writeGroup(u"a"_s, u"1"_s);
    writeGroup(u"b"_s, u"0"_s);
    GroupScores oneEmpty;
    oneEmpty.fill(u"2"_s);
    // One empty box in b still counts, so a and b give 24, the count that locks and sets both the
    // 1/16 and 1/8 Complete keys to Yes.
    oneEmpty[7] = QString();
    ASSERT_TRUE(ResultsFile::writeGroup(appFolder(), u"b", oneEmpty));

    const GroupStageEvaluation evaluation = state().evaluate();
    EXPECT_EQ(evaluation.count, 24);
    EXPECT_EQ(evaluation.change, LockChange::Lock);
    EXPECT_TRUE(evaluation.ok());
    EXPECT_EQ(key(u"1/16"_s, u"Complete"_s), u"Yes"_s);
    EXPECT_EQ(key(u"1/8"_s, u"Complete"_s), u"Yes"_s);
}

TEST_F(StageStateTest, ExtraValuesOpenTheSemifinalsWithoutLocking)
{
    writeGroup(u"a"_s, u"1"_s);
    writeGroup(u"b"_s, u"1"_s);
    writeFile(u"data/groupc.res"_s, "\"1\",\"-\"\r\n");
    const GroupStageEvaluation evaluation = state().evaluate();
    // 25 values open the semifinals through 1/8 Complete without a lock, and 1/16 Complete is
    // never written.
    EXPECT_EQ(evaluation.count, 25);
    EXPECT_EQ(evaluation.change, LockChange::None);
    EXPECT_EQ(key(u"1/8"_s, u"Complete"_s), u"Yes"_s);
    EXPECT_EQ(key(u"1/16"_s, u"Complete"_s), u"<absent>"_s);
}

TEST_F(StageStateTest, AnIncompleteGroupStageClearsEveryLaterStage)
{
    writeGroup(u"a"_s, u"1"_s);
    writeGroup(u"b"_s, u"1"_s);
    GroupScores scores = ResultsFile::readGroup(appFolder(), u"b");
    // A "-" in b's last box brings the count to 23, below 24, so the stage opens and every later
    // stage is cleared.
    scores[11] = u"-"_s;
    ASSERT_TRUE(ResultsFile::writeGroup(appFolder(), u"b", scores));
    playKnockouts();

    const GroupStageEvaluation evaluation = state().evaluate();
    EXPECT_EQ(evaluation.count, 23);
    EXPECT_EQ(evaluation.change, LockChange::Open);
    EXPECT_EQ(key(u"1/8"_s, u"Complete"_s), u"No"_s);
    EXPECT_EQ(key(u"semi"_s, u"Complete"_s), u"No"_s);
    for (const char16_t *name : {u"P1", u"P2", u"P3", u"P4"})
        EXPECT_EQ(key(u"1/8"_s, QString::fromUtf16(name)), u"<absent>"_s);
    EXPECT_EQ(key(u"semi"_s, u"P1"_s), u"<absent>"_s);
    EXPECT_EQ(key(u"semi"_s, u"P2"_s), u"<absent>"_s);
    // The winners and the champion go with the results that decided them.
    EXPECT_EQ(key(u"semi"_s, u"P1W"_s), u"<absent>"_s);
    EXPECT_EQ(key(u"fina"_s, u"P1"_s), u"<absent>"_s);
    EXPECT_EQ(readFile(u"data/semi.res"_s), kCleared1 + kCleared1);
    // 4tos.res ends as four cleared lines, whatever it held before.
    EXPECT_EQ(readFile(u"data/4tos.res"_s), kCleared1 + kCleared1 + kCleared1 + kCleared1);
    EXPECT_EQ(readFile(u"data/3rd.res"_s), kCleared1);
    EXPECT_EQ(readFile(u"data/fina.res"_s), kCleared1);
}

TEST_F(StageStateTest, UnlockClosesTheSemifinalsAndTheNextChangeLocksAgain)
{
    writeGroup(u"a"_s, u"1"_s);
    writeGroup(u"b"_s, u"1"_s);
    ASSERT_EQ(state().evaluate().change, LockChange::Lock);
    playKnockouts();

    GroupStage stage(std::make_shared<FileTournamentStore>(appFolder(), store()));
    // unlock reports Open and runs the same clearing as a count below 24, except for the keys and
    // the file checked after the next comment.
    const StageResult unlocked = stage.state().unlock();
    EXPECT_EQ(unlocked.change, LockChange::Open);
    EXPECT_EQ(key(u"1/8"_s, u"Complete"_s), u"No"_s);
    EXPECT_EQ(key(u"1/8"_s, u"P1"_s), u"<absent>"_s);
    EXPECT_EQ(key(u"semi"_s, u"P2"_s), u"<absent>"_s);
    EXPECT_EQ(readFile(u"data/semi.res"_s), kCleared1 + kCleared1);
    EXPECT_EQ(readFile(u"data/fina.res"_s), kCleared1);
    // Left as they were:
    EXPECT_EQ(key(u"1/16"_s, u"Complete"_s), u"Yes"_s);
    EXPECT_EQ(key(u"semi"_s, u"Complete"_s), u"Yes"_s);
    EXPECT_EQ(readFile(u"data/4tos.res"_s), QByteArray("\"1\",\"0\"\r\n"));
    // The semifinal winners and the champion go with the results that decided them.
    EXPECT_EQ(key(u"semi"_s, u"P1W"_s), u"<absent>"_s);
    EXPECT_EQ(key(u"fina"_s, u"P1"_s), u"<absent>"_s);

    // The key press empties a box first: still 24 entered values, so the stage locks at once, and
    // the typed character is written all the same.
    GroupScores boxes = ResultsFile::readGroup(appFolder(), u"a");
    boxes[0] = QString();
    EXPECT_EQ(stage.changeScores(u"a", {}, boxes).change, LockChange::Lock);
    boxes[0] = u"4"_s;
    const GroupScoreChange typed = stage.changeScores(u"a", {u"W"_s, u"X"_s, u"Y"_s, u"Z"_s}, boxes);
    EXPECT_EQ(typed.change, LockChange::Lock);
    // Every team scored 1 in each of its three matches; the first home score becoming 4 adds 3,
    // giving the top team 6 goals for.
    EXPECT_EQ(typed.table.standings()[0].goalsFor, 6);
    EXPECT_TRUE(readFile(u"data/groupa.res"_s).startsWith("\"4\",\"1\"\r\n"));
    EXPECT_EQ(key(u"1/8"_s, u"Complete"_s), u"Yes"_s);

    // Typing "-" brings the count below 24 and clears the later stages.
    boxes[0] = u"-"_s;
    // 23 entered values open the stage and set 1/8 Complete back to No.
    EXPECT_EQ(stage.changeScores(u"a", {}, boxes).change, LockChange::Open);
    EXPECT_EQ(key(u"1/8"_s, u"Complete"_s), u"No"_s);
}

TEST_F(StageStateTest, ResetClearsAndCreatesEveryResultsFileAndRemovesWhatTheyDecided)
{
    writeGroup(u"a"_s, u"1"_s);
    playKnockouts();
    const StageResult result = state().reset();
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.change, LockChange::Open);

    QByteArray six;
    for (int i = 0; i < 6; ++i)
        six += kCleared1;
    // Groups a, b, c and h each get six cleared lines; only a was written before, so reset creates
    // the group files that are missing.
    for (const char16_t *letter : {u"a", u"b", u"c", u"h"})
        EXPECT_EQ(readFile(u"data/group"_s + QString::fromUtf16(letter) + u".res"_s), six);
    // 8vos.res gets eight cleared lines, and 3rd.res one.
    EXPECT_EQ(readFile(u"data/8vos.res"_s), six + kCleared1 + kCleared1);
    EXPECT_EQ(readFile(u"data/3rd.res"_s), kCleared1);
    for (const char16_t *section : {u"1/16", u"1/8", u"semi"})
        EXPECT_EQ(key(QString::fromUtf16(section), u"Complete"_s), u"No"_s);
    EXPECT_EQ(key(u"1/8"_s, u"P4"_s), u"<absent>"_s);
    // Nothing names last run's finalists or champion: they are decided again as the stages are
    // typed.
    for (const char16_t *name : {u"P1W", u"P1L", u"P2W", u"P2L"})
        EXPECT_EQ(key(u"semi"_s, QString::fromUtf16(name)), u"<absent>"_s);
    EXPECT_EQ(key(u"fina"_s, u"P1"_s), u"<absent>"_s);
}

TEST_F(StageStateTest, AFailedStepIsReportedAndTheOthersStillRun)
{
    playKnockouts();
    QFile::remove(appPath() + u"/data/semi.res"_s);
    // A folder at semi.res's path makes its write fail.
    ASSERT_TRUE(QDir(appPath()).mkpath(u"data/semi.res/blocked"_s)); // a folder where the file should be
    const GroupStageEvaluation evaluation = state().evaluate();
    // The failure names the step and the path with a backslash, and evaluate still clears
    // fina.res, 3rd.res and the semi Complete key.
    EXPECT_EQ(evaluation.failures, QStringList{u"write data\\semi.res"_s});
    EXPECT_EQ(readFile(u"data/fina.res"_s), kCleared1) << "later files are still cleared";
    EXPECT_EQ(readFile(u"data/3rd.res"_s), kCleared1);
    EXPECT_EQ(key(u"semi"_s, u"Complete"_s), u"No"_s);
}

} // namespace
} // namespace trophalia::test
