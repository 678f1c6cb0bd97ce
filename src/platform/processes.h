#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace trophalia::platform {

// One running process of the machine.
struct RunningProcess
{
    qint64 pid = 0;
    // Its program's file name: the last part (after "/" or "\") of the first word of its command,
    // else the kernel's short name. A Wine process shows its Windows program there, so a game
    // started as C:\Games\Euro\Euro2004.exe is named "Euro2004.exe".
    QString name;
};

// A snapshot of the running processes (from /proc), in the order of their identifiers.
QList<RunningProcess> runningProcesses();

// The processes `pid` started, those they started, and so on, among the processes running now.
QList<qint64> descendantsOf(qint64 pid);

// The name of one process as in the snapshot; empty when there is no such process.
QString processName(qint64 pid);

// Ends the process at once, without letting it clean up (SIGKILL). False when it could not be
// signalled (it is gone, or belongs to someone else).
bool terminateProcess(qint64 pid);

// A program to start, with its arguments (each passed as it is: no shell ever sees them), the
// folder it starts in, and variables added to this program's environment.
struct ProcessStart
{
    QString program;
    QStringList arguments;
    QString workingFolder;
    QList<std::pair<QString, QString>> environment;
};

// A process started on its own. Its start time tells it apart from a later process that gets the
// same identifier.
struct StartedProcess
{
    qint64 pid = 0;
    quint64 startTime = 0;
};

struct StartOutcome
{
    std::optional<StartedProcess> process;
    QString error; // why it could not be started, when it was not
};

// Starts a process on its own: not this program's child, in a session of its own, so it goes on
// running when this program ends. It gets standard input from /dev/null, this program's standard
// output and error, and no other descriptor of this program.
StartOutcome startDetached(const ProcessStart &start);

// Whether the started process still runs: false once it has ended (a zombie counts as ended).
bool isRunning(const StartedProcess &process);

} // namespace trophalia::platform
