/*
 * Tests for the process helpers: listing running processes with their program names, reading one
 * name, ending a process, starting a program detached, and finding descendants. NamedSleeper and
 * the detached scripts stand in for Wine by running sleep under a chosen argv[0]. Renames and
 * exits happen in other processes, so checks poll with waitUntil. Every detached pid is recorded
 * so that TearDown terminates it. The descriptor, session and name checks read /proc and so rely
 * on Linux.
 */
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

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// A child that sleeps under the first word `argv0`, as Wine shows a Windows program.
class NamedSleeper
{
public:
    // bash takes argv0 as $0, and exec -a replaces bash with sleep under that name.
    explicit NamedSleeper(const QString &argv0)
    {
        process_.start(u"/bin/bash"_s, {u"-c"_s, u"exec -a \"$0\" sleep 60"_s, argv0});
        process_.waitForStarted();
        // The name shows once bash has run exec.
        const QDeadlineTimer deadline(10000);
        // Waits for the part after the last backslash and the last slash. For example,
        // "C:\Games\Euro\Euro2004.exe" gives Euro2004.exe and "/opt/some where/Tool.bin" gives
        // Tool.bin. A timeout is not reported here; the tests' own checks fail instead.
        while (!deadline.hasExpired() && platform::processName(pid()) != argv0.section(u'\\', -1).section(u'/', -1))
            QThread::msleep(5);
    }
    // Kills the sleeper and reaps it, so it does not remain after the test.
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

// Polls every 10 ms for up to 10 s. It gives up only after a false check made past the deadline.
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
        // terminateProcess returns false for a pid that has already gone, so pids the test ended
        // itself can stay in the list.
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

    // The listing must be in ascending pid order.
    EXPECT_TRUE(std::is_sorted(processes.begin(), processes.end(),
                               [](const auto &a, const auto &b) { return a.pid < b.pid; }));
    auto nameOf = [&](qint64 pid) {
        const auto it = std::find_if(processes.begin(), processes.end(), [pid](const auto &p) { return p.pid == pid; });
        return it == processes.end() ? u"(absent)"_s : it->name;
    };
    EXPECT_EQ(nameOf(wine.pid()), u"Euro2004.exe"_s);
    EXPECT_EQ(nameOf(unixProgram.pid()), u"Tool.bin"_s);
    // The test binary itself is listed under its own program name.
    EXPECT_EQ(nameOf(QCoreApplication::applicationPid()), u"platform_tests"_s);
    EXPECT_EQ(platform::processName(wine.pid()), u"Euro2004.exe"_s);
}

TEST_F(ProcessesTest, TerminateEndsTheProcessAtOnce)
{
    NamedSleeper game(u"C:\\Games\\Euro\\Euro2004.exe"_s);
    ASSERT_TRUE(platform::terminateProcess(game.pid()));
    ASSERT_TRUE(game.process().waitForFinished(10000));
    // QProcess reports CrashExit when the child dies from a signal.
    EXPECT_EQ(game.process().exitStatus(), QProcess::CrashExit);
    EXPECT_FALSE(platform::terminateProcess(game.pid())); // already gone
    // A pid of 0 would address kill to the whole process group, so it must be refused.
    EXPECT_FALSE(platform::terminateProcess(0));          // never the whole process group
}

TEST_F(ProcessesTest, StartsDetachedWithLiteralArgumentsInItsFolderAndEnvironment)
{
    // The script records each argument NUL-terminated and its working folder, then becomes sleep.
    const QString script = writeFile(u"record.sh"_s,
                                     "#!/bin/bash\n"
                                     "printf '%s\\0' \"$@\" > \"$RECORD\"\n"
                                     "pwd > \"$RECORD.cwd\"\n"
                                     "exec sleep 60\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString record = appPath() + u"/args"_s;
    // Shell metacharacters, an empty argument and a value ending in "=" must all arrive byte for
    // byte.
    const QStringList arguments = {u"C:\\Games\\Euro2004.exe"_s, u"RESOLUTION=8 x; rm -rf ~ $(id) `id` \"q\" '*'"_s,
                                   u""_s, u"HOME_TEAM="_s};
    QDir().mkpath(appPath() + u"/game folder"_s);

    const platform::StartOutcome outcome =
        platform::startDetached({script, arguments, appPath() + u"/game folder"_s, {{u"RECORD"_s, record}}});
    ASSERT_TRUE(outcome.process.has_value()) << outcome.error.toStdString();
    detached.push_back(outcome.process->pid);
    // The .cwd file is written after the arguments file, and the rename to sleep comes last.
    // Waiting for both means the arguments file is complete.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(record + u".cwd"_s); }));
    ASSERT_TRUE(waitUntil([&] { return platform::processName(outcome.process->pid) == u"sleep"_s; }));

    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // "a\0\0b\0" splits into "a", "", "b", "". Only the final empty entry comes from the last
    // terminator.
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

// The descriptors a process holds, from /proc.
QStringList openDescriptors(qint64 pid)
{
    // Entries are numeric strings, so they are sorted as numbers: a text sort would put "10"
    // before "2".
    QStringList descriptors = QDir(u"/proc/"_s + QString::number(pid) + u"/fd"_s).entryList(QDir::NoDotAndDotDot | QDir::System);
    std::sort(descriptors.begin(), descriptors.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    return descriptors;
}

TEST_F(ProcessesTest, TheStartedProgramHoldsOnlyTheStandardDescriptors)
{
    // Descriptors this program holds open that a child would inherit: a file and a pipe opened
    // without close-on-exec, as a library may open them.
    const int file = ::open("/dev/null", O_RDONLY);
    int pipe[2];
    ASSERT_GE(file, 0);
    ASSERT_EQ(::pipe(pipe), 0);

    // Started while the extra descriptors are open. They are closed right after, so only
    // inheritance at start matters.
    const platform::StartOutcome outcome = platform::startDetached({u"sleep"_s, {u"30"_s}, appPath(), {}});
    ::close(file);
    ::close(pipe[0]);
    ::close(pipe[1]);
    ASSERT_TRUE(outcome.process.has_value()) << outcome.error.toStdString();
    detached.push_back(outcome.process->pid);
    ASSERT_TRUE(waitUntil([&] { return platform::processName(outcome.process->pid) == u"sleep"_s; }));
    EXPECT_EQ(openDescriptors(outcome.process->pid), (QStringList{u"0"_s, u"1"_s, u"2"_s}));
    // Standard input reads nothing; the program is in a session of its own, not our child.
    EXPECT_EQ(QFile::symLinkTarget(u"/proc/%1/fd/0"_s.arg(outcome.process->pid)), u"/dev/null"_s);
    // Another session, and waitpid fails because the program is not this process's child.
    EXPECT_NE(::getsid(static_cast<pid_t>(outcome.process->pid)), ::getsid(0));
    EXPECT_EQ(::waitpid(static_cast<pid_t>(outcome.process->pid), nullptr, WNOHANG), -1);
}

TEST_F(ProcessesTest, DescendantsAreFoundThroughEveryGeneration)
{
    // A shell whose child starts a sleeper of its own.
    const platform::StartOutcome outcome =
        platform::startDetached({u"/bin/bash"_s, {u"-c"_s, u"bash -c 'sleep 30; true'; true"_s}, appPath(), {}});
    ASSERT_TRUE(outcome.process.has_value()) << outcome.error.toStdString();
    detached.push_back(outcome.process->pid);
    QList<qint64> found;
    ASSERT_TRUE(waitUntil([&] {
        found = platform::descendantsOf(outcome.process->pid);
        return std::any_of(found.begin(), found.end(), [](qint64 pid) { return platform::processName(pid) == u"sleep"_s; });
    }));
    // Two descendants are expected: the inner bash and the sleep.
    EXPECT_EQ(found.size(), 2);
    for (const qint64 pid : found)
        detached.push_back(pid);
    EXPECT_TRUE(platform::descendantsOf(found.last()).isEmpty());
}

TEST_F(ProcessesTest, AProgramThatCannotStartIsAnError)
{
    // A missing program gives no process and a non-empty error. A missing working folder also
    // gives no process.
    const platform::StartOutcome missing = platform::startDetached({appPath() + u"/no-such-program"_s, {}, appPath(), {}});
    EXPECT_FALSE(missing.process.has_value());
    EXPECT_FALSE(missing.error.isEmpty());
    const platform::StartOutcome noFolder =
        platform::startDetached({u"/bin/true"_s, {}, appPath() + u"/no-such-folder"_s, {}});
    EXPECT_FALSE(noFolder.process.has_value());
}

} // namespace
} // namespace trophalia::test
