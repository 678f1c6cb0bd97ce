// trophalia-cli on content where a FIFO or a link to /dev/zero takes a file's place: the command
// answers as for a missing file, at once, and opens neither.
#include "support/clirun.h"
#include "support/fifowatch.h"

#include <QFile>

#include <optional>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Each test starts from a fresh copy of the shipped data, results and help folders, so a case may
// replace one of their files.
class ContentFileCliTest : public CliProgramTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first, and the folder copies below rely on what it prepares.
        CliProgramTest::SetUp();
        const QString content = QStringLiteral(TROPHALIA_SOURCE_DIR) + u"/content"_s;
        for (const QString &folder : {u"data"_s, u"results"_s, u"help"_s})
            ASSERT_TRUE(copyFolder(content + u'/' + folder, folder));
    }

    // A hang or an endless read is cut short and fails the test, not the machine.
    CliRun limitedCli(const QStringList &arguments) const
    {
        // qint64(2) << 30 is 2147483648, a cap that a read from /dev/zero would pass rather than
        // exhaust the machine.
        return runCli(appPath(), arguments, environment, CliLimits{20000, qint64(2) << 30});
    }
};

TEST_F(ContentFileCliTest, AFifoOrAnEndlessFileCountsAsMissing)
{
    enum Kind { Fifo, Endless };
    const struct {
        QString file;
        Kind kind;
        QStringList arguments;
    } cases[] = {
        {u"data/rosters.txt"_s, Fifo, {u"players"_s}},
        {u"data/rosters.txt"_s, Endless, {u"scorers"_s}},
        {u"results/Ger-Aus-gr.html"_s, Fifo, {u"report"_s, u"a"_s, u"1"_s}},
        {u"results/Ger-Aus-gr.html"_s, Endless, {u"report"_s, u"a"_s, u"1"_s}},
        {u"help/credits.txt"_s, Endless, {u"helptext"_s, u"credits"_s}},
        {u"data/groupa.txt"_s, Endless, {u"table"_s, u"a"_s}},
        {u"data/groupa.res"_s, Fifo, {u"table"_s, u"a"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.file + u' ' + c.arguments.join(u' ')).toStdString());
        const QString path = appPath() + u'/' + c.file;
        const QByteArray original = readFile(c.file);
        ASSERT_TRUE(QFile::remove(path));
        // The reference answer is taken with the file simply removed and no limits, before
        // anything takes its place.
        const CliRun missing = cli(c.arguments);

        // Stays empty for Endless cases, so the opened() check below is skipped for them.
        std::optional<FifoWatch> fifo;
        if (c.kind == Fifo) {
            fifo.emplace(path);
            ASSERT_TRUE(fifo->made());
        } else {
            ASSERT_TRUE(linkToEndlessFile(path));
        }
        const CliRun run = limitedCli(c.arguments);
        EXPECT_NE(run.code, -1) << "the command hung or ran out of memory";
        // Exit code, output and error text must match the missing-file run exactly.
        EXPECT_EQ(run.code, missing.code);
        EXPECT_EQ(run.out.toStdString(), missing.out.toStdString());
        EXPECT_EQ(run.err.toStdString(), missing.err.toStdString());
        if (fifo) {
            EXPECT_FALSE(fifo->opened());
        }

        // Ends the watch first, then removes the FIFO or link and writes back the saved bytes, so
        // later cases see the original file.
        fifo.reset();
        ASSERT_TRUE(QFile::remove(path));
        writeFile(c.file, original);
    }
}

} // namespace
} // namespace trophalia::test
