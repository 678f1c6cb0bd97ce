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

// Without a display the program cannot open a window, but it answers its command line as it does
// with one: help and version on standard output, a mistake on standard error.
TEST_F(ProgramTest, AnswersItsCommandLineWithOrWithoutADisplay)
{
    QProcessEnvironment noDisplay = environment();
    noDisplay.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    noDisplay.remove(u"DISPLAY"_s);
    noDisplay.remove(u"WAYLAND_DISPLAY"_s);
    const QString missing = appPath() + u"/missing"_s;
    const struct {
        QStringList arguments;
        int code;
        QByteArray out; // printed on standard output, and nothing else there
        QByteArray err; // printed on standard error
    } cases[] = {
        {{u"--help"_s}, 0, "--app-folder <DIR>", ""},
        {{u"--version"_s}, 0, "Trophalia " TROPHALIA_VERSION "\n", ""},
        {{u"--bogus"_s}, 1, "", "Unknown option 'bogus'"},
        {{u"--app-folder"_s}, 1, "", "Missing value after '--app-folder'"},
        {{u"--app-folder"_s, missing}, 2, "", "is not a folder"},
        // The toolkit's own options are no mistake.
        {{u"-platform"_s, u"offscreen"_s, u"-style=Fusion"_s, u"-reverse"_s, u"--app-folder"_s, missing}, 2, "",
         "is not a folder"},
    };
    for (const QProcessEnvironment &env : {environment(), noDisplay}) {
        for (const auto &c : cases) {
            SCOPED_TRACE((env.value(u"QT_QPA_PLATFORM"_s) + u' ' + c.arguments.join(u' ')).toStdString());
            QProcess process;
            process.setProcessEnvironment(env);
            process.start(program(), c.arguments);
            ASSERT_TRUE(process.waitForFinished(20000));
            const QByteArray out = process.readAllStandardOutput();
            const QByteArray err = process.readAllStandardError();
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << err.toStdString();
            EXPECT_EQ(process.exitCode(), c.code) << err.toStdString();
            EXPECT_TRUE(c.out.isEmpty() ? out.isEmpty() : out.contains(c.out)) << out.toStdString();
            EXPECT_TRUE(err.contains(c.err)) << err.toStdString();
        }
    }
    EXPECT_TRUE(store().get(u"Options"_s, u"Appath"_s).isEmpty());
}

// The toolkit's own options reach it: here the platform, in place of the missing display.
TEST_F(ProgramTest, StartsOnThePlatformGivenOnTheCommandLine)
{
    QProcessEnvironment env = environment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program(), {u"-platform"_s, u"offscreen"_s, u"--app-folder"_s, appPath()});
    ASSERT_TRUE(process.waitForStarted(10000));
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && store().get(u"Options"_s, u"Appath"_s).isEmpty()
           && process.state() == QProcess::Running)
        QThread::msleep(50);
    EXPECT_EQ(process.state(), QProcess::Running) << process.readAllStandardError().toStdString();
    EXPECT_EQ(store().get(u"Options"_s, u"Appath"_s), appFolder().root());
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
