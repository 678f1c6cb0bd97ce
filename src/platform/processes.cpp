#include "platform/processes.h"

#include <QDir>
#include <QMultiHash>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace trophalia::platform {
namespace {

using namespace Qt::StringLiterals;

// One of the small files of /proc/<pid>, read with plain system calls: the snapshot reads one
// or two of them for every process of the machine.
QByteArray readProcFile(qint64 pid, const char *entry)
{
    const QByteArray path = "/proc/" + QByteArray::number(pid) + '/' + entry;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        bytes.append(buffer, got);
    }
    ::close(fd);
    return bytes;
}

// The fields of /proc/<pid>/stat after the command name in parentheses (which may itself hold
// blanks and parentheses): the state is the first of them, the start time the twentieth.
QList<QByteArray> statFields(qint64 pid)
{
    const QByteArray stat = readProcFile(pid, "stat");
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return {};
    return stat.mid(close + 1).simplified().split(' ');
}

QString nameOf(qint64 pid, bool *exists)
{
    const QByteArray commandLine = readProcFile(pid, "cmdline");
    QString first = QString::fromLocal8Bit(commandLine.left(commandLine.indexOf('\0')));
    if (first.isEmpty()) {
        // Kernel threads and zombies have no command: their short name is all there is.
        const QByteArray comm = readProcFile(pid, "comm").trimmed();
        if (exists != nullptr)
            *exists = !comm.isEmpty();
        return QString::fromLocal8Bit(comm);
    }
    if (exists != nullptr)
        *exists = true;
    const qsizetype cut = std::max(first.lastIndexOf(u'/'), first.lastIndexOf(u'\\'));
    return first.mid(cut + 1);
}


// What the started program's process tells the starting one before it runs the program: its
// identifier, and the error number when it could not run it (or -1 and the error when the process
// could not be made at all).
struct ChildReport
{
    pid_t pid = 0;
    int error = 0;
};

void writeFully(int fd, const void *data, std::size_t size)
{
    const auto *bytes = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Reads until `size` bytes or the end; returns how many were read.
std::size_t readFully(int fd, void *data, std::size_t size)
{
    auto *bytes = static_cast<char *>(data);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t read = ::read(fd, bytes + got, size - got);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    return got;
}

std::vector<char *> nullTerminated(std::vector<QByteArray> &texts)
{
    std::vector<char *> pointers;
    pointers.reserve(texts.size() + 1);
    for (QByteArray &text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Closes the descriptors from `first` to `last`, both included.
void closeDescriptors(unsigned first, unsigned last)
{
    if (first > last || ::close_range(first, last, 0) == 0)
        return;
    // A kernel without close_range (before 5.9): one by one, up to the limit of descriptors.
    rlimit limit{};
    const unsigned highest = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        ? static_cast<unsigned>(std::min<rlim_t>(limit.rlim_cur, 1u << 20))
        : 65536u;
    for (unsigned fd = first; fd <= last && fd < highest; ++fd)
        ::close(static_cast<int>(fd));
}

// Runs in the new process, between fork and exec: only async-signal-safe calls. The program gets
// standard input from /dev/null, this program's standard output and error, and no other
// descriptor: nothing this program holds open (the browser engine's sockets and shared memory, its
// files) reaches the game or keeps a helper of ours alive while the game runs.
[[noreturn]] void runChild(int report, const char *program, char *const argv[], char *const envp[],
                           const char *folder)
{
    const pid_t self = ::getpid();
    writeFully(report, &self, sizeof self);
    const auto fail = [report] {
        const int error = errno;
        writeFully(report, &error, sizeof error);
        ::_exit(127);
    };
    // Signals as a newly started program expects them: none blocked, none ignored.
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction defaultAction{};
    defaultAction.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal)
        ::sigaction(signal, &defaultAction, nullptr);

    const int nothing = ::open("/dev/null", O_RDONLY);
    if (nothing > STDIN_FILENO) {
        ::dup2(nothing, STDIN_FILENO);
        ::close(nothing);
    }
    if (folder != nullptr && ::chdir(folder) != 0)
        fail();
    // Every descriptor above standard error goes; the report pipe itself closes on exec.
    const auto keep = static_cast<unsigned>(report);
    closeDescriptors(3, keep - 1);
    closeDescriptors(keep + 1, ~0u);
    ::execve(program, argv, envp);
    fail();
    ::_exit(127); // not reached
}
// The identifiers of the running processes, in increasing order.
QList<qint64> processIds()
{
    QList<qint64> pids;
    const QStringList entries = QDir(u"/proc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (ok && pid > 0)
            pids << pid;
    }
    std::sort(pids.begin(), pids.end());
    return pids;
}

} // namespace

QList<RunningProcess> runningProcesses()
{
    const QList<qint64> pids = processIds();
    QList<RunningProcess> processes;
    processes.reserve(pids.size());
    for (const qint64 pid : pids) {
        bool exists = false;
        QString name = nameOf(pid, &exists);
        if (exists) // not ended since the folder was listed
            processes.append({pid, std::move(name)});
    }
    return processes;
}

QList<qint64> descendantsOf(qint64 pid)
{
    QMultiHash<qint64, qint64> children;
    for (const qint64 each : processIds()) {
        const QList<QByteArray> fields = statFields(each);
        if (fields.size() > 1)
            children.insert(fields[1].toLongLong(), each);
    }
    QList<qint64> found;
    QList<qint64> parents{pid};
    while (!parents.isEmpty()) {
        const qint64 parent = parents.takeFirst();
        for (auto it = children.constFind(parent); it != children.cend() && it.key() == parent; ++it) {
            if (!found.contains(it.value())) {
                found << it.value();
                parents << it.value();
            }
        }
    }
    return found;
}

QString processName(qint64 pid)
{
    if (pid <= 0)
        return {};
    return nameOf(pid, nullptr);
}

bool terminateProcess(qint64 pid)
{
    if (pid <= 0)
        return false;
    return ::kill(static_cast<pid_t>(pid), SIGKILL) == 0;
}

StartOutcome startDetached(const ProcessStart &start)
{
    StartOutcome outcome;
    // Everything the child needs is made ready here: between fork and exec only calls that are
    // safe in a copy of a threaded process may run (no allocation, no locks).
    const QString program = start.program.contains(u'/') ? start.program : QStandardPaths::findExecutable(start.program);
    if (program.isEmpty()) {
        outcome.error = u"no program named "_s + start.program + u" was found"_s;
        return outcome;
    }
    const QByteArray programPath = QFile::encodeName(program);
    const QByteArray folder = QFile::encodeName(start.workingFolder);
    std::vector<QByteArray> argumentBytes{programPath};
    for (const QString &argument : start.arguments)
        argumentBytes.push_back(argument.toLocal8Bit());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : start.environment)
        environment.insert(name, value);
    std::vector<QByteArray> environmentBytes;
    for (const QString &entry : environment.toStringList())
        environmentBytes.push_back(entry.toLocal8Bit());
    const std::vector<char *> argv = nullTerminated(argumentBytes);
    const std::vector<char *> envp = nullTerminated(environmentBytes);

    // The grandchild reports on this pipe: its process identifier, then, when it could not run the
    // program, the error number. The pipe closes on exec, so the end of the reports means success.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        outcome.error = QString::fromLocal8Bit(std::strerror(errno));
        return outcome;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        outcome.error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(report[0]);
        ::close(report[1]);
        return outcome;
    }
    if (child == 0) {
        ::close(report[0]);
        // A session of its own, then a second fork: the program is nobody's child here, so it goes
        // on when this program ends and never waits as a zombie of ours.
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild < 0) {
            const ChildReport failure{-1, errno};
            writeFully(report[1], &failure, sizeof failure);
            ::_exit(1);
        }
        if (grandchild > 0)
            ::_exit(0);
        runChild(report[1], programPath.constData(), argv.data(), envp.data(),
                 start.workingFolder.isEmpty() ? nullptr : folder.constData());
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ChildReport reported;
    const std::size_t got = readFully(report[0], &reported, sizeof reported);
    ::close(report[0]);
    if (got < sizeof reported.pid || reported.pid <= 0) {
        outcome.error = got == sizeof reported ? QString::fromLocal8Bit(std::strerror(reported.error))
                                               : u"the program could not be started"_s;
        return outcome;
    }
    if (got == sizeof reported) {
        outcome.error = QString::fromLocal8Bit(std::strerror(reported.error));
        return outcome;
    }
    StartedProcess started;
    started.pid = reported.pid;
    const QList<QByteArray> fields = statFields(reported.pid);
    if (fields.size() > 19)
        started.startTime = fields[19].toULongLong();
    outcome.process = started;
    return outcome;
}

bool isRunning(const StartedProcess &process)
{
    if (process.pid <= 0)
        return false;
    const QList<QByteArray> fields = statFields(process.pid);
    if (fields.size() <= 19)
        return false;
    const QByteArray &state = fields[0];
    if (state == "Z" || state == "X" || state == "x")
        return false;
    return process.startTime == 0 || fields[19].toULongLong() == process.startTime;
}

} // namespace trophalia::platform
