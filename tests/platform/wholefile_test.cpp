// Replacing a file whole: the new bytes in a new file that takes the old one's place, nothing left
// beside it, the old file's permissions kept, and what may not be replaced left alone.
#include "platform/wholefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

class WholeFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString path(const QString &name) const { return folder_.filePath(name); }

    void put(const QString &name, const QByteArray &bytes, mode_t mode = 0644) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
        ASSERT_EQ(::chmod(QFile::encodeName(path(name)).constData(), mode), 0);
    }

    QByteArray bytesOf(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    mode_t modeOf(const QString &name) const
    {
        struct stat status {};
        return ::lstat(QFile::encodeName(path(name)).constData(), &status) == 0 ? status.st_mode : 0;
    }

    // Every name in the folder: a temporary file left behind shows here.
    QStringList names() const
    {
        return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::Name);
    }

private:
    QTemporaryDir folder_;
};

TEST_F(WholeFileTest, ReplacesTheFileKeepingItsPermissionsAndLeavesNothingBeside)
{
    put(u"groupa.res"_s, "\"1\",\"0\"\r\n", 0640);
    ASSERT_EQ(platform::writeWholeFile(path(u"groupa.res"_s), "\"2\",\"0\"\r\n\"0\",\"0\"\r\n"), QFileDevice::NoError);
    EXPECT_EQ(bytesOf(u"groupa.res"_s), QByteArray("\"2\",\"0\"\r\n\"0\",\"0\"\r\n"));
    EXPECT_EQ(modeOf(u"groupa.res"_s) & 07777, 0640u);
    // Shorter than before: nothing of the old content survives.
    ASSERT_EQ(platform::writeWholeFile(path(u"groupa.res"_s), ""), QFileDevice::NoError);
    EXPECT_EQ(bytesOf(u"groupa.res"_s), QByteArray());
    EXPECT_EQ(names(), QStringList{u"groupa.res"_s});
}

TEST_F(WholeFileTest, CreatesAMissingFileAsTheUsersMaskAllows)
{
    const mode_t before = ::umask(027);
    const QFileDevice::FileError error = platform::writeWholeFile(path(u"semi.res"_s), "\"-\",\"-\"\r\n");
    ::umask(before);
    ASSERT_EQ(error, QFileDevice::NoError);
    EXPECT_EQ(bytesOf(u"semi.res"_s), QByteArray("\"-\",\"-\"\r\n"));
    EXPECT_EQ(modeOf(u"semi.res"_s) & 07777, 0640u);
    EXPECT_EQ(names(), QStringList{u"semi.res"_s});
    // A missing folder is not made.
    EXPECT_EQ(platform::writeWholeFile(path(u"data/semi.res"_s), "x"), QFileDevice::OpenError);
    EXPECT_EQ(names(), QStringList{u"semi.res"_s});
}

TEST_F(WholeFileTest, WritesThroughALinkInPlaceOfItsTarget)
{
    ASSERT_TRUE(QDir(path(u"."_s)).mkpath(u"real"_s));
    put(u"real/fina.res"_s, "\"1\",\"0\"\r\n", 0600);
    ASSERT_TRUE(QFile::link(path(u"real/fina.res"_s), path(u"fina.res"_s)));
    ASSERT_EQ(platform::writeWholeFile(path(u"fina.res"_s), "\"3\",\"1\"\r\n"), QFileDevice::NoError);
    EXPECT_TRUE(S_ISLNK(modeOf(u"fina.res"_s))) << "the link stays a link";
    EXPECT_EQ(bytesOf(u"real/fina.res"_s), QByteArray("\"3\",\"1\"\r\n"));
    EXPECT_EQ(modeOf(u"real/fina.res"_s) & 07777, 0600u);
    EXPECT_EQ(QDir(path(u"real"_s)).entryList(QDir::Files | QDir::Hidden), QStringList{u"fina.res"_s});
}

TEST_F(WholeFileTest, LeavesAloneWhatMayNotBeReplaced)
{
    // A read-only file is the user's way of keeping it as it is.
    put(u"groupb.res"_s, "\"1\",\"1\"\r\n", 0444);
    if (::access(QFile::encodeName(path(u"groupb.res"_s)).constData(), W_OK) != 0) {
        EXPECT_EQ(platform::writeWholeFile(path(u"groupb.res"_s), "\"2\",\"2\"\r\n"), QFileDevice::OpenError);
        EXPECT_EQ(bytesOf(u"groupb.res"_s), QByteArray("\"1\",\"1\"\r\n"));
    }
    // A folder, and a link that leads nowhere.
    ASSERT_TRUE(QDir(path(u"."_s)).mkpath(u"fina.res"_s));
    EXPECT_EQ(platform::writeWholeFile(path(u"fina.res"_s), "x"), QFileDevice::OpenError);
    ASSERT_TRUE(QFile::link(path(u"nowhere"_s), path(u"3rd.res"_s)));
    EXPECT_EQ(platform::writeWholeFile(path(u"3rd.res"_s), "x"), QFileDevice::OpenError);
    EXPECT_EQ(names(), (QStringList{u"3rd.res"_s, u"fina.res"_s, u"groupb.res"_s}));
}

} // namespace
} // namespace trophalia::test
