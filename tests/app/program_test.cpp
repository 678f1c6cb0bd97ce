#include "support/isolatedtest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

class ProgramTest : public IsolatedTest
{
protected:
    static QString program() { return QCoreApplication::applicationDirPath() + u"/trophalia"_s; }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"WINEPREFIX"_s, appPath() + u"/no-wine"_s);
        return env;
    }
};

TEST_F(ProgramTest, StartsOnTheGivenContentFolderAndRecordsItsFolders)
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program(), {u"--app-folder"_s, appPath()});
    ASSERT_TRUE(process.waitForStarted(10000));

    // The menu writes its outline file and its folders at startup.
    const QString shapeFile = appPath() + u"/FormShapefr.shp"_s;
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && (!QFile::exists(shapeFile) || store().get(u"Options"_s, u"Appath"_s).isEmpty()))
        QThread::msleep(50);
    EXPECT_EQ(process.state(), QProcess::Running) << process.readAllStandardError().toStdString();
    process.terminate();
    process.waitForFinished(10000);

    EXPECT_TRUE(QFile::exists(shapeFile));
    EXPECT_EQ(store().get(u"Options"_s, u"Appath"_s), appFolder().root());
    EXPECT_EQ(store().get(u"Options"_s, u"WCpath"_s, u"unset"_s), QString());
}

TEST_F(ProgramTest, RefusesAContentFolderThatDoesNotExist)
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program(), {u"--app-folder"_s, appPath() + u"/missing"_s});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardError().contains("is not a folder"));
    EXPECT_TRUE(store().get(u"Options"_s, u"Appath"_s).isEmpty());
}

} // namespace
} // namespace trophalia::test
