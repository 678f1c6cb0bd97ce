// trophalia-cli play, run as a user runs it, on a fake Wine prefix with a fake wine on the PATH.
#include "support/clirun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

const QStringList kSituation = {
    u"SITUATION/AWAY_SCORE=2"_s, u"SITUATION/HOME_SCORE=0"_s,  u"SITUATION/TIME_LEFT=10"_s,
    u"SITUATION/HALF=1"_s,       u"SITUATION/TIEMODE=1"_s,     u"SITUATION/AWAY_RED=0"_s,
    u"SITUATION/HOME_RED=0"_s,   u"SITUATION/AWAY_YELLOW=0"_s, u"SITUATION/HOME_YELLOW=0"_s,
};

class PlayCliTest : public CliProgramTest
{
protected:
    void SetUp() override
    {
        CliProgramTest::SetUp();
        ASSERT_TRUE(copyFolder(QStringLiteral(TROPHALIA_TEST_DATA) + u"/tournament/data"_s, u"data"_s));
        // Group A of teams the game knows: fixture 1 is Portugal v Russia, fixture 2 Spain v Greece.
        QFile::remove(appPath() + u"/data/groupa.txt"_s);
        // The copied groupa.txt is replaced by this one: the group name, the four teams, then six
        // venue and kick-off lines, one per fixture, which is why fixture 7 is refused as a usage
        // error below.
        writeFile(u"data/groupa.txt"_s, "\"Grupo A\"\r\n\"Portugal\",\"Greece\",\"Spain\",\"Russia\"\r\n"
                                        "\"Dragao\",\"12/06 17:00\"\r\n\"Alvalade\",\"12/06 19:45\"\r\n"
                                        "\"Luz\",\"16/06 18:00\"\r\n\"Bessa\",\"16/06 20:45\"\r\n"
                                        "\"Braga\",\"20/06 19:45\"\r\n\"Faro-Loul\xe9\",\"20/06 19:45\"\r\n");
        // The game folder inside the prefix's drive_c, so the program given to wine is
        // C:\Games\Euro\Euro2004.exe.
        gameFolder = appPath() + u"/prefix/drive_c/Games/Euro"_s;
        // Gives the folder above drive_c a registry file; the tests expect this folder, not the
        // WINEPREFIX variable, as the prefix wine gets.
        writeFile(u"prefix/system.reg"_s, "WINE REGISTRY Version 2\n");
        // Only the file's presence matters here; removing it is one of the refusals below.
        writeFile(u"prefix/drive_c/Games/Euro/Euro2004.exe"_s, "MZ");
        // The fake wine records its working folder, its WINEPREFIX and its arguments, each ended
        // by a NUL so spaces survive. It then execs sleep under the name of its first argument, so
        // for one second the process carries the game executable's path as its name.
        const QString wine = writeFile(u"bin/wine"_s, u"#!/bin/bash\n"
                                                      "pwd > '%1/wine-cwd'\n"
                                                      "printf '%s' \"$WINEPREFIX\" > '%1/wine-prefix'\n"
                                                      "printf '%s\\0' \"$@\" > '%1/wine-args'\n"
                                                      "exec -a \"$1\" sleep 1\n"_s.arg(appPath())
                                                          .toUtf8());
        // Owner read, write and execute, so the script can be run as a program.
        QFile::setPermissions(wine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Prepended so this wine is found before any installed one; the dry run reports it as the
        // program.
        environment[u"PATH"_s] = appPath() + u"/bin:"_s + qEnvironmentVariable("PATH");
        // A folder that does not exist; the expected prefix is the one above the game folder, so
        // this inherited value must not be the one wine gets.
        environment[u"WINEPREFIX"_s] = appPath() + u"/no-prefix"_s;
        // The game folder play reads; setting it empty gives the "no game folder is known"
        // refusal.
        settings(u"set"_s, u"Options"_s, u"WCpath"_s, gameFolder);
    }

    // Runs the settings command and asserts it succeeded. A failed ASSERT only returns from this
    // helper, and the test carries on. An empty value is still passed as an argument.
    void settings(const QString &action, const QString &section, const QString &key, const QString &value = {}) const
    {
        const CliRun run = cli({u"settings"_s, action, section, key, value});
        ASSERT_EQ(run.code, 0) << run.err.toStdString();
    }

    // The game folder as a Linux path, compared with wine's working folder.
    QString gameFolder;
};

// --dry-run reports the program, working folder, prefix and arguments without starting anything.
// --side away gives SIDE_SELECT=-a where the default gives -h, and --home-kit=away shows that the
// name=value form of an option is accepted.
TEST_F(PlayCliTest, DryRunShowsWhatWineWouldBeGiven)
{
    const CliRun run = cli({u"play"_s, u"a"_s, u"2"_s, u"--side"_s, u"away"_s, u"--home-kit=away"_s, u"--dry-run"_s,
                            u"--json"_s});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QJsonObject object = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(object[u"program"_s].toString(), appPath() + u"/bin/wine"_s);
    EXPECT_EQ(object[u"workingFolder"_s].toString(), gameFolder);
    EXPECT_EQ(object[u"winePrefix"_s].toString(), appPath() + u"/prefix"_s);
    const QStringList expected = QStringList{u"C:\\Games\\Euro\\Euro2004.exe"_s, u"-"_s, u"SIDE_SELECT=-a"_s,
                                             u"skip_fe=1"_s, u"windowed=0"_s, u"EURO_SKIP_INTRO=1"_s,
                                             u"HOME_TEAM=1362"_s, u"AWAY_TEAM=1338"_s, u"STADIUM_MODEL=395"_s,
                                             u"RESOLUTION=640x480x16"_s, u"RENDER_QUALITY=0"_s,
                                             u"OPTIONS/HALF_LENGTH=2"_s, u"OPTIONS/CAMERA=1"_s,
                                             u"OPTIONS/DIFFICULTY_LEVEL=0"_s, u"HOME_KIT=1"_s, u"AWAY_KIT=0"_s}
        + kSituation;
    // Compared element by element, so order matters: the 16 fixed arguments first, then
    // kSituation.
    EXPECT_EQ(object[u"arguments"_s].toVariant().toStringList(), expected);
    // The command line is the arguments joined by single spaces, without quoting.
    EXPECT_EQ(object[u"commandLine"_s].toString(), expected.join(u' '));
    // The fake wine writes wine-args whenever it is started.
    EXPECT_FALSE(QFile::exists(appPath() + u"/wine-args"_s)); // nothing was started

    const CliRun text = cli({u"play"_s, u"a"_s, u"2"_s, u"--dry-run"_s});
    ASSERT_EQ(text.code, 0) << text.err.toStdString();
    // The text form lists each argument on its own line, indented by two spaces.
    EXPECT_TRUE(text.out.contains(u"\n  HOME_TEAM=1362\n"_s)) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(u"command line: C:\\Games\\Euro\\Euro2004.exe - SIDE_SELECT=-h "_s));
}

// Settings reach the real start: HALF 45 replaces the default half length of 2, and a resolution
// holding shell syntax must arrive as one unchanged argument.
TEST_F(PlayCliTest, PlayStartsTheGameThroughWineAndWaitsForIt)
{
    settings(u"set"_s, u"OPTIONS"_s, u"RESOLUTION"_s, u"800x600 x16; touch injected $(touch injected2)"_s);
    settings(u"set"_s, u"OPTIONS"_s, u"HALF"_s, u"45"_s);
    const CliRun run = cli({u"play"_s, u"a"_s, u"1"_s});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(u"Portugal v Russia at Dragao: the game is running"_s)) << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith(u"The game has ended.\n"_s)) << run.out.toStdString();

    // Split on NUL; the NUL after the last argument leaves an empty last element, removed next.
    QStringList arguments = QString::fromUtf8(readFile(u"wine-args"_s)).split(QChar(0));
    arguments.removeLast();
    // 16 fixed arguments plus the nine situation ones, the same 25 as in the dry run.
    ASSERT_EQ(arguments.size(), 16 + kSituation.size()) << arguments.join(u'|').toStdString();
    EXPECT_EQ(arguments[2], u"SIDE_SELECT=-h"_s);
    EXPECT_EQ(arguments[6], u"HOME_TEAM=1354"_s);
    EXPECT_EQ(arguments[7], u"AWAY_TEAM=1357"_s);
    EXPECT_EQ(arguments[8], u"STADIUM_MODEL=400"_s);
    // Still one argument with its spaces and shell characters; the checks below show that neither
    // touch ran in wine's working folder.
    EXPECT_EQ(arguments[9], u"RESOLUTION=800x600 x16; touch injected $(touch injected2)"_s);
    EXPECT_EQ(arguments[11], u"OPTIONS/HALF_LENGTH=45"_s);
    // pwd ends its output with a newline, hence the trim; the prefix was written with printf and
    // has none.
    EXPECT_EQ(QString::fromUtf8(readFile(u"wine-cwd"_s)).trimmed(), gameFolder);
    EXPECT_EQ(QString::fromUtf8(readFile(u"wine-prefix"_s)), appPath() + u"/prefix"_s);
    EXPECT_FALSE(QFile::exists(gameFolder + u"/injected"_s));
    EXPECT_FALSE(QFile::exists(gameFolder + u"/injected2"_s));
}

// This wine exits at once with status 1 and never takes the game's name, so play must report a
// failure and print neither running message.
TEST_F(PlayCliTest, AWineThatEndsWithoutRunningTheGameIsAFailure)
{
    const QString wine = writeFile(u"bin/wine"_s, "#!/bin/bash\nexit 1\n");
    QFile::setPermissions(wine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const CliRun run = cli({u"play"_s, u"a"_s, u"1"_s});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(u"The game cannot be started: wine (process "_s)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"ended without running Euro2004.exe"_s)) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(u"the game is running"_s)) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(u"The game has ended."_s)) << run.out.toStdString();
}

// In both text and JSON output, play may say the game is running only after wine has become the
// game, and wine may hold only descriptors 0, 1 and 2.
TEST_F(PlayCliTest, TheGameIsSaidToRunOnlyOnceWineHasBecomeIt)
{
    // A wine that takes a while to load the game, and tells what it holds open meanwhile.
    const QString wine = writeFile(u"bin/wine"_s, u"#!/bin/bash\n"
                                                  "ls /proc/$$/fd > '%1/wine-fds'\n"
                                                  "sleep 1\n"
                                                  "date +%s.%N > '%1/wine-became-game'\n"
                                                  "exec -a \"$1\" sleep 1\n"_s.arg(appPath())
                                                      .toUtf8());
    QFile::setPermissions(wine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A descriptor this process holds open without close-on-exec, which the command inherits.
    const int extra = ::open("/dev/null", O_RDONLY);
    // Descriptors 0 to 2 are taken, so a successful open gives 3 or more; a failed open gives -1
    // and stops the test here.
    ASSERT_GE(extra, 3);
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "json" : "text");
        QStringList arguments = {u"play"_s, u"a"_s, u"1"_s};
        if (json)
            arguments << u"--json"_s;
        // Started with QProcess instead of cli(), so its output can be read while it still runs.
        QProcess command;
        // The system environment with the fixture's overrides on top, so the fake wine on PATH is
        // the one run.
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (auto it = environment.cbegin(); it != environment.cend(); ++it)
            variables.insert(it.key(), it.value());
        command.setProcessEnvironment(variables);
        // Left over from the previous pass; the check made during loading needs it absent.
        QFile::remove(appPath() + u"/wine-became-game"_s);
        command.start(QCoreApplication::applicationDirPath() + u"/trophalia-cli"_s,
                      QStringList{u"--app-folder"_s, appPath()} + arguments);
        ASSERT_TRUE(command.waitForStarted());
        // Nothing is said while wine loads the game.
        const QDeadlineTimer deadline(10000);
        // wine-fds appears as soon as the script starts; the wait for it lasts at most 10 seconds.
        while (!QFile::exists(appPath() + u"/wine-fds"_s) && !deadline.hasExpired())
            QThread::msleep(10);
        // Half way through the script's one-second load, stdout must still be empty and the script
        // not yet past its sleep.
        QThread::msleep(500);
        EXPECT_EQ(command.readAllStandardOutput(), QByteArray());
        EXPECT_FALSE(QFile::exists(appPath() + u"/wine-became-game"_s));
        // The script takes about two seconds in all, so 20 seconds leaves a wide margin.
        ASSERT_TRUE(command.waitForFinished(20000));
        EXPECT_EQ(command.exitCode(), 0) << command.readAllStandardError().toStdString();
        const QString out = QString::fromUtf8(command.readAllStandardOutput());
        if (json) {
            const QJsonObject object = QJsonDocument::fromJson(out.toUtf8()).object();
            EXPECT_GT(object[u"pid"_s].toInteger(), 0) << out.toStdString();
        } else {
            EXPECT_TRUE(out.startsWith(u"Portugal v Russia at Dragao: the game is running (process "_s)) << out.toStdString();
        }
        // Wine held standard input, output and error only (and bash its script, on 255).
        QStringList descriptors = QString::fromUtf8(readFile(u"wine-fds"_s)).split(u'\n', Qt::SkipEmptyParts);
        // bash keeps its script open on descriptor 255; that one does not come from the command.
        descriptors.removeAll(u"255"_s);
        // So the descriptor opened above, and any other the command held, did not reach wine.
        EXPECT_EQ(descriptors, (QStringList{u"0"_s, u"1"_s, u"2"_s}));
        // Removed so the next pass waits for a fresh list.
        QFile::remove(appPath() + u"/wine-fds"_s);
    }
    ::close(extra);
}

// Each case optionally changes the setup, then must exit with its code, give its reason on stderr
// and never start wine.
TEST_F(PlayCliTest, RefusalsSayWhy)
{
    const struct
    {
        QStringList arguments;
        std::function<void()> before;
        int code;
        QString said;
    } cases[] = {
        {{u"play"_s, u"a"_s, u"7"_s}, {}, 2, u"usage: play"_s},
        {{u"play"_s, u"semi"_s}, {}, 2, u"usage: play"_s},
        {{u"play"_s, u"a"_s, u"1"_s, u"--side"_s, u"left"_s}, {}, 2, u"usage: play"_s},
        {{u"play"_s, u"a"_s, u"1"_s, u"--away-kit"_s}, {}, 2, u"--away-kit needs a value"_s},
        {{u"fixtures"_s, u"a"_s, u"--dry-run"_s}, {}, 2, u"options of play"_s},
        {{u"play"_s, u"final"_s}, {}, 1, u"(Winner Semifinal 1 v Winner Semifinal 2): it cannot be played"_s},
        {{u"play"_s, u"a"_s, u"1"_s},
         [this] { environment[u"PATH"_s] = appPath() + u"/nothing"_s; }, 1, u"wine is not installed"_s},
        {{u"play"_s, u"a"_s, u"1"_s},
         [this] { QFile::remove(gameFolder + u"/Euro2004.exe"_s); }, 1, u"Euro2004.exe is not in its folder"_s},
        {{u"play"_s, u"a"_s, u"1"_s}, [this] { settings(u"set"_s, u"Options"_s, u"WCpath"_s, QString()); }, 1,
         u"no game folder is known"_s},
    };
    // Copied so a case that changes PATH does not leak into the next; file and settings changes
    // made by a case are not undone.
    const QMap<QString, QString> cleanEnvironment = environment;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        environment = cleanEnvironment;
        // Empty for the usage cases, which need no change to the setup.
        if (c.before)
            c.before();
        const CliRun run = cli(c.arguments);
        EXPECT_EQ(run.code, c.code);
        EXPECT_TRUE(run.err.contains(c.said)) << run.err.toStdString();
        // wine-args would exist if any case had reached the fake wine.
        EXPECT_FALSE(QFile::exists(appPath() + u"/wine-args"_s));
    }
}

} // namespace
} // namespace trophalia::test
