// The game session on a fake wine: a script that waits a while, then becomes the game (takes its
// Windows program as its name, as Wine does once it has loaded it) or ends.
#include "support/isolatedtest.h"

#include "platform/gamesession.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

using platform::GameSession;

// The fake wine renames itself to this program's path, and processName reduces that to this bare
// name. The test at the end of the file waits for exactly this name.
const QString kProgram = u"Euro2004.exe"_s;

// F12 as the test presses it.
class TestKey : public platform::KeyPresses
{
public:
    // Counts live watches through opened, so keyWatches shows how many GameSession holds. The
    // std::exchange clears the flag, so each pressF12 is seen by at most one look.
    explicit TestKey(int *opened, bool *pressed) : opened_(opened), pressed_(pressed) { ++*opened_; }
    ~TestKey() override { --*opened_; }
    bool pressedSinceLastLook() override { return std::exchange(*pressed_, false); }

private:
    int *opened_;
    bool *pressed_;
};

class GameSessionTest : public IsolatedTest
{
protected:
    void TearDown() override
    {
        // Every pid recorded in started gets SIGKILL, so sleeps left by a failing test do not
        // outlive it.
        for (const qint64 pid : started)
            ::kill(static_cast<pid_t>(pid), SIGKILL);
        IsolatedTest::TearDown();
    }

    // A session whose F12 is the test's, and whose F12 chooses among the processes it started.
    std::unique_ptr<GameSession> session()
    {
        // The Machine routes starts through startDetached while recording their pids. It limits
        // the process list to those pids, so an unrelated process with the same name elsewhere can
        // never be chosen by F12.
        GameSession::Machine machine;
        machine.start = [this](const platform::ProcessStart &start) {
            platform::StartOutcome outcome = platform::startDetached(start);
            if (outcome.process)
                started << outcome.process->pid;
            return outcome;
        };
        machine.processes = [this] {
            QList<platform::RunningProcess> mine;
            for (const platform::RunningProcess &process : platform::runningProcesses()) {
                if (started.contains(process.pid))
                    mine << process;
            }
            return mine;
        };
        // Each watch made shares keyWatches and f12 with the fixture.
        machine.watchF12 = [this] { return std::make_unique<TestKey>(&keyWatches, &f12); };
        return std::make_unique<GameSession>(kProgram, machine);
    }

    // A wine that runs `before` (shell), then becomes the game for `seconds`.
    platform::ProcessStart wine(const QString &before, int seconds = 30)
    {
        // A file of its own each time: bash reads a script as it runs it.
        const QString script = writeFile(u"wine%1"_s.arg(++wines_), (u"#!/bin/bash\n"_s + before + u"\nexec -a \"$1\" sleep %1\n"_s.arg(seconds)).toUtf8());
        // Owner-only read, write and execute permissions. Without the execute bit the script could
        // not be started.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // $1 is the Windows path, so exec -a gives sleep that path as its name. For example,
        // wine("sleep 0.5", 1) is plain bash for half a second, then the game for one second, then
        // it ends.
        return {script, {u"C:\\Games\\Euro\\Euro2004.exe"_s}, appPath(), {}};
    }

    void pressF12()
    {
        // The 50 ms wait runs the event loop, giving the session time to look at the key before
        // the test checks the result.
        f12 = true;
        QTest::qWait(50);
    }

    static bool gone(qint64 pid)
    {
        // Polls isRunning for up to 5 s; true once the process is gone.
        return QTest::qWaitFor([pid] { return !platform::isRunning({pid, 0}); }, 5000);
    }

    QList<qint64> started;
    int keyWatches = 0;
    bool f12 = false;

private:
    int wines_ = 0;
};

TEST_F(GameSessionTest, WineThatBecomesTheGameIsStartedThenEnded)
{
    auto game = session();
    QSignalSpy startedSpy(game.get(), &GameSession::started);
    QSignalSpy endedSpy(game.get(), &GameSession::ended);
    QSignalSpy failedSpy(game.get(), &GameSession::failed);
    EXPECT_FALSE(game->holdsMatch());

    // Wine sleeps 0.5 s as bash before becoming the game, so Starting can be observed.
    ASSERT_TRUE(game->start(wine(u"sleep 0.5"_s, 1)));
    EXPECT_EQ(game->phase(), GameSession::Phase::Starting);
    EXPECT_TRUE(game->holdsMatch());
    EXPECT_EQ(startedSpy.size(), 0); // wine has not yet loaded the game
    QString error;
    // A second start while the first is still in Starting is refused, and an error text is filled
    // in.
    EXPECT_FALSE(game->start(wine({}), &error)); // one game at a time
    EXPECT_FALSE(error.isEmpty());

    ASSERT_TRUE(startedSpy.wait(5000));
    EXPECT_EQ(game->phase(), GameSession::Phase::Running);
    // The game's sleep lasts one second, after which ended follows and the match is released.
    ASSERT_TRUE(endedSpy.wait(5000));
    EXPECT_EQ(game->phase(), GameSession::Phase::Idle);
    EXPECT_FALSE(game->holdsMatch());
    EXPECT_TRUE(failedSpy.isEmpty());
}

TEST_F(GameSessionTest, AGameRunByAChildOfWineCounts)
{
    auto game = session();
    QSignalSpy startedSpy(game.get(), &GameSession::started);
    // A wrapper that runs wine as its child instead of replacing itself.
    const QString script = writeFile(u"wrapper"_s, "#!/bin/bash\nbash -c 'exec -a \"$0\" sleep 3' \"$1\"\ntrue\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The wrapper runs the renamed sleep as a child and then runs true, so bash is not replaced.
    // The game is therefore a descendant of the started pid, and started must still be emitted.
    ASSERT_TRUE(game->start({script, {u"C:\\Games\\Euro\\Euro2004.exe"_s}, appPath(), {}}));
    EXPECT_TRUE(startedSpy.wait(5000));
}

TEST_F(GameSessionTest, WineThatNeverBecomesTheGameFails)
{
    // "wine ends" exits at once. "wine runs on" stays named sleep past the 700 ms timeout and must
    // be ended by the session. The expected text is checked with startsWith, so more may follow
    // it.
    const struct
    {
        const char *what;
        QString before;
        QString said;
    } cases[] = {
        {"wine ends", u"exit 1"_s, u"The game cannot be started: wine (process %1) ended without running Euro2004.exe"_s},
        {"wine runs on", u"exec sleep 30"_s,
         u"The game did not start: wine (process %1) ran for 1 seconds without running Euro2004.exe and was ended"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto game = session();
        game->setStartTimeout(std::chrono::milliseconds(700));
        QSignalSpy failedSpy(game.get(), &GameSession::failed);
        QSignalSpy startedSpy(game.get(), &GameSession::started);
        ASSERT_TRUE(game->start(wine(c.before)));
        // Read right after start, this is wine's pid, which fills %1 in the expected message.
        const qint64 pid = game->processId();
        ASSERT_TRUE(failedSpy.wait(5000));
        const QString said = failedSpy[0][0].toString();
        EXPECT_TRUE(said.startsWith(c.said.arg(pid))) << said.toStdString();
        // In both cases the wine process must be gone afterwards.
        EXPECT_TRUE(gone(pid));
        EXPECT_FALSE(game->holdsMatch());
        EXPECT_TRUE(startedSpy.isEmpty());
    }
}

TEST_F(GameSessionTest, F12IsWatchedOnlyWhileAMatchIsHeld)
{
    auto game = session();
    EXPECT_EQ(keyWatches, 0);
    // Opening the fixture alone holds a match and opens one watch.
    game->setFixtureOpen(true);
    EXPECT_EQ(keyWatches, 1);
    EXPECT_TRUE(game->holdsMatch());
    ASSERT_TRUE(game->start(wine({}, 1)));
    // Closing the fixture while the game runs keeps the watch open until the game ends.
    game->setFixtureOpen(false);
    EXPECT_EQ(keyWatches, 1); // the game runs
    QSignalSpy endedSpy(game.get(), &GameSession::ended);
    ASSERT_TRUE(endedSpy.wait(5000));
    EXPECT_EQ(keyWatches, 0);
    EXPECT_FALSE(game->holdsMatch());
}

TEST_F(GameSessionTest, F12EndsTheFirstGameOrTheWineNotYetAGameAndNothingElse)
{
    auto game = session();
    game->setFixtureOpen(true);
    QSignalSpy byKey(game.get(), &GameSession::endedByKey);
    QSignalSpy failedSpy(game.get(), &GameSession::failed);

    // Nothing runs: nothing happens.
    pressF12();
    EXPECT_TRUE(byKey.isEmpty());

    // Wine that has not yet become the game: the user gives up the start.
    ASSERT_TRUE(game->start(wine(u"exec sleep 30"_s)));
    const qint64 wineProcess = game->processId();
    // F12 during Starting ends wine and emits endedByKey. The 300 ms wait below checks that no
    // failed signal arrives late.
    pressF12();
    EXPECT_EQ(byKey.size(), 1);
    EXPECT_TRUE(gone(wineProcess));
    EXPECT_FALSE(game->isActive());
    QTest::qWait(300);
    EXPECT_TRUE(failedSpy.isEmpty());

    // Two games: the first one listed ends, the other plays on.
    QSignalSpy startedSpy(game.get(), &GameSession::started);
    ASSERT_TRUE(game->start(wine({})));
    ASSERT_TRUE(startedSpy.wait(5000));
    const qint64 first = game->processId();
    const platform::StartOutcome second = platform::startDetached(wine({}));
    ASSERT_TRUE(second.process.has_value());
    // Adding the second pid to started puts it in the session's process list, so both games are
    // candidates.
    started << second.process->pid;
    // Waits until the second process carries the game's name, so it counts as a game too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return platform::processName(second.process->pid) == kProgram; }, 5000));
    // The first game must have the lower pid, so "the first listed" is that one.
    ASSERT_LT(first, second.process->pid);
    QSignalSpy endedSpy(game.get(), &GameSession::ended);
    pressF12();
    EXPECT_EQ(byKey.size(), 2);
    EXPECT_TRUE(gone(first));
    EXPECT_TRUE(endedSpy.wait(5000));
    EXPECT_TRUE(platform::isRunning(*second.process));
}

TEST_F(GameSessionTest, AbandoningAStartEndsWineSilentlyButNeverARunningGame)
{
    auto game = session();
    QSignalSpy failedSpy(game.get(), &GameSession::failed);
    QSignalSpy byKey(game.get(), &GameSession::endedByKey);
    ASSERT_TRUE(game->start(wine(u"exec sleep 30"_s)));
    const qint64 wineProcess = game->processId();
    // While Starting, abandonStart ends wine and returns true, emitting neither failed nor
    // endedByKey.
    EXPECT_TRUE(game->abandonStart());
    EXPECT_TRUE(gone(wineProcess));
    EXPECT_FALSE(game->isActive());

    QSignalSpy startedSpy(game.get(), &GameSession::started);
    ASSERT_TRUE(game->start(wine({})));
    ASSERT_TRUE(startedSpy.wait(5000));
    // Once Running, abandonStart refuses and the game keeps running.
    EXPECT_FALSE(game->abandonStart());
    EXPECT_TRUE(platform::isRunning({game->processId(), 0}));
    QTest::qWait(300);
    EXPECT_TRUE(failedSpy.isEmpty());
    EXPECT_TRUE(byKey.isEmpty());
}

} // namespace
} // namespace trophalia::test
