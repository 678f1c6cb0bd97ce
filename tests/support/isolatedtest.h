#pragma once

#include "core/content/appfolder.h"
#include "core/settings/settingsstore.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace trophalia::test {

// A test with its own empty AppFolder and its own XDG_CONFIG_HOME, so no test touches the user's
// settings or another test's files.
class IsolatedTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString appPath() const { return appDir_.path(); }
    AppFolder appFolder() const { return AppFolder(appDir_.path()); }
    SettingsStore store() const { return SettingsStore(); }

    // Writes `bytes` to `relative` (slashes) below the AppFolder, creating folders.
    QString writeFile(const QString &relative, const QByteArray &bytes) const;
    QByteArray readFile(const QString &relative) const;
    // Copies every file below the folder `source`, subfolders included, to `relative` below the
    // AppFolder. False, the reason reported, when `source` is not a folder or a file cannot be
    // copied.
    bool copyFolder(const QString &source, const QString &relative) const;

private:
    QTemporaryDir appDir_;
    QTemporaryDir configDir_;
    QByteArray oldConfigHome_;
};

} // namespace trophalia::test
