/*
 * Gives each test two temporary folders: one as the content folder, one as XDG_CONFIG_HOME. It
 * also provides helpers to write, read and copy files below the content folder. SetUp points
 * XDG_CONFIG_HOME at the temporary config folder and TearDown restores the earlier value, so
 * settings written by the test or its child processes stay out of the user's own.
 */
#include "support/isolatedtest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace trophalia::test {

void IsolatedTest::SetUp()
{
    // If either folder could not be made, the test stops here, before the environment is changed.
    ASSERT_TRUE(appDir_.isValid());
    ASSERT_TRUE(configDir_.isValid());
    oldConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configDir_.path()));
}

void IsolatedTest::TearDown()
{
    // qgetenv returns a null array for an unset variable, so null means "unset" while a variable
    // set to empty is restored as empty.
    if (oldConfigHome_.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfigHome_);
}

QString IsolatedTest::writeFile(const QString &relative, const QByteArray &bytes) const
{
    const QString path = appDir_.path() + u'/' + relative;
    // Parent folders are created first, so "data/x.res" also creates "data".
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    return path;
}

QByteArray IsolatedTest::readFile(const QString &relative) const
{
    QFile file(appDir_.path() + u'/' + relative);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool IsolatedTest::copyFolder(const QString &source, const QString &relative) const
{
    const QDir from(source);
    if (!from.exists()) {
        ADD_FAILURE() << "no folder " << source.toStdString();
        return false;
    }
    bool copied = true;
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile in(path);
        const QString target = appDir_.path() + u'/' + relative + u'/' + from.relativeFilePath(path);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile out(target);
        // The checks short-circuit in order, so a failed open skips the write. A short write is
        // caught by comparing its count with the source size.
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) || out.write(in.readAll()) != in.size()) {
            ADD_FAILURE() << "cannot copy " << path.toStdString() << " to " << target.toStdString();
            copied = false;
        }
    }
    return copied;
}

} // namespace trophalia::test
