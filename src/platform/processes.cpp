#include "platform/processes.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <sys/types.h>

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

} // namespace

QList<RunningProcess> runningProcesses()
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
    QProcess process;
    process.setProgram(start.program);
    process.setArguments(start.arguments);
    process.setWorkingDirectory(start.workingFolder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : start.environment)
        environment.insert(name, value);
    process.setProcessEnvironment(environment);
    // The started program answers to nobody here: it reads no input of ours.
    process.setStandardInputFile(QProcess::nullDevice());

    StartOutcome outcome;
    qint64 pid = 0;
    if (!process.startDetached(&pid) || pid <= 0) {
        outcome.error = process.errorString();
        return outcome;
    }
    StartedProcess started;
    started.pid = pid;
    const QList<QByteArray> fields = statFields(pid);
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
