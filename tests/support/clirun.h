#pragma once

#include "support/isolatedtest.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

namespace trophalia::test {

// How a run of trophalia-cli ended: its exit code (-1 when it crashed or did not end in time) and
// what it printed.
struct CliRun
{
    int code = -1;
    QString out;
    QString err;
};

using Environment = QMap<QString, QString>;

// How long a run may take, and how much memory it may take (0: no limit of the test's own; none
// in a build with sanitizers, which reserve far more address space than they use).
struct CliLimits
{
    int timeoutMs = 60000;
    qint64 memoryBytes = 0;
};

// trophalia-cli, built beside the test program, run on the content folder `appPath` with
// `arguments`; `environment` adds to or replaces the test's own variables.
CliRun runCli(const QString &appPath, const QStringList &arguments, const Environment &environment = {},
              const CliLimits &limits = {});

// The JSON object that `arguments` with --json print; a run that does not succeed fails the test.
QJsonObject runCliJson(const QString &appPath, const QStringList &arguments, const Environment &environment = {});

// trophalia-cli driven as a user drives it, on the test's own content folder and settings.
class CliProgramTest : public IsolatedTest
{
protected:
    // `extra` adds to or replaces `environment` for this run.
    CliRun cli(const QStringList &arguments, const Environment &extra = {}) const;
    QJsonObject json(const QStringList &arguments, const Environment &extra = {}) const;
    // `trophalia-cli score` with `arguments`; a run that does not succeed fails the test.
    void score(const QStringList &arguments) const;

    // Variables every run of the test gets, beside the test's own.
    Environment environment;
};

} // namespace trophalia::test
