// Content files are read only when they are regular files, within the size of their kind: a FIFO,
// a device, a folder or a link to one counts as unreadable, and none of them is ever opened.
#include "support/fifowatch.h"
#include "support/isolatedtest.h"

#include "core/content/contentfile.h"
#include "platform/wholefile.h"
#include "core/settings/settingsstore.h"
#include "core/shape/regionfile.h"
#include "core/tournament/datafile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

class ContentFileTest : public IsolatedTest
{
protected:
    QString path(const QString &relative) const
    {
        const QString full = appPath() + u'/' + relative;
        QDir().mkpath(QFileInfo(full).absolutePath());
        return full;
    }
};

TEST_F(ContentFileTest, OnlyARegularFileIsFoundAndRead)
{
    writeFile(u"data/real.txt"_s, "\"Germany\",\"Australia\"\r\n");
    ASSERT_TRUE(QFile::link(path(u"data/real.txt"_s), path(u"data/linked.txt"_s)));
    FifoWatch fifo(path(u"data/fifo.txt"_s));
    ASSERT_TRUE(fifo.made());
    ASSERT_TRUE(linkToEndlessFile(path(u"data/endless.txt"_s)));
    ASSERT_TRUE(QFile::link(path(u"data/fifo.txt"_s), path(u"data/tofifo.txt"_s)));
    QDir().mkpath(path(u"data/folder.txt"_s));
    ASSERT_TRUE(QFile::link(path(u"data/nowhere.txt"_s), path(u"data/dangling.txt"_s)));

    const AppFolder folder = appFolder();
    const struct {
        QString name;
        ContentFile::Failure failure;
    } cases[] = {
        {u"real.txt"_s, ContentFile::Failure::None},
        {u"LINKED.TXT"_s, ContentFile::Failure::None}, // a link to a regular file is followed
        {u"fifo.txt"_s, ContentFile::Failure::NotARegularFile},
        {u"endless.txt"_s, ContentFile::Failure::NotARegularFile},
        {u"tofifo.txt"_s, ContentFile::Failure::NotARegularFile},
        {u"folder.txt"_s, ContentFile::Failure::NotARegularFile},
        {u"dangling.txt"_s, ContentFile::Failure::Missing},
        {u"absent.txt"_s, ContentFile::Failure::Missing},
    };
    for (const auto &c : cases) {
        const QString built = u"data\\"_s + c.name;
        SCOPED_TRACE(c.name.toStdString());
        const bool readable = c.failure == ContentFile::Failure::None;
        const QString onDisk = appPath() + u"/data/"_s + c.name.toLower();
        EXPECT_EQ(ContentFile::read(onDisk, ContentFile::Kind::Text).failure, c.failure);
        EXPECT_EQ(folder.readFile(built).has_value(), readable);
        EXPECT_EQ(DataFile::read(folder, c.name).has_value(), readable);
        // Only a folder is found besides regular files: a name to hand on to a loader is a file.
        EXPECT_EQ(folder.find(built).has_value(), readable || c.name == u"folder.txt"_s);
        EXPECT_EQ(folder.existingPath(built).isEmpty(), !readable && c.name != u"folder.txt"_s);
    }
    EXPECT_EQ(*folder.readFile(u"data\\linked.txt"_s), QByteArray("\"Germany\",\"Australia\"\r\n"));
    EXPECT_FALSE(fifo.opened());
}

TEST_F(ContentFileTest, EachKindIsReadUpToItsSize)
{
    // Sparse files: as large as they say, without taking the room on disk.
    QFile file(path(u"big"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const auto kind : {ContentFile::Kind::Text, ContentFile::Kind::Picture, ContentFile::Kind::Movie,
                            ContentFile::Kind::Region}) {
        const qint64 cap = ContentFile::maxBytes(kind);
        ASSERT_TRUE(file.resize(cap + 1));
        const ContentFile::Read beyond = ContentFile::read(file.fileName(), kind);
        EXPECT_EQ(beyond.failure, ContentFile::Failure::TooLarge) << cap;
        EXPECT_TRUE(beyond.bytes.isEmpty());
    }
    const qint64 textCap = ContentFile::maxBytes(ContentFile::Kind::Text);
    ASSERT_TRUE(file.resize(textCap));
    const ContentFile::Read atCap = ContentFile::read(file.fileName(), ContentFile::Kind::Text);
    EXPECT_TRUE(atCap.ok());
    EXPECT_EQ(atCap.bytes.size(), textCap);

    // Songs and movies of tens of MB and texts of a few MB are real content.
    EXPECT_GE(ContentFile::maxBytes(ContentFile::Kind::Movie), 64 * 1024 * 1024);
    EXPECT_GE(textCap, 4 * 1024 * 1024);
}

TEST_F(ContentFileTest, PicturesAreToldByTheirContent)
{
    QImage red(6, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(path(u"flags/Germany.gif"_s), "PNG")); // the name says GIF, the bytes PNG
    const QImage shown = ContentFile::picture(path(u"flags/Germany.gif"_s));
    EXPECT_EQ(shown.size(), QSize(6, 4));
    EXPECT_EQ(shown.pixelColor(1, 1), QColor(Qt::red));

    FifoWatch fifo(path(u"flags/Japan.gif"_s));
    ASSERT_TRUE(fifo.made());
    EXPECT_TRUE(ContentFile::picture(path(u"flags/Japan.gif"_s)).isNull());
    EXPECT_TRUE(ContentFile::picture(writeFile(u"flags/Greece.gif"_s, "no picture")).isNull());
    EXPECT_TRUE(ContentFile::picture(QString()).isNull());
    EXPECT_FALSE(fifo.opened());
}

// Writers that compare with what a file holds, or put a new file in its place.
TEST_F(ContentFileTest, WritesNeitherWaitOnAFifoNorFollowALinkToOne)
{
    writeFile(u"data/groupa.txt"_s, "x");
    FifoWatch results(path(u"data/semi.res"_s));
    ASSERT_TRUE(results.made());
    // Clearing a stage writes empty results, the size a FIFO gives.
    EXPECT_FALSE(DataFile::write(appFolder(), u"semi.res", QByteArray()));
    EXPECT_FALSE(results.opened());
    EXPECT_FALSE(QFileInfo(path(u"data/semi.res"_s)).isFile()) << "left alone";

    // A save through a link would put its new file in place of the link's target.
    FifoWatch target(path(u"elsewhere/fifo"_s));
    ASSERT_TRUE(target.made());
    ASSERT_TRUE(QFile::link(path(u"elsewhere/fifo"_s), path(u"data/fina.res"_s)));
    EXPECT_NE(platform::writeWholeFile(path(u"data/fina.res"_s), "\"1\",\"0\"\r\n"), QFileDevice::NoError);
    EXPECT_FALSE(QFileInfo(path(u"elsewhere/fifo"_s)).isFile());
    EXPECT_FALSE(target.opened());

    // A regular file is still written, and one holding the same bytes is left as it is.
    EXPECT_TRUE(DataFile::write(appFolder(), u"groupa.res", "\"1\",\"0\"\r\n"));
    EXPECT_EQ(readFile(u"data/groupa.res"_s), QByteArray("\"1\",\"0\"\r\n"));
    EXPECT_TRUE(DataFile::write(appFolder(), u"groupa.res", "\"1\",\"0\"\r\n"));
}

TEST_F(ContentFileTest, RegionFilesAndTheSettingsFileAreNeverOpenedWhenNotRegular)
{
    FifoWatch region(path(u"FormShapefr.shp"_s));
    ASSERT_TRUE(region.made());
    const RegionFileLoad load = loadRegionDataFromFile(path(u"FormShapefr.shp"_s), u"test"_s);
    EXPECT_TRUE(load.error.has_value());
    EXPECT_FALSE(load.rects.has_value());
    EXPECT_FALSE(appFolder().find(u"FormShapefr.shp"_s).has_value()) << "built again, as when missing";
    EXPECT_FALSE(region.opened());

    const QString settingsPath = store().filePath();
    QDir().mkpath(QFileInfo(settingsPath).absolutePath());
    FifoWatch settings(settingsPath);
    ASSERT_TRUE(settings.made());
    EXPECT_EQ(store().get(u"Options"_s, u"Music"_s, u"Enabled"_s), u"Enabled"_s);
    EXPECT_FALSE(settings.opened());
}

// Every file of the sample content is within the size of its kind.
TEST(ShippedContentSizes, EveryFileIsReadAsItsKind)
{
    const QString root = QStringLiteral(TROPHALIA_SOURCE_DIR) + u"/content"_s;
    const struct {
        const char16_t *suffix;
        ContentFile::Kind kind;
    } kinds[] = {
        {u"txt", ContentFile::Kind::Text},    {u"res", ContentFile::Kind::Text},
        {u"html", ContentFile::Kind::Text},   {u"jpg", ContentFile::Kind::Picture},
        {u"gif", ContentFile::Kind::Picture}, {u"swf", ContentFile::Kind::Movie},
        {u"mus", ContentFile::Kind::Movie},   {u"shp", ContentFile::Kind::Region},
    };
    int read = 0;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        for (const auto &k : kinds) {
            if (QFileInfo(file).suffix().compare(QStringView(k.suffix), Qt::CaseInsensitive) != 0)
                continue;
            EXPECT_TRUE(ContentFile::read(file, k.kind).ok()) << file.toStdString();
            ++read;
        }
    }
    EXPECT_GT(read, 250);
}

} // namespace
} // namespace trophalia::test
