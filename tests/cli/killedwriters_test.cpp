#include "support/clirun.h"

#include "core/settings/settingsstore.h"
#include "core/tournament/resultsfile.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <array>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// The program's key presses (a helper that types as the group stage screen does) and
// trophalia-cli, both writing group A's results file and the stage keys at the same time, are
// killed with SIGKILL at random moments. Every file stays whole, no value is ever left emptied
// half-way through a key press, and every key press that completed is still there: neither writer
// writes back a value it read before the other's change.
class KilledWritersTest : public IsolatedTest
{
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        ASSERT_TRUE(copyFolder(QStringLiteral(TROPHALIA_TEST_DATA) + u"/tournament/data"_s, u"data"_s));
        const QByteArray cleared = "\"-\",\"-\"\r\n";
        writeFile(u"data/groupa.res"_s, cleared.repeated(6));
        writeFile(u"data/groupb.res"_s, cleared.repeated(6));
        writeFile(u"data/semi.res"_s, cleared.repeated(2));
        writeFile(u"data/fina.res"_s, cleared);
    }

    // A process started, or the test fails.
    static void start(QProcess &process, const QString &program, const QStringList &arguments)
    {
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForStarted()) << program.toStdString();
    }
};

TEST_F(KilledWritersTest, EveryFileStaysWholeAndEveryCompletedKeyPressIsKept)
{
    const QString typist = QCoreApplication::applicationDirPath() + u"/keystroke_typist"_s;
    const QString cli = QCoreApplication::applicationDirPath() + u"/trophalia-cli"_s;
    QRandomGenerator random(20261213);
    // What each of the twelve boxes must hold: "-" until a completed key press or score command.
    std::array<QString, 12> expected;
    expected.fill(u"-"_s);
    int completedKeyPresses = 0;
    int completedCommands = 0;
    for (int round = 0; round < 12; ++round) {
        QProcess typing;
        start(typing, typist, {appPath(), QString::number(round)});
        // Fixture 6 (boxes 11 and 12) through the command line, meanwhile.
        const std::array<QString, 2> score = {QString::number(random.bounded(10)), QString::number(random.bounded(10))};
        QProcess command;
        start(command, cli, {u"--app-folder"_s, appPath(), u"score"_s, u"a"_s, u"6"_s, score[0], score[1]});
        QThread::msleep(30 + random.bounded(170));
        typing.kill();
        if (random.bounded(2) == 0)
            command.kill();
        typing.waitForFinished();
        command.waitForFinished();
        ASSERT_EQ(typing.exitStatus(), QProcess::CrashExit) << "round " << round << ": the typist stopped on its own";

        // The typist's key presses that completed, and the one it may have been writing.
        const QStringList lines = QString::fromLatin1(typing.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            const QStringList parts = line.split(u' ');
            ASSERT_EQ(parts.size(), 2) << line.toStdString();
            expected[parts[0].toUInt()] = parts[1];
        }
        completedKeyPresses += static_cast<int>(lines.size());
        const std::size_t pendingBox = static_cast<std::size_t>(lines.size() % 10);
        const QString pendingValue = QString::number((round + lines.size() / 10) % 10);
        const bool commandDone = command.exitStatus() == QProcess::NormalExit && command.exitCode() == 0;
        ASSERT_TRUE(commandDone || command.exitStatus() == QProcess::CrashExit)
            << "round " << round << ": " << command.readAllStandardError().toStdString();

        // Whole: the file is exactly what the program writes for six lines, with no empty value.
        const QByteArray bytes = readFile(u"data/groupa.res"_s);
        const std::vector<ScoreLine> read = ResultsFile::parse(bytes, 6);
        ASSERT_EQ(ResultsFile::format(read), bytes) << "round " << round << ": " << bytes.toStdString();
        const GroupScores boxes = ResultsFile::toGroupScores(read);
        for (std::size_t box = 0; box < 10; ++box) {
            if (box == pendingBox && boxes[box] == pendingValue)
                continue; // the key press being written when the kill came, already whole
            EXPECT_EQ(boxes[box], expected[box]) << "round " << round << ", box " << box + 1;
        }
        if (commandDone) {
            expected[10] = score[0];
            expected[11] = score[1];
            ++completedCommands;
        } else if (boxes[10] == score[0] && boxes[11] == score[1]) {
            expected[10] = score[0]; // killed after its write
            expected[11] = score[1];
        }
        EXPECT_EQ(boxes[10], expected[10]) << "round " << round;
        EXPECT_EQ(boxes[11], expected[11]) << "round " << round;
        for (std::size_t box = 0; box < 12; ++box)
            expected[box] = boxes[box];

        // The settings file reads whole: the group stage is open (group B holds nothing).
        EXPECT_EQ(SettingsStore().get(u"1/8"_s, u"Complete"_s, u"<absent>"_s), u"No"_s) << "round " << round;
    }
    EXPECT_GT(completedKeyPresses, 0) << "no key press completed: the rounds are too short to show anything";
    EXPECT_GT(completedCommands, 0);
}

} // namespace
} // namespace trophalia::test
