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

// The memory map of a running process: among others, the paths of the libraries it has loaded.
QByteArray mappedFiles(qint64 pid)
{
    QFile maps(u"/proc/"_s + QString::number(pid) + u"/maps"_s);
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

TEST_F(ProgramTest, TheSoundSystemLoadsWithTheFirstSongNotWithTheProgram)
{
    const auto start = [this](QProcess &process) {
        process.setProcessEnvironment(environment());
        process.start(program(), {u"--app-folder"_s, appPath()});
        EXPECT_TRUE(process.waitForStarted(10000));
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && store().get(u"Options"_s, u"Appath"_s).isEmpty())
            QThread::msleep(20);
    };

    // Without a song the menu comes up and stays without Qt Multimedia.
    {
        QProcess process;
        start(process);
        QThread::msleep(500);
        const QByteArray maps = mappedFiles(process.processId());
        EXPECT_TRUE(maps.contains("libQt6Widgets")) << "the program runs";
        EXPECT_FALSE(maps.contains("libQt6Multimedia"));
        EXPECT_FALSE(maps.contains("trophalia_audio"));
        process.terminate();
        process.waitForFinished(10000);
    }

    // With songs, the first one opens the audio output through the module beside the program; on a
    // machine without a sound card it plays unheard and the program runs on.
    QFile song(QStringLiteral(TROPHALIA_SOURCE_DIR "/content/song/song1.swf"));
    ASSERT_TRUE(song.open(QIODevice::ReadOnly));
    const QByteArray bytes = song.readAll();
    for (const QString &name : {u"song/song1.swf"_s, u"song/song2.swf"_s, u"song/song3.swf"_s})
        writeFile(name, bytes);
    QProcess process;
    start(process);
    QByteArray maps;
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && !maps.contains("trophalia_audio")) {
        QThread::msleep(50);
        maps = mappedFiles(process.processId());
    }
    EXPECT_TRUE(maps.contains(QCoreApplication::applicationDirPath().toUtf8() + "/trophalia_audio"));
    EXPECT_TRUE(maps.contains("libQt6Multimedia"));
    QThread::msleep(200);
    EXPECT_EQ(process.state(), QProcess::Running) << process.readAllStandardError().toStdString();
    process.terminate();
    process.waitForFinished(10000);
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
