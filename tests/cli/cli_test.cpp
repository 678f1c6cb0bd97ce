// trophalia-cli driven as a user drives it: the built program on a temporary content folder.
#include "support/clirun.h"

#include "core/tournament/tournament.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Group A: Mexico, Japan, Greece, Argentina. Group B: Brazil, Germany, Tunisia, Australia.
// These results rank A: Argentina, Japan, Mexico, Greece and B: Germany, Brazil, Australia, Tunisia.
const QList<QStringList> kGroupResults = {
    {u"a"_s, u"1"_s, u"0"_s, u"2"_s}, {u"a"_s, u"2"_s, u"0"_s, u"1"_s}, {u"a"_s, u"3"_s, u"1"_s, u"1"_s},
    {u"a"_s, u"4"_s, u"2"_s, u"0"_s}, {u"a"_s, u"5"_s, u"1"_s, u"0"_s}, {u"a"_s, u"6"_s, u"3"_s, u"0"_s},
    {u"b"_s, u"1"_s, u"1"_s, u"0"_s}, {u"b"_s, u"2"_s, u"0"_s, u"2"_s}, {u"b"_s, u"3"_s, u"3"_s, u"0"_s},
    {u"b"_s, u"4"_s, u"1"_s, u"1"_s}, {u"b"_s, u"5"_s, u"2"_s, u"2"_s}, {u"b"_s, u"6"_s, u"1"_s, u"0"_s},
};

// One match with both boxes cleared, the line that reset and unlocks leave behind; two of them
// make a cleared semi.res.
const QByteArray kCleared1 = "\"-\",\"-\"\r\n";

// Runs the built program on a copy of the test data's tournament folder. The same steps can be
// replayed through a Tournament object on a second copy, so the files and keys the two leave can
// be compared.
class CliTest : public CliProgramTest
{
protected:
    void SetUp() override
    {
        CliProgramTest::SetUp();
        // TROPHALIA_TEST_DATA is a compile-time definition; its tournament data is copied, not
        // used in place.
        ASSERT_TRUE(copyFolder(QStringLiteral(TROPHALIA_TEST_DATA) + u"/tournament/data"_s, u"data"_s));
    }

    // Types all twelve group fixtures through the score command in the order of kGroupResults, so
    // the group stage reaches 24 values and locks.
    void playGroups() const
    {
        for (const QStringList &result : kGroupResults)
            score(result);
    }

    // Every file of the data folder with its bytes, and the settings file.
    QMap<QString, QByteArray> snapshot() const
    {
        // Files are keyed by name, so comparing two snapshots catches any file written, added or
        // removed.
        QMap<QString, QByteArray> files;
        for (const QString &name : QDir(appPath() + u"/data"_s).entryList(QDir::Files))
            files.insert(name, readFile(u"data/"_s + name));
        QFile settings(store().filePath());
        // With no settings file yet, the snapshot simply has no settings entry.
        if (settings.open(QIODevice::ReadOnly))
            files.insert(u"settings"_s, settings.readAll());
        return files;
    }

    // The files of the data folder below `root` and every stage key of `settings`.
    static QMap<QString, QByteArray> stateOf(const QString &root, const SettingsStore &settings)
    {
        QMap<QString, QByteArray> state;
        for (const QString &name : QDir(root + u"/data"_s).entryList(QDir::Files)) {
            QFile file(root + u"/data/"_s + name);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            state.insert(u"data/"_s + name, file.readAll());
        }
        const FileTournamentStore files(AppFolder(root), settings);
        for (const StageKey &key : StageKeys::all())
            state.insert(key.name(), files.value(key).value_or(u"<absent>"_s).toUtf8());
        return state;
    }

    // What `steps` leave when the Tournament object runs them on a copy of the test's files and
    // settings.
    QMap<QString, QByteArray> throughTournament(const std::function<void(Tournament &)> &steps) const
    {
        QTemporaryDir copy;
        // On failure, the test is marked failed and an empty map is returned, which a real state
        // with data files cannot match.
        if (!copy.isValid() || !QDir(copy.path()).mkpath(u"data"_s)) {
            ADD_FAILURE() << "no folder for a copy";
            return {};
        }
        for (const QString &name : QDir(appPath() + u"/data"_s).entryList(QDir::Files)) {
            EXPECT_TRUE(QFile::copy(appPath() + u"/data/"_s + name, copy.path() + u"/data/"_s + name))
                << name.toStdString();
        }
        const SettingsStore settings(copy.path() + u"/settings.ini"_s);
        // The settings file is copied only if the CLI's settings file exists; otherwise the
        // Tournament starts without one, as the CLI does.
        if (QFile::exists(store().filePath())) {
            EXPECT_TRUE(QFile::copy(store().filePath(), settings.filePath()));
        }
        // Each test passes the opening and unlocking calls in the order the screens make them.
        Tournament tournament(AppFolder(copy.path()), settings);
        steps(tournament);
        return stateOf(copy.path(), settings);
    }

    // One stage key as the status command reports it, or "<absent>" when the key is missing: the
    // same marker stateOf uses.
    QString key(const QString &name) const { return json({u"status"_s})[u"keys"][name].toString(u"<absent>"_s); }
};

// Runs the tournament from reset through groups, semifinals and the final with the CLI, checking
// the tables, placings and stage keys at each step.
TEST_F(CliTest, AWholeTournamentFromEmptyFilesToAChampion)
{
    // Starting from reset means the copied test data's own results play no part.
    ASSERT_EQ(cli({u"reset"_s, u"--yes"_s}).code, 0);
    playGroups();

    QJsonObject status = json({u"status"_s});
    // Twelve group fixtures with two boxes each give 24 values. That locks the group stage and
    // sets both completion keys to Yes.
    EXPECT_EQ(status[u"count"].toInt(), 24);
    EXPECT_EQ(status[u"groupStage"].toString(), u"locked"_s);
    EXPECT_EQ(status[u"keys"][u"1/16/Complete"].toString(), u"Yes"_s);
    EXPECT_EQ(status[u"keys"][u"1/8/Complete"].toString(), u"Yes"_s);

    const QJsonObject table = json({u"table"_s, u"a"_s});
    EXPECT_EQ(table[u"title"].toString(), u"Group A"_s);
    const QJsonObject first = table[u"rows"].toArray().first().toObject();
    EXPECT_EQ(first[u"team"].toString(), u"Argentina"_s);
    EXPECT_EQ(first[u"points"].toInt(), 7);
    EXPECT_EQ(first[u"difference"].toInt(), 5);
    // Position is 4 even though this row heads the table: Argentina is fourth in group A's team
    // order listed above.
    EXPECT_EQ(first[u"position"].toInt(), 4);

    const QJsonObject placings = json({u"placings"_s});
    EXPECT_EQ(placings[u"A1"].toString(), u"Argentina"_s);
    EXPECT_EQ(placings[u"B2"].toString(), u"Brazil"_s);
    // Mexico, third in group A by the ranking above, has 3 points.
    EXPECT_EQ(placings[u"A3PUN"].toInt(), 3);
    EXPECT_EQ(placings[u"A3DIF"].toInt(), -1);
    EXPECT_EQ(placings[u"GAMEB"].toInt(), 12);
    // M13 and M23 hold Mexico and Australia, the teams ranked third in A and B.
    EXPECT_EQ(placings[u"M13"].toString(), u"Mexico"_s);
    EXPECT_EQ(placings[u"M23"].toString(), u"Australia"_s);

    // The semifinals pair A1 with B2 and A2 with B1: Argentina v Brazil and Japan v Germany.
    const QJsonArray semis = json({u"fixtures"_s, u"semi"_s})[u"matches"].toArray();
    EXPECT_EQ(semis[0][u"home"].toString(), u"Argentina"_s);
    EXPECT_EQ(semis[0][u"away"].toString(), u"Brazil"_s);
    EXPECT_EQ(semis[1][u"home"].toString(), u"Japan"_s);
    EXPECT_EQ(semis[1][u"away"].toString(), u"Germany"_s);

    score({u"semi"_s, u"1"_s, u"2"_s, u"1"_s});
    QJsonObject final = json({u"fixtures"_s, u"final"_s})[u"matches"].toArray().first().toObject();
    EXPECT_EQ(final[u"home"].toString(), u"Argentina"_s);
    // With only semifinal 1 played, the final's away side names both candidates joined by "o".
    EXPECT_EQ(final[u"away"].toString(), u"Japan o Germany"_s);
    // Exit 1 here is a stage that is not yet open, not a usage error.
    EXPECT_EQ(cli({u"score"_s, u"final"_s, u"1"_s, u"0"_s}).code, 1) << "the final waits for both semifinals";

    // 0-3 sends Germany through. semiCount reaches 4, every semifinal box, and the winner and
    // loser of semifinal 2 are stored.
    score({u"semi"_s, u"2"_s, u"0"_s, u"3"_s});
    status = json({u"status"_s});
    EXPECT_EQ(status[u"semiCount"].toInt(), 4);
    EXPECT_EQ(status[u"keys"][u"semi/Complete"].toString(), u"Yes"_s);
    EXPECT_EQ(status[u"keys"][u"semi/P2W"].toString(), u"Germany"_s);
    EXPECT_EQ(status[u"keys"][u"semi/P2L"].toString(), u"Japan"_s);

    // Argentina win the final 3-1 at home, so the champion line and fina/P1 name them.
    const CliRun crowned = cli({u"score"_s, u"final"_s, u"3"_s, u"1"_s});
    ASSERT_EQ(crowned.code, 0) << crowned.err.toStdString();
    EXPECT_TRUE(crowned.out.contains(u"Congratulations Argentina, Trophalia Champions."_s)) << crowned.out.toStdString();
    EXPECT_EQ(json({u"status"_s})[u"keys"][u"fina/P1"].toString(), u"Argentina"_s);
    EXPECT_EQ(json({u"fixtures"_s, u"final"_s})[u"championLine"].toString(),
              u"Congratulations Argentina, Trophalia Champions."_s);
    // fina.res is rewritten quoted, ending in CRLF, one line for the one match.
    EXPECT_EQ(readFile(u"data/fina.res"_s), QByteArray("\"3\",\"1\"\r\n"));
}

// Refusals on locked stages, then --unlock changing one box and then both.
TEST_F(CliTest, ALockedStageRefusesAndAnUnlockAllowsOneChange)
{
    playGroups();
    score({u"semi"_s, u"1"_s, u"2"_s, u"1"_s});
    score({u"semi"_s, u"2"_s, u"0"_s, u"3"_s});

    const auto before = snapshot();
    // Both a group fixture and a semifinal are locked once all their values are in. Each refusal
    // exits 1, naming the lock.
    for (const QStringList &arguments : {QStringList{u"score"_s, u"a"_s, u"1"_s, u"5"_s, u"5"_s},
                                         QStringList{u"score"_s, u"semi"_s, u"1"_s, u"3"_s, u"1"_s}}) {
        const CliRun refused = cli(arguments);
        EXPECT_EQ(refused.code, 1) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(refused.err.contains(u"locked"_s)) << refused.err.toStdString();
    }
    EXPECT_EQ(snapshot(), before) << "a refused command writes nothing";

    // Fixture 1 of group A was 0-2: only the away box changes.
    const CliRun changed = cli({u"score"_s, u"a"_s, u"1"_s, u"0"_s, u"3"_s, u"--unlock"_s});
    ASSERT_EQ(changed.code, 0) << changed.err.toStdString();
    EXPECT_TRUE(readFile(u"data/groupa.res"_s).startsWith("\"0\",\"3\"\r\n"));
    // Unlocking the group stage clears both semifinals.
    EXPECT_EQ(readFile(u"data/semi.res"_s), kCleared1 + kCleared1) << "the unlock clears the semifinals";
    const QJsonObject status = json({u"status"_s});
    // After the write the count is back at 24, so the stage locks again and 1/8/Complete stays
    // Yes.
    EXPECT_EQ(status[u"groupStage"].toString(), u"locked"_s) << "the change locked the stage again";
    EXPECT_EQ(status[u"keys"][u"1/8/Complete"].toString(), u"Yes"_s);
    EXPECT_TRUE(status[u"keys"][u"semi/P1W"].isUndefined()) << "the winners go with the semifinals' results";

    // Both boxes changing needs the unlock again between them, as on the screen.
    ASSERT_EQ(cli({u"score"_s, u"a"_s, u"1"_s, u"4"_s, u"4"_s, u"--unlock"_s}).code, 0);
    // Both boxes changed, from 0-3 to 4-4, in one command.
    EXPECT_TRUE(readFile(u"data/groupa.res"_s).startsWith("\"4\",\"4\"\r\n"));

    // A "-" reopens the stage and clears the knockouts.
    ASSERT_EQ(cli({u"score"_s, u"a"_s, u"1"_s, u"-"_s, u"4"_s, u"--unlock"_s}).code, 0);
    // A "-" box leaves 23 values, so the stage opens and 1/8/Complete turns No. Scoring a
    // semifinal then exits 1 because they are closed.
    EXPECT_EQ(json({u"status"_s})[u"groupStage"].toString(), u"open"_s);
    EXPECT_EQ(json({u"status"_s})[u"keys"][u"1/8/Complete"].toString(), u"No"_s);
    const CliRun closed = cli({u"score"_s, u"semi"_s, u"1"_s, u"1"_s, u"0"_s});
    EXPECT_EQ(closed.code, 1);
    EXPECT_TRUE(closed.err.contains(u"closed"_s)) << closed.err.toStdString();
}

TEST_F(CliTest, FixturesShowTheFinalistsTheFinalScreenWouldShowAndWriteNothing)
{
    playGroups();
    score({u"semi"_s, u"1"_s, u"2"_s, u"1"_s});
    score({u"semi"_s, u"2"_s, u"0"_s, u"3"_s});
    // Reads only the final's two sides from the fixtures JSON.
    auto finalists = [this] {
        const QJsonObject match = json({u"fixtures"_s, u"final"_s})[u"matches"].toArray().first().toObject();
        return QStringList{match[u"home"].toString(), match[u"away"].toString()};
    };
    // Argentina won semifinal 1 2-1 and Germany won semifinal 2 0-3.
    EXPECT_EQ(finalists(), (QStringList{u"Argentina"_s, u"Germany"_s}));

    // The unlock clears semi.res but keeps the stored winners: the semifinals screen's load then
    // drops them, so the final shows both teams of each semifinal again.
    ASSERT_EQ(cli({u"score"_s, u"a"_s, u"1"_s, u"0"_s, u"5"_s, u"--unlock"_s}).code, 0);
    // The snapshot is taken after the unlock, so only the read command below is checked for
    // writes.
    const auto before = snapshot();
    EXPECT_EQ(finalists(), (QStringList{u"Argentina o Brazil"_s, u"Japan o Germany"_s}));
    EXPECT_EQ(snapshot(), before) << "a read command writes nothing";

    // Nor does a new tournament show the previous one's finalists.
    ASSERT_EQ(cli({u"reset"_s, u"--yes"_s}).code, 0);
    playGroups();
    EXPECT_EQ(finalists(), (QStringList{u"Argentina o Brazil"_s, u"Japan o Germany"_s}));
}

TEST_F(CliTest, ScoreRunsTheGroupStageScreensOpeningFirst)
{
    playGroups();
    score({u"semi"_s, u"1"_s, u"2"_s, u"1"_s});
    score({u"semi"_s, u"2"_s, u"0"_s, u"3"_s});
    // A hand edit takes one value away: 23 values. Opening the screen finds the stage incomplete
    // and clears the semifinals, even though typing fixture 1 brings the count back to 24.
    QByteArray groupA = readFile(u"data/groupa.res"_s);
    ASSERT_TRUE(groupA.startsWith("\"0\",\"2\"\r\n"));
    // The first fixture's line is exactly nine bytes (quote, 0, quote, comma, quote, 2, quote, CR,
    // LF), and the replacement has the same length, so the rest of the file stays in place.
    groupA.replace(0, 9, "\"-\",\"2\"\r\n");
    writeFile(u"data/groupa.res"_s, groupA);

    // The score command first opens the group stage, which finds 23 values and clears the
    // semifinals, and only then writes the value.
    score({u"a"_s, u"1"_s, u"0"_s, u"2"_s});
    EXPECT_TRUE(readFile(u"data/groupa.res"_s).startsWith("\"0\",\"2\"\r\n"));
    // The semifinal results are gone even though the typed value brings the count back to 24,
    // which locks the stage again.
    EXPECT_EQ(readFile(u"data/semi.res"_s), kCleared1 + kCleared1);
    const QJsonObject status = json({u"status"_s});
    EXPECT_EQ(status[u"keys"][u"semi/Complete"].toString(), u"No"_s);
    EXPECT_EQ(status[u"groupStage"].toString(), u"locked"_s);
}

TEST_F(CliTest, ALockFromAThirdGroupsValueIsExplainedAndWritesNothing)
{
    playGroups();
    // Emptying the home box of group B fixture 6 leaves 23 group values and an open stage.
    ASSERT_EQ(cli({u"score"_s, u"b"_s, u"6"_s, u"-"_s, u"0"_s, u"--unlock"_s}).code, 0);
    // A stray value in a third group's file brings the count back to 24, and that locks the stage.
    writeFile(u"data/groupc.res"_s, "\"5\",\"-\"\r\n");
    const auto before = snapshot();

    const CliRun refused = cli({u"score"_s, u"b"_s, u"6"_s, u"3"_s, u"1"_s});
    EXPECT_EQ(refused.code, 1);
    // The message names the file the extra value came from instead of claiming that all 24 were
    // entered.
    EXPECT_TRUE(refused.err.contains(u"24 values"_s) && refused.err.contains(u"data\\groupc.res"_s))
        << refused.err.toStdString();
    EXPECT_FALSE(refused.err.contains(u"all 24 values entered"_s)) << refused.err.toStdString();
    EXPECT_EQ(snapshot(), before);

    // Once unlocked, the emptied box makes 25 values: the stage stays open.
    const CliRun typed = cli({u"score"_s, u"b"_s, u"6"_s, u"3"_s, u"1"_s, u"--unlock"_s});
    ASSERT_EQ(typed.code, 0) << typed.err.toStdString();
    EXPECT_TRUE(readFile(u"data/groupb.res"_s).endsWith("\"3\",\"1\"\r\n"));
    EXPECT_TRUE(typed.out.contains(u"open (25 of 24 values)"_s)) << typed.out.toStdString();
}

TEST_F(CliTest, ScenariosSayWhatEachTeamNeeds)
{
    // Group A: Mexico, Japan, Greece, Argentina. Four of the six results of playGroups leave
    // 5 Japan v Mexico and 6 Argentina v Greece: Argentina 4 points, Japan 4, Mexico 3, Greece 0.
    // Mexico must beat Japan (6 points, ahead of Japan's 4 and behind at most Argentina); a draw
    // leaves them on 4 behind Japan's 5, level with Argentina only if Greece win.
    for (int n = 0; n < 4; ++n)
        score(kGroupResults[n]);
    // The text lists each remaining fixture with its number, then what each team needs.
    const CliRun text = cli({u"scenarios"_s, u"a"_s});
    ASSERT_EQ(text.code, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains(u"  5. Japan v Mexico\n"_s)) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(
        u"Mexico: Needs a win against Japan; goals decide with a draw against Japan if Greece beat Argentina\n"_s))
        << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(u"Greece: Out whatever happens\n"_s)) << text.out.toStdString();

    const QJsonObject json = this->json({u"scenarios"_s, u"a"_s});
    // Fixtures 5 and 6 are the two left.
    EXPECT_EQ(json[u"remaining"].toArray(), (QJsonArray{5, 6}));
    const QJsonArray outcomes = json[u"outcomes"].toArray();
    // Two open fixtures with three results each give nine outcomes; the first is a home win in
    // both.
    ASSERT_EQ(outcomes.size(), 9);
    EXPECT_EQ(outcomes[0][u"results"].toArray(), (QJsonArray{u"H"_s, u"H"_s}));
    for (const QJsonValue &team : json[u"teams"].toArray()) {
        const QJsonObject t = team.toObject();
        // A team's four counters add up to the nine outcomes.
        EXPECT_EQ(t[u"first"].toInt() + t[u"topTwo"].toInt() + t[u"out"].toInt() + t[u"onGoals"].toInt(), 9)
            << t[u"team"].toString().toStdString();
        // Each outcome gives this team one of the four places.
        int places = 0;
        // Each outcome must give the team exactly one of the four place strings, so the count is
        // again 9.
        for (const QJsonValue &outcome : outcomes) {
            const QString place = outcome[u"places"][t[u"team"].toString()].toString();
            places += QStringList{u"first"_s, u"top two"_s, u"out"_s, u"on goals"_s}.contains(place) ? 1 : 0;
        }
        EXPECT_EQ(places, 9);
    }
    // The two-group data has no group C: exit 2.
    EXPECT_EQ(cli({u"scenarios"_s, u"c"_s}).code, 2);
}

TEST_F(CliTest, ResetNeedsYesAndRemovesTheWinners)
{
    const auto before = snapshot();
    // Without --yes, reset exits 1, names the missing option and writes nothing.
    const CliRun refused = cli({u"reset"_s});
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.contains(u"--yes"_s));
    EXPECT_EQ(snapshot(), before);

    playGroups();
    score({u"semi"_s, u"1"_s, u"2"_s, u"1"_s});
    const CliRun reset = cli({u"reset"_s, u"--yes"_s});
    ASSERT_EQ(reset.code, 0) << reset.err.toStdString();
    EXPECT_EQ(reset.out.trimmed(), u"Resultados Reseteados"_s);
    // Every listed results file starts with a cleared line after the reset, the knockout files
    // included.
    for (const char16_t *name : {u"groupa.res", u"grouph.res", u"8vos.res", u"semi.res"})
        EXPECT_TRUE(readFile(u"data/"_s + QString::fromUtf16(name)).startsWith(kCleared1));
    const QJsonObject status = json({u"status"_s});
    EXPECT_EQ(status[u"count"].toInt(), 0);
    // The count falls to 0 and the completion keys to No.
    EXPECT_EQ(status[u"keys"][u"1/16/Complete"].toString(), u"No"_s);
    // What the cleared results decided goes with them: nobody sees last run's names.
    EXPECT_TRUE(status[u"keys"][u"semi/P1W"].isUndefined());
}

// The reader accepts unquoted, spaced, oversized and surplus values and gets through a file of
// arbitrary bytes. A typed score then rewrites the file in the usual form.
TEST_F(CliTest, HandEditedAndDamagedFiles)
{
    // Unquoted values, a huge hand-typed score and a seventh line; a results file of raw bytes.
    writeFile(u"data/groupa.res"_s, "0,99999\r\n1 , 0\r\n\"-\",\"-\"\r\n\"-\",\"-\"\r\n\"-\",\"-\"\r\n\"-\",\"-\"\r\n5,5\r\n");
    // The explicit length keeps the literal's NUL byte and everything after it, 11 bytes.
    writeFile(u"data/groupb.res"_s, QByteArray("\x00\xff\"\r\n,,\r\r\n\x80", 11));

    const QJsonObject table = json({u"table"_s, u"a"_s});
    const QJsonObject first = table[u"rows"].toArray().first().toObject();
    EXPECT_EQ(first[u"team"].toString(), u"Argentina"_s);
    // The hand-typed 99999 is read as it stands and counted among Argentina's goals.
    EXPECT_EQ(first[u"goalsFor"].toInteger(), 99999);
    EXPECT_EQ(json({u"status"_s})[u"count"].toInt(), 6 + 6) << "the seventh line counts; groupb.res holds 6 fields";
    // The table of the raw-byte file still exits 0.
    EXPECT_EQ(cli({u"table"_s, u"b"_s}).code, 0);

    // Typing rewrites the whole file quoted, six lines.
    score({u"a"_s, u"2"_s, u"1"_s, u""_s});
    // The file is rewritten fully quoted. The spaced "1 , 0" becomes "1" with the empty away box,
    // and the seventh line is dropped, leaving six CRLF endings.
    EXPECT_TRUE(readFile(u"data/groupa.res"_s).startsWith("\"0\",\"99999\"\r\n\"1\",\"\"\r\n"));
    EXPECT_EQ(readFile(u"data/groupa.res"_s).count("\r\n"), 6);

    // Without group B's team list, the table, the placings and a group B score all exit 1 naming
    // the file.
    QFile::remove(appPath() + u"/data/groupb.txt"_s);
    for (const QStringList &arguments :
         {QStringList{u"table"_s, u"b"_s}, QStringList{u"placings"_s}, QStringList{u"score"_s, u"b"_s, u"1"_s, u"1"_s, u"0"_s}}) {
        const CliRun missing = cli(arguments);
        EXPECT_EQ(missing.code, 1) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(missing.err.contains(u"data\\groupb.txt"_s)) << missing.err.toStdString();
    }
}

TEST_F(CliTest, FixturesShowTheLocalKickOff)
{
    // timedif -3 moves the local kick-off three hours earlier.
    ASSERT_EQ(cli({u"settings"_s, u"set"_s, u"Options"_s, u"timedif"_s, u"-3"_s}).code, 0);
    for (const QString &locale : {u"en_US.UTF-8"_s, u"en_GB.UTF-8"_s}) {
        // The second argument sets LC_ALL for the program's run; dates and times must come out the
        // same under either locale.
        const CliRun run = cli({u"fixtures"_s, u"a"_s, u"--json"_s}, {{u"LC_ALL"_s, locale}});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        const QJsonArray matches = QJsonDocument::fromJson(run.out.toUtf8())[u"matches"].toArray();
        ASSERT_EQ(matches.size(), 6);
        const QJsonObject second = matches[1].toObject();
        EXPECT_EQ(second[u"home"].toString(), u"Greece"_s);
        EXPECT_EQ(second[u"away"].toString(), u"Japan"_s);
        EXPECT_EQ(second[u"stadium"].toString(), u"Estádio do Maracanã"_s);
        // The stored 18:00 minus three hours gives 15:00 on the same day.
        EXPECT_EQ(second[u"kickOff"].toString(), u"13/06 18:00"_s);
        EXPECT_EQ(second[u"localKickOff"].toString(), u"13/06 15:00"_s) << locale.toStdString();
    }
    // Before the semifinals are played, the final shows placeholder names with its kick-off.
    const CliRun text = cli({u"fixtures"_s, u"final"_s});
    EXPECT_TRUE(text.out.contains(u"Winner Semifinal 1"_s)) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(u"30/06 19:00"_s)) << text.out.toStdString();
}

// Section and key names match in any case. get takes an optional default, and deleting an absent
// key is not an error.
TEST_F(CliTest, SettingsGetSetAndDelete)
{
    ASSERT_EQ(cli({u"settings"_s, u"set"_s, u"OPTIONS"_s, u"SKIN"_s, u"blue sky"_s}).code, 0);
    EXPECT_EQ(cli({u"settings"_s, u"get"_s, u"Options"_s, u"skin"_s}).out, u"blue sky\n"_s);
    EXPECT_EQ(json({u"settings"_s, u"get"_s, u"Options"_s, u"Skin"_s})[u"value"].toString(), u"blue sky"_s);
    ASSERT_EQ(cli({u"settings"_s, u"delete"_s, u"options"_s, u"skin"_s}).code, 0);
    // get's fourth argument is printed when the key is missing.
    EXPECT_EQ(cli({u"settings"_s, u"get"_s, u"OPTIONS"_s, u"SKIN"_s, u"ORIGINAL"_s}).out, u"ORIGINAL\n"_s);
    EXPECT_EQ(cli({u"settings"_s, u"delete"_s, u"options"_s, u"skin"_s}).code, 0) << "an absent key is no error";
}

TEST_F(CliTest, UsageErrorsExitWithTwoAndWriteNothing)
{
    const auto before = snapshot();
    // Unknown commands and options, out-of-range groups, fixtures and scores, non-digit score
    // characters, and extra or missing arguments or options a command does not take.
    const QList<QStringList> cases = {
        {},
        {u"frobnicate"_s},
        {u"--frob"_s, u"status"_s},
        {u"table"_s, u"c"_s},
        {u"score"_s, u"a"_s, u"7"_s, u"1"_s, u"1"_s},
        {u"score"_s, u"a"_s, u"1"_s, u"10"_s, u"1"_s},
        {u"score"_s, u"a"_s, u"1"_s, u"\""_s, u"1"_s},
        {u"score"_s, u"a"_s, u"1"_s, u"\u0436"_s, u"1"_s},
        {u"score"_s, u"semi"_s, u"3"_s, u"1"_s, u"0"_s},
        {u"score"_s, u"quarter"_s, u"5"_s, u"1"_s, u"0"_s},
        {u"fixtures"_s, u"quarter"_s, u"1"_s},
        {u"score"_s, u"final"_s, u"1"_s, u"0"_s, u"--unlock"_s},
        {u"score"_s, u"a"_s, u"1"_s, u"1"_s, u"0"_s, u"--json"_s},
        {u"reset"_s, u"now"_s},
        {u"settings"_s, u"get"_s, u"Options"_s},
        {u"--app-folder"_s},
        {u"unlock"_s},
        {u"unlock"_s, u"final"_s},
        {u"unlock"_s, u"group"_s, u"now"_s},
        {u"unlock"_s, u"semi"_s, u"--unlock"_s},
        {u"team"_s, u"Spain"_s},
        {u"team"_s, u"Brazil"_s, u"--team"_s, u"Brazil"_s},
        {u"referees"_s, u"a"_s, u"b"_s},
        {u"history"_s, u"a"_s, u"b"_s},
        {u"ball"_s, u"Trophalia"_s},
        {u"helptext"_s, u"..\\data\\groupa"_s},
        {u"sites"_s, u"all"_s},
    };
    for (const QStringList &arguments : cases) {
        const CliRun run = cli(arguments);
        // Each case must exit with 2 and put a message on standard error.
        EXPECT_EQ(run.code, 2) << arguments.join(u' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << arguments.join(u' ').toStdString();
    }
    // An app folder that does not exist is also a usage error.
    EXPECT_EQ(cli({u"--app-folder"_s, appPath() + u"/nowhere"_s, u"status"_s}).code, 2);
    // None of these commands writes anything.
    EXPECT_EQ(snapshot(), before);
}

TEST_F(CliTest, HelpForEveryCommand)
{
    const QStringList commands = {
        u"table"_s,    u"placings"_s, u"fixtures"_s, u"score"_s,  u"reset"_s,   u"status"_s,   u"settings"_s,
        u"play"_s,     u"scenarios"_s, u"report"_s,  u"stadiums"_s, u"stadium"_s, u"players"_s, u"player"_s,
        u"scorers"_s,  u"day"_s,      u"today"_s,    u"zones"_s,  u"timedif"_s, u"ics"_s,      u"unlock"_s,
        u"team"_s,     u"referees"_s, u"history"_s,  u"ball"_s,   u"helptext"_s, u"sites"_s,
    };
    const CliRun general = cli({u"--help"_s});
    ASSERT_EQ(general.code, 0);
    // The empty string stands for the general help, run as "--help" alone.
    for (const QString &command : QStringList{QString()} + commands) {
        const CliRun run = cli(command.isEmpty() ? QStringList{u"--help"_s} : QStringList{command, u"--help"_s});
        EXPECT_EQ(run.code, 0) << command.toStdString();
        // Each help text starts with its usage line naming the command.
        EXPECT_TRUE(run.out.startsWith(u"Usage: trophalia-cli "_s + command)) << command.toStdString();
        if (!command.isEmpty()) {
            // A command's help must differ from the general text. The general text must list the
            // command after a newline and two spaces.
            EXPECT_NE(run.out, general.out) << command.toStdString() << " has no help of its own";
            EXPECT_TRUE(general.out.contains(u"\n  "_s + command + u' ')) << command.toStdString() << " is not listed";
        }
        // A path such as data\4tos.txt written as an escape leaves a control character.
        for (const QChar c : run.out)
            EXPECT_TRUE(c == u'\n' || c.unicode() >= 0x20) << command.toStdString() << ": character " << int(c.unicode());
    }
}

// With the two-group data, quarter-final fixtures and scores exit 1, naming three groups and
// groupc.txt, and write nothing.
TEST_F(CliTest, QuarterFinalsAreRefusedWithoutAThirdGroup)
{
    const auto before = snapshot();
    for (const QStringList &arguments : {QStringList{u"fixtures"_s, u"quarter"_s},
                                         QStringList{u"score"_s, u"quarter"_s, u"1"_s, u"1"_s, u"0"_s}}) {
        const CliRun run = cli(arguments);
        EXPECT_EQ(run.code, 1) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(u"three groups"_s)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(u"groupc.txt"_s)) << run.err.toStdString();
    }
    EXPECT_EQ(snapshot(), before);
}

// Each unlock through the CLI must leave the same files and keys as the Tournament calls, run on a
// copy of the same files, that open the stages and press the unlock.
TEST_F(CliTest, UnlockPressesTheUnlockButtonAsTheTournamentDoes)
{
    // The two semifinal results scored in every case, as semi.res holds them.
    const QByteArray semis = "\"2\",\"1\"\r\n\"0\",\"3\"\r\n";
    const struct
    {
        QString stage;
        // The Tournament calls replayed on a copy to give the expected state.
        std::function<void(Tournament &)> steps;
        QString said;
        QMap<QString, QByteArray> files; // what the unlock leaves in these files
        QMap<QString, QString> keys;     // and these keys
    } cases[] = {
        {u"group"_s,
         [](Tournament &t) {
             // The screens open before the unlock, as the CLI runs them.
             t.openGroupStage();
             t.unlockGroupStage();
         },
         u"Group stage unlocked (24 of 24 values)"_s,
         {{u"semi.res"_s, kCleared1 + kCleared1}, {u"fina.res"_s, kCleared1}},
         {{u"1/8/Complete"_s, u"No"_s}, {u"1/16/Complete"_s, u"Yes"_s}, {u"semi/Complete"_s, u"Yes"_s},
          {u"semi/P1W"_s, u"<absent>"_s}, {u"fina/P1"_s, u"<absent>"_s}}},
        {u"semi"_s,
         [](Tournament &t) {
             t.openGroupStage();
             t.openFinalStage();
             t.openSemifinals();
             t.unlockSemifinals();
         },
         u"Semifinals unlocked (4 of 4 values)"_s,
         {{u"semi.res"_s, semis}, {u"fina.res"_s, kCleared1}, {u"3rd.res"_s, kCleared1}},
         {{u"semi/Complete"_s, u"No"_s}, {u"1/8/Complete"_s, u"Yes"_s}, {u"semi/P2W"_s, u"Germany"_s},
          {u"fina/P1"_s, u"<absent>"_s}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stage.toStdString());
        // Each case starts from reset and the same played tournament, so both begin alike.
        ASSERT_EQ(cli({u"reset"_s, u"--yes"_s}).code, 0);
        playGroups();
        score({u"semi"_s, u"1"_s, u"2"_s, u"1"_s});
        score({u"semi"_s, u"2"_s, u"0"_s, u"3"_s});
        score({u"final"_s, u"3"_s, u"1"_s});
        // The expected state is taken before the CLI runs, from a copy of the same files and
        // settings.
        const auto expected = throughTournament(c.steps);

        const CliRun run = cli({u"unlock"_s, c.stage});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith(c.said)) << run.out.toStdString();
        // The whole state must match, beyond the files and keys checked one by one below.
        EXPECT_EQ(stateOf(appPath(), store()), expected);
        for (auto file = c.files.begin(); file != c.files.end(); ++file)
            EXPECT_EQ(readFile(u"data/"_s + file.key()), file.value()) << file.key().toStdString();
        for (auto k = c.keys.begin(); k != c.keys.end(); ++k)
            EXPECT_EQ(key(k.key()), k.value()) << k.key().toStdString();
    }

    // The semifinals screen locks again as it opens (four values still entered): unlocked once
    // more, for a script, with the stage keys as the unlock left them.
    const QJsonObject unlocked = json({u"unlock"_s, u"semi"_s});
    EXPECT_EQ(unlocked[u"stage"].toString(), u"semi"_s);
    // count and values both report the four semifinal boxes still entered.
    EXPECT_EQ(unlocked[u"count"].toInt(), 4);
    EXPECT_EQ(unlocked[u"values"].toInt(), 4);
    EXPECT_EQ(unlocked[u"keys"][u"semi/Complete"].toString(), u"No"_s);
    EXPECT_EQ(unlocked[u"failures"].toArray(), QJsonArray());

    // The group stage's lock is worked out afresh whenever its screen opens: the next score
    // command finds it locked again.
    ASSERT_EQ(cli({u"unlock"_s, u"group"_s}).code, 0);
    const CliRun refused = cli({u"score"_s, u"a"_s, u"1"_s, u"5"_s, u"5"_s});
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.contains(u"locked"_s)) << refused.err.toStdString();
}

TEST_F(CliTest, AnUnlockWithNothingToUnlockIsRefusedAndWritesNothing)
{
    // 22 group values, and semifinal results that the semifinals screen's opening would wipe.
    for (qsizetype n = 0; n < 11; ++n)
        score(kGroupResults[n]);
    writeFile(u"data/semi.res"_s, "\"2\",\"1\"\r\n\"0\",\"3\"\r\n");
    const struct
    {
        QString stage;
        QString said;
    } incomplete[] = {
        {u"group"_s, u"the group stage is not locked (22 of 24 values counted): nothing to unlock"_s},
        {u"semi"_s, u"the semifinals are closed"_s},
        {u"quarter"_s, u"three groups"_s},
    };
    const auto before = snapshot();
    for (const auto &c : incomplete) {
        // --json changes nothing about a refusal: standard output stays empty.
        const CliRun run = cli({u"unlock"_s, c.stage, u"--json"_s});
        EXPECT_EQ(run.code, 1) << c.stage.toStdString();
        EXPECT_TRUE(run.err.contains(c.said)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
    EXPECT_EQ(snapshot(), before);

    // The group stage complete, the semifinals open with one match entered.
    score(kGroupResults[11]);
    // One semifinal entered gives 2 of 4 values, so there is no lock to undo.
    writeFile(u"data/semi.res"_s, "\"2\",\"1\"\r\n\"-\",\"-\"\r\n");
    const auto open = snapshot();
    const CliRun run = cli({u"unlock"_s, u"semi"_s});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(u"the semifinals are not locked (2 of 4 values entered)"_s)) << run.err.toStdString();
    EXPECT_EQ(snapshot(), open);
}

// A tournament of three groups (tests/data/tournament3), its groups complete: the quarter-finals
// are Japan v Brazil, Argentina v Mexico, Spain v Korea, Germany v Nigeria.
class QuarterCliTest : public CliTest
{
protected:
    // Every file of the two-group data is removed first, so none remains beside the three-group
    // files.
    void SetUp() override
    {
        CliTest::SetUp();
        QDir data(appPath() + u"/data"_s);
        for (const QString &name : data.entryList(QDir::Files))
            ASSERT_TRUE(data.remove(name));
        ASSERT_TRUE(copyFolder(QStringLiteral(TROPHALIA_TEST_DATA) + u"/tournament3/data"_s, u"data"_s));
    }
};

TEST_F(QuarterCliTest, QuarterFinalsFromThePlacingsToTheSemifinalists)
{
    // Four quarter-finals, none scored yet, with the pairs in fixture order.
    const QJsonArray matches = json({u"fixtures"_s, u"quarter"_s})[u"matches"].toArray();
    ASSERT_EQ(matches.size(), 4);
    const QStringList pairs = {u"Japan v Brazil"_s, u"Argentina v Mexico"_s, u"Spain v Korea"_s, u"Germany v Nigeria"_s};
    for (qsizetype k = 0; k < 4; ++k) {
        const QJsonObject match = matches[k].toObject();
        EXPECT_EQ(match[u"home"].toString() + u" v "_s + match[u"away"].toString(), pairs[k]);
        EXPECT_EQ(match[u"homeScore"].toString(), u"-"_s);
    }
    EXPECT_EQ(matches[2].toObject()[u"stadium"].toString(), u"Wembley"_s);
    EXPECT_EQ(matches[3].toObject()[u"kickOff"].toString(), u"25/06 20:00"_s);

    // One match scored gives 2 of 8 values and an open stage.
    const CliRun first = cli({u"score"_s, u"quarter"_s, u"1"_s, u"2"_s, u"1"_s});
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains(u"Quarter-final 1: Japan 2 - 1 Brazil"_s)) << first.out.toStdString();
    EXPECT_TRUE(first.out.contains(u"Quarter-finals: open (2 of 8 values)"_s)) << first.out.toStdString();
    score({u"quarter"_s, u"2"_s, u"0"_s, u"1"_s});
    score({u"quarter"_s, u"3"_s, u"3"_s, u"2"_s});
    // The fourth match gives 8 of 8 values and locks the stage.
    const CliRun last = cli({u"score"_s, u"quarter"_s, u"4"_s, u"1"_s, u"0"_s});
    ASSERT_EQ(last.code, 0) << last.err.toStdString();
    EXPECT_TRUE(last.out.contains(u"Quarter-finals: locked (8 of 8 values)"_s)) << last.out.toStdString();

    QJsonObject keys = json({u"status"_s})[u"keys"].toObject();
    // The winners are Japan 2-1, Mexico 0-1 as the away side, Spain 3-2 and Germany 1-0.
    EXPECT_EQ(keys[u"1/8/P1"].toString(), u"Japan"_s);
    EXPECT_EQ(keys[u"1/8/P2"].toString(), u"Mexico"_s);
    EXPECT_EQ(keys[u"1/8/P3"].toString(), u"Spain"_s);
    EXPECT_EQ(keys[u"1/8/P4"].toString(), u"Germany"_s);
    EXPECT_EQ(keys[u"1/8/Complete"].toString(), u"Yes"_s);
    EXPECT_EQ(readFile(u"data/4tos.res"_s),
              QByteArray("\"2\",\"1\"\r\n\"0\",\"1\"\r\n\"3\",\"2\"\r\n\"1\",\"0\"\r\n"));

    // Locked: refused without --unlock, and nothing written.
    const auto before = snapshot();
    // A locked quarter-final is refused, and nothing is written.
    const CliRun refused = cli({u"score"_s, u"quarter"_s, u"2"_s, u"2"_s, u"1"_s});
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.contains(u"locked"_s)) << refused.err.toStdString();
    EXPECT_EQ(snapshot(), before);

    // With --unlock each box is typed after an unlock; the new winner replaces the old.
    ASSERT_EQ(cli({u"score"_s, u"quarter"_s, u"2"_s, u"2"_s, u"1"_s, u"--unlock"_s}).code, 0);
    keys = json({u"status"_s})[u"keys"].toObject();
    EXPECT_EQ(keys[u"1/8/P2"].toString(), u"Argentina"_s);
    EXPECT_EQ(keys[u"1/8/Complete"].toString(), u"Yes"_s);
}

TEST_F(QuarterCliTest, QuarterFinalsStayClosedUntilTheThreeGroupsAreComplete)
{
    writeFile(u"data/4tos.res"_s, "\"2\",\"1\"\r\n\"-\",\"-\"\r\n\"-\",\"-\"\r\n\"-\",\"-\"\r\n");
    // Three groups of six fixtures, two boxes each, make 36 values. The "-" leaves 35, so the
    // quarter-finals stay closed even though 4tos.res holds a result.
    writeFile(u"data/groupc.res"_s,
              "\"2\",\"0\"\r\n\"1\",\"1\"\r\n\"2\",\"1\"\r\n\"1\",\"0\"\r\n\"0\",\"0\"\r\n\"1\",\"-\"\r\n");
    const auto before = snapshot();
    const CliRun closed = cli({u"score"_s, u"quarter"_s, u"1"_s, u"1"_s, u"0"_s});
    EXPECT_EQ(closed.code, 1);
    EXPECT_TRUE(closed.err.contains(u"closed"_s) && closed.err.contains(u"35 of 36"_s)) << closed.err.toStdString();
    // The fixtures show the screen's wipe, on a copy: the user's files stay as they were.
    const QJsonArray matches = json({u"fixtures"_s, u"quarter"_s})[u"matches"].toArray();
    ASSERT_EQ(matches.size(), 4);
    // The 2-1 in 4tos.res shows as "-", as the screen's wipe would leave it.
    EXPECT_EQ(matches[0].toObject()[u"homeScore"].toString(), u"-"_s);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(QuarterCliTest, ChangingALockedQuarterFinalReloadsTheSemifinalsAsTheScreenDoes)
{
    // All four quarter-finals and semifinal 1 are scored, so a semifinal winner is stored.
    for (const QStringList &result : {QStringList{u"1"_s, u"2"_s, u"1"_s}, QStringList{u"2"_s, u"0"_s, u"1"_s},
                                      QStringList{u"3"_s, u"3"_s, u"2"_s}, QStringList{u"4"_s, u"1"_s, u"0"_s}})
        score(QStringList{u"quarter"_s} + result);
    score({u"semi"_s, u"1"_s, u"2"_s, u"1"_s});
    ASSERT_NE(key(u"semi/P1W"_s), u"<absent>"_s);

    // Argentina now beat Mexico: while the box is emptied the quarter-finals are open, and the
    // semifinals the screen reloads beside it wipe their stage, the old semifinalist's result with it.
    ASSERT_EQ(cli({u"score"_s, u"quarter"_s, u"2"_s, u"2"_s, u"1"_s, u"--unlock"_s}).code, 0);
    EXPECT_EQ(key(u"1/8/P2"_s), u"Argentina"_s);
    EXPECT_EQ(key(u"1/8/Complete"_s), u"Yes"_s);
    // Both semifinals are cleared, and their stored winner goes with them.
    EXPECT_EQ(readFile(u"data/semi.res"_s), kCleared1 + kCleared1);
    EXPECT_EQ(key(u"semi/P1W"_s), u"<absent>"_s);
    EXPECT_EQ(json({u"fixtures"_s, u"semi"_s})[u"matches"][0][u"homeScore"].toString(), u"-"_s);
}

TEST_F(QuarterCliTest, UnlockQuarterFinalsReloadsTheSemifinalsAsTheScreenDoes)
{
    const auto before = snapshot();
    // With no quarter-final values there is nothing to unlock: exit 1, and nothing written.
    const CliRun early = cli({u"unlock"_s, u"quarter"_s});
    EXPECT_EQ(early.code, 1);
    EXPECT_TRUE(early.err.contains(u"the quarter-finals are not locked (0 of 8 values entered)"_s)) << early.err.toStdString();
    EXPECT_EQ(snapshot(), before);

    for (const QStringList &result : {QStringList{u"1"_s, u"2"_s, u"1"_s}, QStringList{u"2"_s, u"0"_s, u"1"_s},
                                      QStringList{u"3"_s, u"3"_s, u"2"_s}, QStringList{u"4"_s, u"1"_s, u"0"_s}})
        score(QStringList{u"quarter"_s} + result);
    score({u"semi"_s, u"1"_s, u"2"_s, u"1"_s});
    const QByteArray played = readFile(u"data/4tos.res"_s);
    // Semifinal 1 went 2-1, so its stored winner is its home side.
    ASSERT_EQ(key(u"semi/P1W"_s), json({u"fixtures"_s, u"semi"_s})[u"matches"][0][u"home"].toString());
    // The screens' order: group stage, quarter-finals and semifinals open, the quarter-finals are
    // unlocked, then the semifinals screen loads again.
    const auto expected = throughTournament([](Tournament &t) {
        t.openGroupStage();
        t.openQuarterfinals();
        t.openSemifinals();
        t.unlockQuarterfinals();
        t.openSemifinals();
    });

    const CliRun run = cli({u"unlock"_s, u"quarter"_s});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(u"Quarter-finals unlocked (8 of 8 values)"_s)) << run.out.toStdString();
    EXPECT_EQ(stateOf(appPath(), store()), expected);
    // The unlock changes no quarter-final result, and the first stored winner stays.
    EXPECT_EQ(readFile(u"data/4tos.res"_s), played) << "the results and winners stay";
    EXPECT_EQ(key(u"1/8/P1"_s), u"Japan"_s);
    // Only the completion key turns No.
    EXPECT_EQ(key(u"1/8/Complete"_s), u"No"_s);
    // The semifinals screen reloads with "1/8" "Complete" at "No" and wipes its stage.
    EXPECT_EQ(readFile(u"data/semi.res"_s), kCleared1 + kCleared1);
    EXPECT_EQ(key(u"semi/P1W"_s), u"<absent>"_s);
    EXPECT_EQ(key(u"semi/Complete"_s), u"No"_s);
}

} // namespace
} // namespace trophalia::test
