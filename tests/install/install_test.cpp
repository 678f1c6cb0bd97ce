// The installed program: each test installs the build into a temporary DESTDIR (prefix /usr, as
// the Debian package does) and looks at it as a desktop and a new user do.
#include "support/isolatedtest.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

struct Finished
{
    int code = -1;
    QString out;
    QString err;
};

const QString kAppId = QStringLiteral(TROPHALIA_APP_ID);
const QStringList kCommands = {u"trophalia"_s, u"trophalia-cli"_s, u"trophalia-movie"_s};

class InstallTest : public IsolatedTest
{
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        QProcess install;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"DESTDIR"_s, root());
        install.setProcessEnvironment(env);
        install.start(QStringLiteral(TROPHALIA_CMAKE),
                      {u"--install"_s, QStringLiteral(TROPHALIA_BUILD_DIR), u"--prefix"_s, u"/usr"_s});
        ASSERT_TRUE(install.waitForFinished(120000));
        ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
        installedFiles_ = snapshot(root());
        ASSERT_TRUE(QDir().mkpath(home()));
        QDir().mkpath(runtime());
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString root() const { return appPath() + u"/root"_s; }
    QString prefix() const { return root() + u"/usr"_s; }
    QString home() const { return appPath() + u"/home"_s; }
    QString dataHome() const { return appPath() + u"/data"_s; }
    QString runtime() const { return appPath() + u"/runtime"_s; }
    QString desktopFile() const { return prefix() + u"/share/applications/"_s + kAppId + u".desktop"_s; }
    QString metainfoFile() const { return prefix() + u"/share/metainfo/"_s + kAppId + u".metainfo.xml"_s; }

    // A new user's session: an empty home, the installed commands first on the PATH, no display
    // but the offscreen one, no Wine prefix.
    QProcessEnvironment session(const std::optional<QString> &xdgDataHome) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"HOME"_s, home());
        if (xdgDataHome)
            env.insert(u"XDG_DATA_HOME"_s, *xdgDataHome);
        else
            env.remove(u"XDG_DATA_HOME"_s);
        env.insert(u"XDG_RUNTIME_DIR"_s, runtime());
        env.insert(u"PATH"_s, prefix() + u"/bin:"_s + env.value(u"PATH"_s));
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"WINEPREFIX"_s, appPath() + u"/no-wine"_s);
        return env;
    }

    static Finished run(const QString &program, const QStringList &arguments, const QProcessEnvironment &env)
    {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        if (!process.waitForFinished(60000))
            return {};
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

    QString installed(const QString &command) const { return prefix() + u"/bin/"_s + command; }

    // The command line of the desktop entry, its program resolved as a desktop does: through the
    // PATH, here the installed bin folder.
    QStringList desktopCommand() const
    {
        QFile file(desktopFile());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        QStringList command;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.startsWith("Exec="))
                command = QProcess::splitCommand(QString::fromUtf8(line.mid(5)));
        }
        command.removeIf([](const QString &word) { return word.startsWith(u'%'); });
        if (command.isEmpty())
            return {};
        command[0] = command[0].startsWith(u'/') ? root() + command[0]
                                                : QStandardPaths::findExecutable(command[0], {prefix() + u"/bin"_s});
        return command;
    }

    // Every entry below `folder` with a digest of its bytes.
    static QMap<QString, QByteArray> snapshot(const QString &folder)
    {
        QMap<QString, QByteArray> entries;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QByteArray digest = "<folder>";
            if (!it.fileInfo().isDir()) {
                QFile file(path);
                QCryptographicHash hash(QCryptographicHash::Sha256);
                digest = file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : "<unreadable>";
            }
            entries.insert(QDir(folder).relativeFilePath(path), digest);
        }
        return entries;
    }

    // The installed files, exactly as the install left them.
    void expectInstalledFilesUntouched() const
    {
        const QMap<QString, QByteArray> now = snapshot(root());
        for (auto it = now.begin(); it != now.end(); ++it) {
            EXPECT_EQ(it.value(), installedFiles_.value(it.key(), "<new>")) << it.key().toStdString();
        }
        for (auto it = installedFiles_.begin(); it != installedFiles_.end(); ++it) {
            EXPECT_TRUE(now.contains(it.key())) << "removed: " << it.key().toStdString();
        }
    }

    // Starts the program from the desktop entry and waits until its main menu has started on a
    // content folder (it records the folder in the settings); then ends it. The folder, or empty.
    QString startFromDesktopEntry(const QProcessEnvironment &env) const
    {
        const QStringList command = desktopCommand();
        EXPECT_FALSE(command.value(0).isEmpty()) << "the desktop entry's command is not installed";
        if (command.value(0).isEmpty())
            return {};
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(command[0], command.mid(1));
        EXPECT_TRUE(program.waitForStarted(10000));
        QDeadlineTimer deadline(30000);
        QString folder;
        while (!deadline.hasExpired() && program.state() == QProcess::Running) {
            folder = store().get(u"Options"_s, u"Appath"_s);
            if (!folder.isEmpty())
                break;
            QThread::msleep(50);
        }
        EXPECT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
        program.terminate();
        program.waitForFinished(10000);
        return folder;
    }

    QMap<QString, QByteArray> installedFiles_;
};

TEST_F(InstallTest, DesktopEntryAndMetadataValidateAndPointAtTheInstalledProgram)
{
    const QString desktopValidate = QStandardPaths::findExecutable(u"desktop-file-validate"_s);
    const QString appstream = QStandardPaths::findExecutable(u"appstreamcli"_s);
    ASSERT_FALSE(desktopValidate.isEmpty()) << "desktop-file-utils is not installed (scripts/install-deps.sh)";
    ASSERT_FALSE(appstream.isEmpty()) << "appstream is not installed (scripts/install-deps.sh)";
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    const Finished desktop = run(desktopValidate, {desktopFile()}, env);
    EXPECT_EQ(desktop.code, 0) << desktop.out.toStdString() << desktop.err.toStdString();
    const Finished metainfo = run(appstream, {u"validate"_s, u"--no-net"_s, u"--no-color"_s, metainfoFile()}, env);
    EXPECT_EQ(metainfo.code, 0) << metainfo.out.toStdString() << metainfo.err.toStdString();

    EXPECT_EQ(desktopCommand().value(0), installed(u"trophalia"_s));

    // The metadata names the desktop entry, this version and a picture of the program.
    QFile file(metainfoFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString launchable, release, screenshot;
    QStringList binaries;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"release" && release.isEmpty())
            release = xml.attributes().value(u"version"_s).toString();
        else if (xml.name() == u"launchable")
            launchable = xml.readElementText();
        else if (xml.name() == u"image")
            screenshot = xml.readElementText();
        else if (xml.name() == u"binary")
            binaries << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(launchable, QFileInfo(desktopFile()).fileName());
    EXPECT_EQ(release, QStringLiteral(TROPHALIA_VERSION));
    EXPECT_TRUE(screenshot.startsWith(u"https://"_s) && screenshot.endsWith(u".png"_s)) << screenshot.toStdString();
    EXPECT_EQ(binaries, kCommands);
}

TEST_F(InstallTest, EveryCommandHasItsManualPageAndTheIconComesInEverySize)
{
    for (const QString &command : kCommands) {
        EXPECT_TRUE(QFileInfo(installed(command)).isExecutable()) << command.toStdString();
        QFile page(prefix() + u"/share/man/man1/"_s + command + u".1"_s);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
        const QByteArray text = page.readAll();
        EXPECT_TRUE(text.contains(".TH " + command.toUpper().toUtf8() + ' ')) << command.toStdString();
        EXPECT_TRUE(text.contains(".SH OPTIONS")) << command.toStdString();
        if (command == u"trophalia"_s) {
            // FILES names the sample content where this build installs it, whatever the prefix.
            const QByteArray files = text.mid(text.indexOf(".SH FILES"));
            EXPECT_TRUE(files.contains(QByteArrayLiteral(TROPHALIA_CONFIGURED_CONTENT))) << files.left(600).constData();
            EXPECT_FALSE(text.contains("@TROPHALIA")) << "a name left unconfigured";
        }
        if (command == u"trophalia-cli"_s) {
            // Each command of the list is a paragraph of its own, its words as the tag.
            const QList<QByteArray> lines = text.split('\n');
            for (const QByteArray &entry : {QByteArray("player \\fB\\-\\-name\\fR NAME"), QByteArray("scorers"),
                                           QByteArray("day DD/MM"), QByteArray("ball"), QByteArray("sites")}) {
                const qsizetype at = lines.indexOf(entry);
                ASSERT_GT(at, 0) << entry.constData() << " is no paragraph's tag";
                EXPECT_EQ(lines[at - 1], ".TP") << entry.constData();
            }
        }
    }

    const QString icons = prefix() + u"/share/icons/hicolor/"_s;
    EXPECT_TRUE(QFileInfo::exists(icons + u"scalable/apps/"_s + kAppId + u".svg"_s));
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString name = u"%1x%1/apps/"_s.arg(size) + kAppId + u".png"_s;
        const QImage picture(icons + name);
        EXPECT_EQ(picture.size(), QSize(size, size)) << name.toStdString();
        // Drawn, not blank: the middle shows the cup, the corners stay clear.
        EXPECT_GT(qAlpha(picture.pixel(size / 2, size / 2)), 200) << name.toStdString();
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << name.toStdString();
    }
}

// The first start of an installed program, by either front end, makes the user's own copy of the
// sample content; the results typed with trophalia-cli land in it, and the desktop program runs
// on it.
struct FirstStart
{
    const char *name;
    bool dataHomeSet; // XDG_DATA_HOME set, or the default below HOME
    bool cliFirst;
};

void PrintTo(const FirstStart &start, std::ostream *os)
{
    *os << start.name;
}

class FirstStartTest : public InstallTest, public ::testing::WithParamInterface<FirstStart>
{
};

TEST_P(FirstStartTest, MakesTheUsersCopyWhereResultsLandAndLeavesTheInstalledFilesAlone)
{
    const FirstStart &c = GetParam();
    const QProcessEnvironment env = session(c.dataHomeSet ? std::optional(dataHome()) : std::nullopt);
    const QString user = c.dataHomeSet ? dataHome() + u"/trophalia"_s : home() + u"/.local/share/trophalia"_s;
    const auto score = [&] {
        const Finished typed = run(installed(u"trophalia-cli"_s), {u"score"_s, u"a"_s, u"1"_s, u"2"_s, u"1"_s}, env);
        EXPECT_EQ(typed.code, 0) << typed.err.toStdString();
    };

    if (c.cliFirst)
        score();
    EXPECT_EQ(startFromDesktopEntry(env), user);
    if (!c.cliFirst)
        score();

    // The copy is whole; only the results files (and the lock that keeps two writers of them
    // apart) are the user's own now.
    const QString installedContent = prefix() + u"/share/trophalia/content"_s;
    QMap<QString, QByteArray> copied = snapshot(user);
    QMap<QString, QByteArray> sample = snapshot(installedContent);
    ASSERT_GT(sample.size(), 100);
    for (auto *tree : {&copied, &sample})
        tree->removeIf([](QMap<QString, QByteArray>::iterator entry) {
            return entry.key().endsWith(u".res"_s) || entry.key().endsWith(u"/.results.lock"_s);
        });
    EXPECT_EQ(copied, sample);
    QFile results(user + u"/data/groupa.res"_s);
    ASSERT_TRUE(results.open(QIODevice::ReadOnly));
    EXPECT_TRUE(results.readAll().startsWith("\"2\",\"1\"\r\n"));

    expectInstalledFilesUntouched();
    EXPECT_FALSE(QFileInfo::exists(c.dataHomeSet ? home() + u"/.local/share/trophalia"_s : dataHome()))
        << "only the one data folder is used";
}

INSTANTIATE_TEST_SUITE_P(Install, FirstStartTest,
                         ::testing::Values(FirstStart{"DesktopFirstInXdgDataHome", true, false},
                                           FirstStart{"CliFirstInHomeLocalShare", false, true}),
                         [](const ::testing::TestParamInfo<FirstStart> &start) { return std::string(start.param.name); });

TEST_F(InstallTest, AFirstStartThatCannotCopyTheContentSaysWhyAndMakesNothing)
{
    // A file stands where the user's data folder should be.
    const QString blocker = writeFile(u"blocker"_s, "mine");
    const QProcessEnvironment env = session(blocker);

    const Finished cli = run(installed(u"trophalia-cli"_s), {u"status"_s}, env);
    EXPECT_EQ(cli.code, 1);
    EXPECT_TRUE(cli.err.contains(u"cannot make your own copy of the sample content in "_s + blocker)) << cli.err.toStdString();
    EXPECT_TRUE(cli.out.isEmpty()) << cli.out.toStdString();

    // The desktop program says the same on its error output (and in a message box, which is
    // closed here by ending the program).
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(installed(u"trophalia"_s));
    const QString said = u"trophalia: cannot make your own copy of the sample content in "_s + blocker;
    QString err;
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && !err.contains(said) && program.state() != QProcess::NotRunning) {
        program.waitForReadyRead(100);
        err += QString::fromUtf8(program.readAllStandardError());
    }
    program.kill();
    program.waitForFinished(10000);
    EXPECT_TRUE(err.contains(said)) << err.toStdString();
    EXPECT_TRUE(store().get(u"Options"_s, u"Appath"_s).isEmpty()) << "the main menu never started";

    EXPECT_EQ(readFile(u"blocker"_s), "mine");
    EXPECT_FALSE(QFileInfo::exists(home() + u"/.local"_s));
    expectInstalledFilesUntouched();
}

TEST_F(InstallTest, EveryCommandAnswersVersionAndHelpWithoutADisplay)
{
    QProcessEnvironment env = session(dataHome());
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    const struct {
        QString command;
        QString version;
        QStringList helpMentions;
    } cases[] = {
        {u"trophalia"_s, u"Trophalia "_s, {u"--app-folder"_s, u"~/.local/share/trophalia"_s}},
        {u"trophalia-cli"_s, u"trophalia-cli "_s, {u"--app-folder"_s, u"~/.local/share/trophalia"_s, u"score"_s}},
        {u"trophalia-movie"_s, u"trophalia-movie "_s, {u"info"_s, u"frame"_s, u"sound"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        const Finished version = run(installed(c.command), {u"--version"_s}, env);
        EXPECT_EQ(version.code, 0) << version.err.toStdString();
        EXPECT_EQ(version.out, c.version + QStringLiteral(TROPHALIA_VERSION) + u'\n');
        const Finished help = run(installed(c.command), {u"--help"_s}, env);
        EXPECT_EQ(help.code, 0) << help.err.toStdString();
        EXPECT_TRUE(help.out.startsWith(u"Usage: "_s)) << help.out.toStdString();
        for (const QString &mention : c.helpMentions)
            EXPECT_TRUE(help.out.contains(mention)) << mention.toStdString();
    }
    // The program's help offers --help-all too, Qt's own options included.
    const Finished helpAll = run(installed(u"trophalia"_s), {u"--help-all"_s}, env);
    EXPECT_EQ(helpAll.code, 0) << helpAll.err.toStdString();
    EXPECT_TRUE(helpAll.out.contains(u"--app-folder"_s)) << helpAll.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dataHome())) << "asking for help makes no copy";
    expectInstalledFilesUntouched();
}

TEST_F(InstallTest, TheWebBrowsersEngineModuleIsWhereTheInstalledProgramLooksForIt)
{
    // The program loads it from this folder, relative to itself, when the web browser first opens.
    const QString module = prefix() + u"/bin/"_s + QStringLiteral(TROPHALIA_MODULES_FROM_BIN) + u'/'
        + QStringLiteral(TROPHALIA_WEBENGINE_MODULE);
    EXPECT_TRUE(QFileInfo(module).isFile()) << module.toStdString();
    EXPECT_TRUE(QDir::cleanPath(module).startsWith(prefix() + u"/lib"_s)) << module.toStdString();
}

TEST_F(InstallTest, TheInstalledProgramPlaysItsSongsThroughItsAudioModule)
{
    // The sample content's songs open the audio output at the first start; the program loads the
    // module for it from its library folder (on a machine without a sound card the songs play
    // unheard).
    const QString module = QDir::cleanPath(prefix() + u"/bin/"_s + QStringLiteral(TROPHALIA_MODULES_FROM_BIN) + u'/'
                                           + QStringLiteral(TROPHALIA_AUDIO_MODULE));
    EXPECT_TRUE(module.startsWith(prefix() + u"/lib"_s)) << module.toStdString();
    QProcess program;
    program.setProcessEnvironment(session(dataHome()));
    program.start(installed(u"trophalia"_s));
    ASSERT_TRUE(program.waitForStarted(10000));
    QByteArray maps;
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && program.state() == QProcess::Running && !maps.contains("trophalia_audio")) {
        QThread::msleep(50);
        QFile file(u"/proc/"_s + QString::number(program.processId()) + u"/maps"_s);
        if (file.open(QIODevice::ReadOnly))
            maps = file.readAll();
    }
    EXPECT_TRUE(maps.contains(module.toUtf8())) << "the module was not loaded from " << module.toStdString();
    EXPECT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    program.terminate();
    program.waitForFinished(10000);
    expectInstalledFilesUntouched();
}

} // namespace
} // namespace trophalia::test
