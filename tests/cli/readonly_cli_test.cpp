// trophalia-cli's read commands leave everything as it was: they show the screens as they stand
// after opening without writing what opening writes, and make no temporary copy to do it.
#include "support/clirun.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Group A (Germany, Tunisia, Argentina, Australia) and group B (Brazil, Japan, Mexico, Greece) of
// the shipped content, every result entered.
const QByteArray kGroupA = "\"2\",\"0\"\r\n\"3\",\"0\"\r\n\"1\",\"1\"\r\n\"0\",\"1\"\r\n\"0\",\"0\"\r\n\"0\",\"2\"\r\n";
const QByteArray kGroupB = "\"2\",\"0\"\r\n\"0\",\"1\"\r\n\"1\",\"0\"\r\n\"2\",\"0\"\r\n\"0\",\"1\"\r\n\"0\",\"0\"\r\n";

class ReadOnlyCliTest : public CliProgramTest
{
protected:
    void SetUp() override
    {
        CliProgramTest::SetUp();
        ASSERT_TRUE(copyFolder(QStringLiteral(TROPHALIA_SOURCE_DIR) + u"/content"_s, QString()));
        ASSERT_TRUE(tmp_.isValid());
        // Every temporary file the program makes goes here.
        environment[u"TMPDIR"_s] = tmp_.path();
        environment[u"TZ"_s] = u"Etc/UTC"_s;
    }

    // Every file and folder below `root` with its bytes ("<folder>" for a folder).
    static QMap<QString, QByteArray> tree(const QString &root)
    {
        QMap<QString, QByteArray> entries;
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            QByteArray bytes = "<folder>";
            if (!it.fileInfo().isDir())
                bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
            entries.insert(QDir(root).relativeFilePath(path), bytes);
        }
        return entries;
    }

    // The content folder and the settings folder, every byte of them.
    QMap<QString, QByteArray> everything() const
    {
        QMap<QString, QByteArray> all;
        const auto content = tree(appPath());
        for (auto it = content.begin(); it != content.end(); ++it)
            all.insert(u"content/"_s + it.key(), it.value());
        const auto settings = tree(QFileInfo(store().filePath()).absolutePath());
        for (auto it = settings.begin(); it != settings.end(); ++it)
            all.insert(u"settings/"_s + it.key(), it.value());
        return all;
    }

    QTemporaryDir tmp_;
};

TEST_F(ReadOnlyCliTest, ReadCommandsWriteNothingAndCopyNothing)
{
    struct Tournament
    {
        const char *state;
        QByteArray groupA;
        QMap<QString, QString> keys;
    };
    const Tournament tournaments[] = {
        // One group value taken back: opening the group stage screen would close the semifinals,
        // delete the stored winners and clear the knockout results.
        {"a group stage no longer complete, with knockout results",
         QByteArray(kGroupA).replace(0, 3, "\"-\""),
         {{u"1/16/Complete"_s, u"Yes"_s}, {u"1/8/Complete"_s, u"Yes"_s}, {u"semi/Complete"_s, u"Yes"_s},
          {u"semi/P1W"_s, u"Argentina"_s}, {u"semi/P2W"_s, u"Brazil"_s}, {u"1/8/P1"_s, u"Mexico"_s}}},
        // Every value entered and no key yet: opening would lock the group stage and open the
        // semifinals.
        {"a complete group stage never opened", kGroupA, {}},
    };
    // Each command with its exit status on the shipped content: 1 where it refuses.
    const struct
    {
        QStringList arguments;
        int code;
    } commands[] = {
        {{u"table"_s, u"a"_s}, 0},
        {{u"table"_s, u"b"_s, u"--json"_s}, 0},
        {{u"placings"_s}, 0},
        {{u"placings"_s, u"--json"_s}, 0},
        {{u"fixtures"_s, u"a"_s}, 0},
        {{u"fixtures"_s, u"b"_s, u"--json"_s}, 0},
        {{u"fixtures"_s, u"semi"_s}, 0},
        {{u"fixtures"_s, u"final"_s, u"--json"_s}, 0},
        {{u"fixtures"_s, u"quarter"_s}, 1}, // no third group
        {{u"status"_s}, 0},
        {{u"status"_s, u"--json"_s}, 0},
        {{u"settings"_s, u"get"_s, u"1/8"_s, u"Complete"_s}, 0},
        {{u"scenarios"_s, u"a"_s}, 0},
        {{u"scenarios"_s, u"b"_s, u"--json"_s}, 0},
        {{u"report"_s, u"a"_s, u"1"_s}, 0},
        {{u"report"_s, u"semi"_s, u"1"_s, u"--json"_s}, 0},
        {{u"report"_s, u"final"_s}, 1},
        {{u"stadiums"_s}, 0},
        {{u"stadium"_s, u"Frankfurt"_s, u"--json"_s}, 0},
        {{u"players"_s}, 0},
        {{u"players"_s, u"--team"_s, u"Argentina"_s, u"--json"_s}, 0},
        {{u"player"_s, u"--name"_s, u"Franco Bonfiglio"_s}, 0},
        {{u"scorers"_s}, 0},
        {{u"day"_s, u"12/06"_s}, 0},
        {{u"day"_s, u"30/06"_s, u"--json"_s}, 0},
        {{u"today"_s, u"--now"_s, u"2026-06-13 10:00"_s}, 0},
        {{u"zones"_s}, 0},
        {{u"timedif"_s, u"--zone"_s, u"Europe/Berlin"_s, u"--now"_s, u"2026-06-13 10:00"_s}, 0},
        {{u"ics"_s, u"--year"_s, u"2026"_s}, 0},
        {{u"ics"_s, u"-o"_s, u"-"_s}, 0},
        {{u"team"_s}, 0},
        {{u"team"_s, u"Argentina"_s, u"--json"_s}, 0},
        {{u"referees"_s}, 0},
        {{u"referees"_s, u"Anders Lindqvist"_s}, 0},
        {{u"history"_s}, 0},
        {{u"history"_s, u"Campeones"_s}, 0},
        {{u"ball"_s}, 0},
        {{u"helptext"_s}, 0},
        {{u"helptext"_s, u"credits"_s}, 0},
        {{u"sites"_s, u"--json"_s}, 0},
        {{u"--version"_s}, 0},
        {{u"table"_s, u"--help"_s}, 0},
    };

    for (const Tournament &tournament : tournaments) {
        SCOPED_TRACE(tournament.state);
        writeFile(u"data/groupa.res"_s, tournament.groupA);
        writeFile(u"data/groupb.res"_s, kGroupB);
        writeFile(u"data/semi.res"_s, "\"2\",\"1\"\r\n\"0\",\"3\"\r\n");
        writeFile(u"data/fina.res"_s, "\"1\",\"0\"\r\n");
        QFile::remove(store().filePath());
        SettingsStore settings = store();
        settings.save(u"Options"_s, u"TimeDif"_s, u"2"_s);
        for (auto key = tournament.keys.begin(); key != tournament.keys.end(); ++key)
            settings.save(key.key().section(u'/', 0, -2), key.key().section(u'/', -1), key.value());
        const auto before = everything();
        // A temporary folder made and removed again leaves no trace but this.
        QFileSystemWatcher watcher({tmp_.path()});
        bool tmpTouched = false;
        QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, [&] { tmpTouched = true; });

        for (const auto &command : commands) {
            const CliRun run = cli(command.arguments);
            EXPECT_EQ(run.code, command.code) << command.arguments.join(u' ').toStdString() << ": "
                                              << run.err.toStdString();
            EXPECT_FALSE(run.out.isEmpty() && run.err.isEmpty()) << command.arguments.join(u' ').toStdString();
        }
        EXPECT_EQ(everything(), before) << "a read command wrote to the content folder or the settings";
        QCoreApplication::processEvents();
        EXPECT_FALSE(tmpTouched) << "a read command made a temporary file";
        EXPECT_EQ(tree(tmp_.path()), (QMap<QString, QByteArray>{})) << "a read command left a temporary file";
    }
}

TEST_F(ReadOnlyCliTest, ReadCommandsShowTheScreensAsOpeningLeavesThem)
{
    // The stored winners of a semifinal are stale while the group stage is incomplete: the
    // screens' openings drop them, and so does what the commands show.
    writeFile(u"data/groupa.res"_s, QByteArray(kGroupA).replace(0, 3, "\"-\""));
    writeFile(u"data/groupb.res"_s, kGroupB);
    writeFile(u"data/semi.res"_s, "\"2\",\"1\"\r\n\"0\",\"3\"\r\n");
    SettingsStore settings = store();
    settings.save(u"1/8"_s, u"Complete"_s, u"Yes"_s);
    settings.save(u"semi"_s, u"P1W"_s, u"Argentina"_s);

    const QJsonObject final = json({u"fixtures"_s, u"final"_s});
    EXPECT_EQ(final[u"matches"][0][u"home"].toString(), u"Winner Semifinal 1"_s);
    const QJsonObject semis = json({u"fixtures"_s, u"semi"_s});
    EXPECT_EQ(semis[u"matches"][0][u"homeScore"].toString(), u"-"_s) << "the semifinals screen wipes its stage";
    // status shows the keys as they are stored.
    EXPECT_EQ(json({u"status"_s})[u"keys"][u"semi/P1W"].toString(), u"Argentina"_s);
    EXPECT_EQ(readFile(u"data/semi.res"_s), QByteArray("\"2\",\"1\"\r\n\"0\",\"3\"\r\n"));
}

} // namespace
} // namespace trophalia::test
