#include "support/isolatedtest.h"

#include "core/tournament/onechangestore.h"
#include "core/tournament/tournamentstore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// The lock that keeps a second copy of the program and trophalia-cli from writing the tournament's
// files while a change reads and writes them back: data/.results.lock, locked with flock(2), as
// the other writers lock it.
class ResultsLockTest : public IsolatedTest
{
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        ASSERT_TRUE(QDir(appPath()).mkpath(u"data"_s));
    }

    QString lockPath() const { return appPath() + u"/data/.results.lock"_s; }

    // Whether another writer, locking the file now at the path, would have to wait.
    bool othersKeptOut() const
    {
        const int descriptor = ::open(QFile::encodeName(lockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor < 0) {
            ADD_FAILURE() << "cannot open the lock file";
            return false;
        }
        const bool kept = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(descriptor);
        return kept;
    }
};

TEST_F(ResultsLockTest, HeldUntilTheOutermostHoldEnds)
{
    FileTournamentStore files(appFolder(), store());
    EXPECT_FALSE(othersKeptOut());
    files.holdReads(true);
    EXPECT_TRUE(othersKeptOut());
    // A change begun inside the command line's own hold belongs to it: its end releases nothing.
    files.holdReads(true);
    files.holdReads(false);
    EXPECT_TRUE(othersKeptOut());
    files.holdReads(false);
    EXPECT_FALSE(othersKeptOut());
    // Taken again for the next change, on the file kept open.
    files.holdReads(true);
    EXPECT_TRUE(othersKeptOut());
    files.holdReads(false);
    EXPECT_FALSE(othersKeptOut());
}

TEST_F(ResultsLockTest, TwoStoresNeverHoldAtOnce)
{
    FileTournamentStore first(appFolder(), store());
    FileTournamentStore second(appFolder(), store());
    first.holdReads(true);
    first.holdReads(false);
    // The first store keeps its file open between changes; that keeps no one out.
    QElapsedTimer waited;
    waited.start();
    second.holdReads(true);
    EXPECT_LT(waited.elapsed(), 1000);
    EXPECT_TRUE(othersKeptOut());
    second.holdReads(false);
}

// A lock file removed or replaced between two changes (a clean-up, a sync tool) is locked anew at
// its path: a lock on the old file would keep out no one who opens the path now.
TEST_F(ResultsLockTest, ALockFileRemovedOrReplacedIsLockedAtItsPath)
{
    struct Case
    {
        const char *name;
        bool replace;
    };
    for (const Case &c : {Case{"removed", false}, Case{"replaced", true}}) {
        SCOPED_TRACE(c.name);
        FileTournamentStore files(appFolder(), store());
        files.holdReads(true);
        files.holdReads(false);
        ASSERT_TRUE(QFile::remove(lockPath()));
        if (c.replace)
            writeFile(u"data/.results.lock"_s, "");
        files.holdReads(true);
        EXPECT_TRUE(othersKeptOut());
        files.holdReads(false);
        EXPECT_FALSE(othersKeptOut());
    }
}

// Something that is no regular file at the lock's path is never opened for good (a FIFO would
// block the opening): the change goes on without the lock, at once, and its reads still work.
TEST_F(ResultsLockTest, AFifoInPlaceOfTheLockFileIsDoneWithout)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(lockPath()).constData(), 0644), 0);
    writeFile(u"data/semi.res"_s, "\"2\",\"1\"\r\n");
    FileTournamentStore files(appFolder(), store());
    QElapsedTimer waited;
    waited.start();
    files.holdReads(true);
    EXPECT_LT(waited.elapsed(), 1000);
    EXPECT_EQ(files.readFile(u"semi.res"_s), QByteArray("\"2\",\"1\"\r\n"));
    files.holdReads(false);
}

// A change writes only the files whose bytes it changed, each once; after it, what other programs
// wrote meanwhile is read again.
TEST_F(ResultsLockTest, AChangeWritesOnlyTheFilesItChanged)
{
    const auto inode = [this](const QString &relative) {
        struct stat status {};
        return ::stat(QFile::encodeName(appPath() + u'/' + relative).constData(), &status) == 0 ? status.st_ino : 0;
    };
    writeFile(u"data/semi.res"_s, "\"2\",\"1\"\r\n");
    const ino_t first = inode(u"data/semi.res"_s);
    OneChangeStore files(std::make_shared<FileTournamentStore>(appFolder(), store()));

    files.begin();
    ASSERT_EQ(files.readFile(u"SEMI.RES"_s), QByteArray("\"2\",\"1\"\r\n"));
    EXPECT_TRUE(files.writeFile(u"semi.res"_s, "\"2\",\"1\"\r\n"));
    EXPECT_TRUE(files.end().isEmpty());
    EXPECT_EQ(inode(u"data/semi.res"_s), first) << "the same bytes are not written";

    files.begin();
    EXPECT_TRUE(files.writeFile(u"semi.res"_s, "\"3\",\"1\"\r\n"));
    EXPECT_EQ(files.readFile(u"semi.res"_s), QByteArray("\"3\",\"1\"\r\n"));
    // A file missing when read is created by a write.
    EXPECT_EQ(files.readFile(u"fina.res"_s), std::nullopt);
    EXPECT_TRUE(files.writeFile(u"fina.res"_s, "\"-\",\"-\"\r\n"));
    EXPECT_TRUE(files.end().isEmpty());
    EXPECT_EQ(readFile(u"data/semi.res"_s), QByteArray("\"3\",\"1\"\r\n"));
    EXPECT_EQ(readFile(u"data/fina.res"_s), QByteArray("\"-\",\"-\"\r\n"));

    writeFile(u"data/semi.res"_s, "\"0\",\"0\"\r\n");
    files.begin();
    EXPECT_EQ(files.readFile(u"semi.res"_s), QByteArray("\"0\",\"0\"\r\n"));
    // The bytes the file held in the change before are a change now.
    EXPECT_TRUE(files.writeFile(u"semi.res"_s, "\"3\",\"1\"\r\n"));
    EXPECT_TRUE(files.end().isEmpty());
    EXPECT_EQ(readFile(u"data/semi.res"_s), QByteArray("\"3\",\"1\"\r\n"));
}

} // namespace
} // namespace trophalia::test
