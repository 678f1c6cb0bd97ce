/*
 * Runs the trophalia-cli program that sits beside the test executable as a child process. The run
 * works on a content folder, with the caller's variables merged over the system environment, an
 * optional address-space cap and a timeout, and collects its exit code and output. runCliJson adds
 * --json and parses standard output as one JSON object. CliProgramTest's cli and json first merge
 * the fixture's `environment` with per-call extras, then call these free functions. score runs the
 * score command and requires success.
 */
#include "support/clirun.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QProcess>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace trophalia::test {

CliRun runCli(const QString &appPath, const QStringList &arguments, const Environment &environment,
              const CliLimits &limits)
{
    QProcess process;
    // The child starts from the full system environment, so it also inherits XDG_CONFIG_HOME as
    // IsolatedTest::SetUp set it. Entries of `environment` replace variables of the same name.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (auto it = environment.begin(); it != environment.end(); ++it)
        env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
#ifndef __SANITIZE_ADDRESS__
    if (limits.memoryBytes > 0) {
        const rlim_t bytes = static_cast<rlim_t>(limits.memoryBytes);
        // The modifier runs in the child after fork and before exec, so only trophalia-cli gets
        // the cap. Setting the soft and hard limits to the same value keeps the child from raising
        // it.
        process.setChildProcessModifier([bytes] {
            const rlimit limit{bytes, bytes};
            ::setrlimit(RLIMIT_AS, &limit);
        });
    }
#endif
    process.start(QCoreApplication::applicationDirPath() + u"/trophalia-cli"_s,
                  QStringList{u"--app-folder"_s, appPath} + arguments);
    if (!process.waitForFinished(limits.timeoutMs))
        return {}; // the process is killed with the QProcess
    // A crash ends with CrashExit and maps to -1, the same code a timeout gives. A normal exit
    // keeps its own code, for example 2.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

QJsonObject runCliJson(const QString &appPath, const QStringList &arguments, const Environment &environment)
{
    const CliRun run = runCli(appPath, arguments + QStringList{u"--json"_s}, environment);
    // EXPECT rather than ASSERT lets the test go on. A failed run's output then does not parse,
    // and object() returns an empty object.
    EXPECT_EQ(run.code, 0) << arguments.join(u' ').toStdString() << ": " << run.err.toStdString();
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

CliRun CliProgramTest::cli(const QStringList &arguments, const Environment &extra) const
{
    // QMap::insert of a whole map overwrites equal keys: `environment` {A:1} with `extra` {A:2,
    // B:3} gives {A:2, B:3}.
    Environment merged = environment;
    merged.insert(extra);
    return runCli(appPath(), arguments, merged);
}

void CliProgramTest::score(const QStringList &arguments) const
{
    const CliRun run = cli(QStringList{QStringLiteral("score")} + arguments);
    // A fatal assertion in a helper returns only from score, not from the calling test.
    ASSERT_EQ(run.code, 0) << arguments.join(u' ').toStdString() << ": " << run.err.toStdString();
}

QJsonObject CliProgramTest::json(const QStringList &arguments, const Environment &extra) const
{
    Environment merged = environment;
    merged.insert(extra);
    return runCliJson(appPath(), arguments, merged);
}

} // namespace trophalia::test
