/*
 * Exercises the settings store on the INI file that the fixture's store points at. The tests cover
 * lookups that ignore letter case, defaults for missing keys, exact round trips of awkward values,
 * and batched changes written once. They also cover hand edits, mixed encodings, and a damaged
 * file being set aside on save. A helper program reads and writes the same file from another
 * process, to check that each read sees the file as it now is and that two writers at once lose
 * nothing.
 */
#include "support/isolatedtest.h"

#include "core/settings/settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

class SettingsStoreTest : public IsolatedTest
{
protected:
    // Returns the file's bytes decoded as UTF-8, or an empty string when the file cannot be
    // opened, as before the first save.
    QString fileText() const
    {
        QFile file(store().filePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The helper program sits beside the test binary and takes the store's file path first, then a
    // command and its arguments.
    static QString toolPath() { return QCoreApplication::applicationDirPath() + u"/settings_tool"_s; }
};

// The path is XDG_CONFIG_HOME followed by a fixed folder and file name.
TEST_F(SettingsStoreTest, LivesUnderXdgConfigHomeAsQuintaro)
{
    const QString expected = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/QUINTARO/QUINTARO.ini"_s;
    EXPECT_EQ(store().filePath(), expected);
}

// Each missing key gives back the caller's default, whatever the letter case of its section.
TEST_F(SettingsStoreTest, EmptyStoreGivesTheCallersDefault)
{
    SettingsStore s = store();
    EXPECT_EQ(s.get(u"Options"_s, u"Music"_s, u"Enabled"_s), u"Enabled"_s);
    EXPECT_EQ(s.get(u"OPTIONS"_s, u"RESOLUTION"_s, u"640x480x16"_s), u"640x480x16"_s);
    EXPECT_EQ(s.get(u"OPTIONS"_s, u"HALF"_s, u"2"_s), u"2"_s);
    EXPECT_FALSE(QFileInfo::exists(s.filePath())) << "reading must not create the file";
}

// After the third save the file must hold exactly one timedif line, in any letter case.
TEST_F(SettingsStoreTest, SectionsAndKeysIgnoreLetterCase)
{
    SettingsStore s = store();
    ASSERT_TRUE(s.save(u"Options"_s, u"timedif"_s, u"-3"_s));
    EXPECT_EQ(s.get(u"OPTIONS"_s, u"TimeDif"_s, u"0"_s), u"-3"_s);
    ASSERT_TRUE(s.save(u"OPTIONS"_s, u"SKIN"_s, u"blue"_s));
    EXPECT_EQ(s.get(u"Options"_s, u"skin"_s, u"ORIGINAL"_s), u"blue"_s);
    // Saving under another spelling replaces the one entry instead of adding a second.
    ASSERT_TRUE(s.save(u"options"_s, u"TIMEDIF"_s, u"2"_s));
    EXPECT_EQ(s.get(u"Options"_s, u"timedif"_s, u"0"_s), u"2"_s);
    EXPECT_EQ(fileText().count(u"timedif"_s, Qt::CaseInsensitive), 1);
}

// A saved empty string counts as present and is returned in place of the fallback; only a key that
// is absent gives the fallback.
TEST_F(SettingsStoreTest, StoredEmptyTextIsNotTheDefault)
{
    SettingsStore s = store();
    ASSERT_TRUE(s.save(u"Options"_s, u"WCpath"_s, QString()));
    EXPECT_EQ(s.get(u"Options"_s, u"WCpath"_s, u"fallback"_s), QString());
    EXPECT_EQ(s.get(u"Options"_s, u"Other"_s, u"fallback"_s), u"fallback"_s);
}

// The values include padding spaces, quotes, a backslash, a newline, the characters = ; #,
// non-ASCII letters and bracketed text that looks like a section header. A default-constructed
// store must read back the same file that the fixture's store wrote.
TEST_F(SettingsStoreTest, ValuesSurviveRestartsExactly)
{
    const QStringList values = {u"plain"_s, u"  padded  "_s, u"quote \" inside"_s, u"\"starts quoted"_s,
                                u"back\\slash"_s, u"two\nlines"_s, u"a=b;c#d"_s, u"C:\\Games\\Trophalia"_s,
                                u"Pérez Müller"_s, u"[not a section]"_s};
    for (int i = 0; i < values.size(); ++i)
        ASSERT_TRUE(store().save(u"Values"_s, u"k"_s + QString::number(i), values[i]));
    SettingsStore reopened; // a new program start reads the file afresh
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(reopened.get(u"Values"_s, u"k"_s + QString::number(i)), values[i]) << i;
}

// Section names with slashes are written as literal headers, each followed by its key, with LF
// line ends.
TEST_F(SettingsStoreTest, SlashSectionsStayReadableSections)
{
    SettingsStore s = store();
    ASSERT_TRUE(s.save(u"1/16"_s, u"Complete"_s, u"Yes"_s));
    ASSERT_TRUE(s.save(u"1/8"_s, u"Complete"_s, u"No"_s));
    EXPECT_EQ(s.get(u"1/16"_s, u"Complete"_s, u"?"_s), u"Yes"_s);
    EXPECT_EQ(s.get(u"1/8"_s, u"Complete"_s, u"?"_s), u"No"_s);
    const QString text = fileText();
    EXPECT_TRUE(text.contains(u"[1/16]\nComplete=Yes\n"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"[1/8]\nComplete=No\n"_s)) << text.toStdString();
}

// remove also ignores letter case, and it still succeeds when the key or the whole section is
// absent.
TEST_F(SettingsStoreTest, RemoveTakesOnlyTheKeyAndToleratesAbsence)
{
    SettingsStore s = store();
    ASSERT_TRUE(s.save(u"semi"_s, u"P1W"_s, u"Norland"_s));
    ASSERT_TRUE(s.save(u"semi"_s, u"P2W"_s, u"Ostmark"_s));
    EXPECT_TRUE(s.remove(u"SEMI"_s, u"p1w"_s));
    EXPECT_EQ(s.get(u"semi"_s, u"P1W"_s, u"gone"_s), u"gone"_s);
    EXPECT_EQ(s.get(u"semi"_s, u"P2W"_s), u"Ostmark"_s);
    EXPECT_TRUE(s.remove(u"semi"_s, u"P1W"_s));
    EXPECT_TRUE(s.remove(u"nosuch"_s, u"key"_s));
}

// In the first batch, one entry already holds its value and the other removes a key from a section
// that does not exist. Nothing changes, so the hand-written bytes stay as they were, CRLF and
// spaces around '=' included.
TEST_F(SettingsStoreTest, ABatchOfChangesIsOneWriteInOrder)
{
    // Written by hand: any rewrite by the store would show in the spacing and line ends.
    const QString path = store().filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[semi]\r\nP1W = Norland\r\n[1/8]\r\nP1 = Ostmark\r\n");
    file.close();
    const QString handWritten = fileText();

    SettingsStore s = store();
    ASSERT_TRUE(s.change({{u"semi"_s, u"P1W"_s, u"Norland"_s}, {u"fina"_s, u"P1"_s, std::nullopt}}));
    EXPECT_EQ(fileText(), handWritten) << "changes that change nothing write nothing";

    // This batch applies in order: the later of the two fina/P1 values wins, and removing P1
    // leaves [1/8] as an empty section. The single rewrite uses LF line ends and no spaces, and no
    // lock file remains afterwards.
    ASSERT_TRUE(s.change({{u"semi"_s, u"P1W"_s, u"Ostmark"_s},
                          {u"1/8"_s, u"P1"_s, std::nullopt},
                          {u"fina"_s, u"P1"_s, u"Norland"_s},
                          {u"fina"_s, u"P1"_s, u"Ostmark"_s}}));
    EXPECT_EQ(fileText(), u"[semi]\nP1W=Ostmark\n[1/8]\n\n[fina]\nP1=Ostmark\n"_s);
    EXPECT_FALSE(QFileInfo::exists(path + u".lock"_s));
}

// The file mixes a comment, a line with no '=', and two spellings of one section. Both spellings
// are read as the same section, values lose their surrounding spaces, and a save keeps the comment
// and the stray line.
TEST_F(SettingsStoreTest, HandEditedFileIsReadAndItsCommentsKept)
{
    const QString path = store().filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("; my notes\r\n[options]\r\n  Music = Disabled  \r\nstray line\r\n[OPTIONS]\r\nHALF=45\r\n");
    file.close();

    SettingsStore s = store();
    EXPECT_EQ(s.get(u"Options"_s, u"Music"_s, u"Enabled"_s), u"Disabled"_s);
    EXPECT_EQ(s.get(u"Options"_s, u"HALF"_s, u"2"_s), u"45"_s);
    ASSERT_TRUE(s.save(u"Options"_s, u"TimeDif"_s, u"1"_s));
    const QString text = fileText();
    EXPECT_TRUE(text.contains(u"; my notes"_s));
    EXPECT_TRUE(text.contains(u"stray line"_s));
    EXPECT_EQ(s.get(u"OPTIONS"_s, u"timedif"_s), u"1"_s);
}

// These bytes cannot be read as text, so the whole file is ignored, and even its Music line gives
// the default. Saving writes a fresh file and keeps the old one byte for byte under a name ending
// in "unreadable-"; exactly one such file must exist.
TEST_F(SettingsStoreTest, UnreadableFileGivesDefaultsAndIsKeptAsideOnSave)
{
    const QString path = store().filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray garbage = QByteArray("\x00\xff\xfe", 3) + "[Options]\nMusic=Disabled\n\x80\x81";
    file.write(garbage);
    file.close();

    SettingsStore s = store();
    EXPECT_EQ(s.get(u"Options"_s, u"Music"_s, u"Enabled"_s), u"Enabled"_s);
    ASSERT_TRUE(s.save(u"Options"_s, u"Music"_s, u"Enabled"_s));
    EXPECT_EQ(s.get(u"Options"_s, u"Music"_s, u"x"_s), u"Enabled"_s);

    const QStringList aside = QDir(QFileInfo(path).absolutePath()).entryList({u"QUINTARO.ini.unreadable-*"_s});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QFileInfo(path).absolutePath() + u'/' + aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), garbage);
}

// A line that is not valid UTF-8 is decoded on its own as Windows-1252, while the UTF-8 lines
// around it keep their meaning. After a save every line is written in UTF-8, and nothing is set
// aside because the file was readable.
TEST_F(SettingsStoreTest, ALineInLatin1IsReadAsWindows1252AndWrittenBackInUtf8)
{
    const QString path = store().filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A hand edit in Latin-1 (one line), beside lines in UTF-8.
    file.write("; caf\xc3\xa9 notes\n[Options]\nMusic=Disabled\nTimeDif=-3\n[semi]\nP1W=Espa\xf1""a\n"
               "Prize=100 \x80\n[fina]\nP1=M\xc3\xa9xico\n");
    file.close();

    SettingsStore s = store();
    EXPECT_EQ(s.get(u"Options"_s, u"Music"_s, u"Enabled"_s), u"Disabled"_s);
    EXPECT_EQ(s.get(u"Options"_s, u"TimeDif"_s, u"0"_s), u"-3"_s);
    EXPECT_EQ(s.get(u"semi"_s, u"P1W"_s), u"España"_s);
    EXPECT_EQ(s.get(u"semi"_s, u"Prize"_s), u"100 €"_s);
    EXPECT_EQ(s.get(u"fina"_s, u"P1"_s), u"México"_s);

    ASSERT_TRUE(s.save(u"Options"_s, u"Music"_s, u"Enabled"_s));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.isValidUtf8()) << bytes.toStdString();
    EXPECT_EQ(QString::fromUtf8(bytes), u"; café notes\n[Options]\nMusic=Enabled\nTimeDif=-3\n[semi]\nP1W=España\n"
                                        "Prize=100 €\n[fina]\nP1=México\n"_s);
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList({u"QUINTARO.ini.unreadable-*"_s}), QStringList())
        << "nothing is set aside";
}

TEST_F(SettingsStoreTest, SecondProgramSeesEachChangeAtItsNextRead)
{
    SettingsStore s = store();
    // Runs the helper on the same file, waits up to 20 seconds, requires exit code 0 and returns
    // what the helper printed.
    auto tool = [&](const QStringList &args) {
        QProcess p;
        p.start(toolPath(), QStringList{s.filePath()} + args);
        EXPECT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitCode(), 0);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    ASSERT_TRUE(s.save(u"Options"_s, u"Music"_s, u"Disabled"_s));
    EXPECT_EQ(tool({u"get"_s, u"OPTIONS"_s, u"music"_s, u"none"_s}), u"Disabled"_s);
    tool({u"set"_s, u"Options"_s, u"Music"_s, u"Enabled"_s});
    // This process must see the helper's write at its next get, without reopening the store.
    EXPECT_EQ(s.get(u"Options"_s, u"Music"_s), u"Enabled"_s);
    ASSERT_TRUE(s.save(u"Options"_s, u"Music"_s, u"Disabled"_s));
    EXPECT_EQ(tool({u"get"_s, u"Options"_s, u"Music"_s, u"none"_s}), u"Disabled"_s);
}

// Both helpers start before either is awaited, so their writes overlap. Each one writes count
// numbered keys and "last". Every key must survive, "last" must name one of the writers, and the
// file must hold a single last= line.
TEST_F(SettingsStoreTest, TwoProgramsWritingAtOnceLoseNothing)
{
    SettingsStore s = store();
    const int count = 60;
    QProcess a;
    QProcess b;
    a.start(toolPath(), {s.filePath(), u"race"_s, u"a"_s, QString::number(count)});
    b.start(toolPath(), {s.filePath(), u"race"_s, u"b"_s, QString::number(count)});
    ASSERT_TRUE(a.waitForFinished(60000));
    ASSERT_TRUE(b.waitForFinished(60000));
    EXPECT_EQ(a.exitCode(), 0);
    EXPECT_EQ(b.exitCode(), 0);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(s.get(u"Race"_s, u"a"_s + QString::number(i)), QString::number(i));
        EXPECT_EQ(s.get(u"Race"_s, u"b"_s + QString::number(i)), QString::number(i));
    }
    const QString last = s.get(u"Race"_s, u"last"_s);
    EXPECT_TRUE(last == u"a"_s || last == u"b"_s) << last.toStdString();
    EXPECT_EQ(fileText().count(u"\nlast="_s), 1);
}

} // namespace
} // namespace trophalia::test
