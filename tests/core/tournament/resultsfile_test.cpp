/*
 * Checks the .res format that ResultsFile reads and writes: each value quoted, commas between
 * values, and CR LF after each line. Also covers cleared lines of "-", lenient reading of
 * hand-edited or short files, counting of entered values, failed writes, and that a killed writer
 * leaves one complete set of contents rather than a truncated file.
 */
#include "support/isolatedtest.h"

#include "core/tournament/resultsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

class ResultsFileTest : public IsolatedTest
{
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // ResultsFile writes into the data folder, so it is created for every test.
        QDir(appPath()).mkpath(u"data"_s);
    }
};

TEST_F(ResultsFileTest, WritesEveryValueQuotedWithCrLf)
{
    // A null value is written as an empty quoted field, not as "-".
    ASSERT_TRUE(ResultsFile::write(appFolder(), u"semi.res", {{u"2"_s, u"1"_s}, {u"-"_s, QString()}}));
    EXPECT_EQ(readFile(u"data/semi.res"_s), QByteArray("\"2\",\"1\"\r\n\"-\",\"\"\r\n"));

    // Clearing writes the given number of lines, each with both sides "-".
    ASSERT_TRUE(ResultsFile::clear(appFolder(), u"fina.res", 1));
    EXPECT_EQ(readFile(u"data/fina.res"_s), QByteArray("\"-\",\"-\"\r\n"));
}

TEST_F(ResultsFileTest, ValuesReadBackAsTheyWereWritten)
{
    // An emptied box reads back empty; accents survive in Windows-1252; a quote or a line break,
    // which the format cannot hold, is left out rather than shifting the fields after it.
    const std::vector<ScoreLine> written = {{QString(), u"é"_s}, {u"1\",2"_s, u"3\r\n"_s}, {u"-"_s, u"9"_s}};
    ASSERT_TRUE(ResultsFile::write(appFolder(), u"4tos.res", written));
    const std::vector<ScoreLine> read = ResultsFile::read(appFolder(), u"4tos.res", 3);
    EXPECT_EQ(read[0], (ScoreLine{QString(), u"é"_s}));
    // The quote and the CR LF are dropped, so "1\",2" reads back as "1,2" and stays one field.
    EXPECT_EQ(read[1], (ScoreLine{u"1,2"_s, u"3"_s}));
    EXPECT_EQ(read[2], (ScoreLine{u"-"_s, u"9"_s}));
}

TEST_F(ResultsFileTest, HandEditedMissingAndShortFilesRead)
{
    // Unquoted values and spaces around the quotes are accepted. The file holds only two of the
    // group's lines.
    writeFile(u"data/groupa.res"_s, "2,1\r\n\"0\" , \"0\"\r\n");
    const GroupScores scores = ResultsFile::readGroup(appFolder(), u"a");
    EXPECT_EQ(scores[0], u"2"_s);
    EXPECT_EQ(scores[1], u"1"_s);
    // Index 3 is the second line's away value.
    EXPECT_EQ(scores[3], u"0"_s);
    EXPECT_EQ(scores[4], u"-"_s) << "a short file reads as not entered";
    EXPECT_EQ(scores[11], u"-"_s);
    ASSERT_TRUE(ResultsFile::writeGroup(appFolder(), u"a", scores));
    EXPECT_TRUE(readFile(u"data/groupa.res"_s).startsWith("\"2\",\"1\"\r\n\"0\",\"0\"\r\n"));

    for (const ScoreText &value : ResultsFile::readGroup(appFolder(), u"b"))
        EXPECT_EQ(value, u"-"_s);
    // A missing file gives no count.
    EXPECT_FALSE(ResultsFile::countEntered(appFolder(), u"groupb.res"));
}

TEST_F(ResultsFileTest, CountReadsToTheEndWhileReadersTakeTheirLines)
{
    QByteArray seven;
    for (int line = 0; line < 6; ++line)
        seven += "\"1\",\"-\"\r\n";
    seven += "\"5\",\"\"\r\n";
    writeFile(u"data/groupa.res"_s, seven);
    // Each of the first six lines adds its "1". The seventh line adds "5" and the empty value,
    // which counts as entered: 6 + 2 = 8.
    EXPECT_EQ(ResultsFile::countEntered(appFolder(), u"groupa.res"), 8) << "six values, then two on the seventh line";
    // Index 10 is the sixth line's home value. The seventh line lies past the group's twelve
    // values.
    EXPECT_EQ(ResultsFile::readGroup(appFolder(), u"a")[10], u"1"_s);
    // A "-" is not counted but an empty value or a letter is, and a last line without CR LF is
    // still read: one value per line gives 2.
    EXPECT_EQ(ResultsFile::countEntered(QByteArrayView("\"-\",\"\"\r\n\"a\",\"-\"")), 2);
}

TEST_F(ResultsFileTest, AFailedWriteReportsIt)
{
    QDir(appPath() + u"/data"_s).removeRecursively();
    // Without the data folder, clear reports failure and does not create the folder.
    EXPECT_FALSE(ResultsFile::clear(appFolder(), u"semi.res", 2)) << "the data folder is not created";
    EXPECT_FALSE(QFileInfo::exists(appPath() + u"/data"_s));
}

TEST_F(ResultsFileTest, AKilledWriterNeverLeavesATruncatedFile)
{
    const QString writer = QCoreApplication::applicationDirPath() + u"/results_writer"_s;
    // Values of 4096 characters make each write long enough that a kill can land partway through
    // it.
    const std::vector<std::vector<ScoreLine>> contents = {
        {{u"1"_s, u"0"_s}, {QString(4096, u'7'), u"2"_s}},
        {{u"3"_s, u"3"_s}, {u"4"_s, QString(4096, u'7')}},
    };
    for (int round = 0; round < 8; ++round) {
        QProcess process;
        process.start(writer, {appPath()});
        ASSERT_TRUE(process.waitForStarted());
        // bounded(80) yields 0 to 79, so each kill comes 20 to 99 ms after the start.
        QThread::msleep(20 + QRandomGenerator::global()->bounded(80));
        process.kill();
        process.waitForFinished();
        // CrashExit confirms that the kill hit a running writer, not one that had already stopped.
        ASSERT_EQ(process.exitStatus(), QProcess::CrashExit) << "the writer stopped on its own";
        const QByteArray bytes = readFile(u"data/semi.res"_s);
        if (bytes.isEmpty() && !QFileInfo::exists(appPath() + u"/data/semi.res"_s))
            continue; // killed before its first write
        EXPECT_TRUE(bytes == ResultsFile::format(contents[0]) || bytes == ResultsFile::format(contents[1]))
            << "round " << round << ": " << bytes.size() << " bytes";
    }
}

} // namespace
} // namespace trophalia::test
