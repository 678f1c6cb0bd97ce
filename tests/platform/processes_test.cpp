#include "support/isolatedtest.h"

#include "platform/processes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// A child that sleeps under the first word `argv0`, as Wine shows a Windows program.
class NamedSleeper
{
public:
    explicit NamedSleeper(const QString &argv0)
    {
        process_.start(u"/bin/bash"_s, {u"-c"_s, u"exec -a \"$0\" sleep 60"_s, argv0});
        process_.waitForStarted();
        // The name shows once bash has run exec.
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && platform::processName(pid()) != argv0.section(u'\\', -1).section(u'/', -1))
            QThread::msleep(5);
    }
    ~NamedSleeper()
    {
        process_.kill();
        process_.waitForFinished();
    }
    qint64 pid() const { return process_.processId(); }
    QProcess &process() { return process_; }

private:
    QProcess process_;
};

bool waitUntil(const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

class ProcessesTest : public IsolatedTest
{
protected:
    void TearDown() override
    {
        for (const qint64 pid : detached)
            platform::terminateProcess(pid);
        IsolatedTest::TearDown();
    }
    std::vector<qint64> detached;
};

TEST_F(ProcessesTest, TheSnapshotNamesProcessesByTheirProgramsFileInIdentifierOrder)
{
    NamedSleeper wine(u"C:\\Games\\Euro\\Euro2004.exe"_s);
    NamedSleeper unixProgram(u"/opt/some where/Tool.bin"_s);
    const QList<platform::RunningProcess> processes = platform::runningProcesses();

    EXPECT_TRUE(std::is_sorted(processes.begin(), processes.end(),
                               [](const auto &a, const auto &b) { return a.pid < b.pid; }));
    auto nameOf = [&](qint64 pid) {
        const auto it = std::find_if(processes.begin(), processes.end(), [pid](const auto &p) { return p.pid == pid; });
        return it == processes.end() ? u"(absent)"_s : it->name;
    };
    EXPECT_EQ(nameOf(wine.pid()), u"Euro2004.exe"_s);
    EXPECT_EQ(nameOf(unixProgram.pid()), u"Tool.bin"_s);
    EXPECT_EQ(nameOf(QCoreApplication::applicationPid()), u"platform_tests"_s);
    EXPECT_EQ(platform::processName(wine.pid()), u"Euro2004.exe"_s);
}

TEST_F(ProcessesTest, TerminateEndsTheProcessAtOnce)
{
    NamedSleeper game(u"C:\\Games\\Euro\\Euro2004.exe"_s);
    ASSERT_TRUE(platform::terminateProcess(game.pid()));
    ASSERT_TRUE(game.process().waitForFinished(10000));
    EXPECT_EQ(game.process().exitStatus(), QProcess::CrashExit);
    EXPECT_FALSE(platform::terminateProcess(game.pid())); // already gone
    EXPECT_FALSE(platform::terminateProcess(0));          // never the whole process group
}

TEST_F(ProcessesTest, StartsDetachedWithLiteralArgumentsInItsFolderAndEnvironment)
{
    const QString script = writeFile(u"record.sh"_s,
                                     "#!/bin/bash\n"
                                     "printf '%s\\0' \"$@\" > \"$RECORD\"\n"
                                     "pwd > \"$RECORD.cwd\"\n"
                                     "exec sleep 60\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString record = appPath() + u"/args"_s;
    const QStringList arguments = {u"C:\\Games\\Euro2004.exe"_s, u"RESOLUTION=8 x; rm -rf ~ $(id) `id` \"q\" '*'"_s,
                                   u""_s, u"HOME_TEAM="_s};
    QDir().mkpath(appPath() + u"/game folder"_s);

    const platform::StartOutcome outcome =
        platform::startDetached({script, arguments, appPath() + u"/game folder"_s, {{u"RECORD"_s, record}}});
    ASSERT_TRUE(outcome.process.has_value()) << outcome.error.toStdString();
    detached.push_back(outcome.process->pid);
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(record + u".cwd"_s); }));
    ASSERT_TRUE(waitUntil([&] { return platform::processName(outcome.process->pid) == u"sleep"_s; }));

    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList received = QString::fromUtf8(file.readAll()).split(QChar(0));
    received.removeLast(); // after the last terminator
    EXPECT_EQ(received, arguments);
    EXPECT_EQ(QString::fromUtf8(readFile(u"args.cwd"_s)).trimmed(), QDir(appPath() + u"/game folder"_s).canonicalPath());

    EXPECT_TRUE(platform::isRunning(*outcome.process));
    platform::terminateProcess(outcome.process->pid);
    EXPECT_TRUE(waitUntil([&] { return !platform::isRunning(*outcome.process); }));
    // The same identifier with another start time is another process.
    platform::StartedProcess other{QCoreApplication::applicationPid(), 1};
    EXPECT_FALSE(platform::isRunning(other));
}

TEST_F(ProcessesTest, AProgramThatCannotStartIsAnError)
{
    const platform::StartOutcome missing = platform::startDetached({appPath() + u"/no-such-program"_s, {}, appPath(), {}});
    EXPECT_FALSE(missing.process.has_value());
    EXPECT_FALSE(missing.error.isEmpty());
    const platform::StartOutcome noFolder =
        platform::startDetached({u"/bin/true"_s, {}, appPath() + u"/no-such-folder"_s, {}});
    EXPECT_FALSE(noFolder.process.has_value());
}

} // namespace
} // namespace trophalia::test
