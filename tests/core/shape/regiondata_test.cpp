/*
 * Tests how a picture becomes a window shape. scanTransparentRuns finds, in each row, the spans of
 * pixels in exactly the key colour. regionRectsFromRuns turns the rest into sorted, banded
 * rectangles, and encodeRegionData and decodeRegionData write and check the binary form that the
 * file helpers save and load. A random test compares the rectangles with a region built by
 * subtracting each run, and the file tests check sizes, error numbers and the source each failure
 * carries.
 */
#include "support/isolatedtest.h"

#include "core/shape/regiondata.h"
#include "core/shape/regionfile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

#include <array>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// The width comes from the first row, so every row must be at least that long; the red pixels are
// the opaque ones.
QImage pictureFromRows(const std::vector<std::string> &rows)
{
    // '#' is black (transparent), anything else a colour.
    QImage image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool black = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#';
            image.setPixel(x, y, black ? qRgb(0, 0, 0) : qRgb(200, 30, 40));
        }
    }
    return image;
}

// The region as the window system builds it: the whole rectangle less each run, one at a time.
QRegion subtractRunByRun(int width, int height, const std::vector<TransparentRun> &runs)
{
    // Runs hold inclusive x ends, hence a width of xEnd + 1 - xStart: a run from x 1 to 2 is 2
    // pixels wide.
    QRegion region(0, 0, width, height);
    for (const TransparentRun &run : runs)
        region -= QRegion(run.xStart, run.y, run.xEnd + 1 - run.xStart, 1);
    return region;
}

// Sorted by top then left; one band shares top and bottom; neighbouring bands with the same spans
// are merged.
void expectBanded(const std::vector<RegionRect> &rects)
{
    // Rectangles with the same top form one band and must share its bottom, with at least a
    // one-pixel gap between spans, since touching spans would have been one rectangle. A new band
    // may not start above the previous band's bottom.
    for (std::size_t i = 1; i < rects.size(); ++i) {
        const RegionRect &p = rects[i - 1];
        const RegionRect &r = rects[i];
        if (r.top == p.top) {
            EXPECT_EQ(r.bottom, p.bottom) << i;
            EXPECT_GT(r.left, p.right) << i;
        } else {
            EXPECT_GE(r.top, p.bottom) << i;
        }
    }
    // Collect bands and check no two touching bands have the same spans.
    std::vector<std::pair<std::pair<int, int>, std::vector<std::pair<int, int>>>> bands;
    // Bands are grouped by top; two bands that touch, where one's top is the other's bottom, must
    // differ in their spans.
    for (const RegionRect &r : rects) {
        if (bands.empty() || bands.back().first.first != r.top)
            bands.push_back({{r.top, r.bottom}, {}});
        bands.back().second.push_back({r.left, r.right});
    }
    for (std::size_t i = 1; i < bands.size(); ++i) {
        if (bands[i].first.first == bands[i - 1].first.second) {
            EXPECT_NE(bands[i].second, bands[i - 1].second) << "band " << i << " should have merged";
        }
    }
}

// Rectangles are {left, top, right, bottom}, with right and bottom exclusive. Row 0 ".##." has one
// run at x 1 to 2, which leaves {0,0,1,1} and {3,0,4,1}. Row 1 has no run and becomes the
// full-width {0,1,4,2}.
TEST(RegionScan, TwoBlackPixelsOfTheFirstRowCutOneRun)
{
    const QImage picture = pictureFromRows({".##.", "...."});
    const auto runs = scanTransparentRuns(picture, 4, 2, qRgb(0, 0, 0));
    ASSERT_EQ(runs, (std::vector<TransparentRun>{{0, 1, 2}}));
    const auto rects = regionRectsFromRuns(4, 2, runs);
    EXPECT_EQ(rects, (std::vector<RegionRect>{{0, 0, 1, 1}, {3, 0, 4, 1}, {0, 1, 4, 2}}));
    EXPECT_EQ(toQRegion(rects), QRegion(0, 0, 4, 2) - QRegion(1, 0, 2, 1));
}

TEST(RegionScan, RunsCloseAtTheEndOfTheirRowAndTheColourIsExact)
{
    // Row 0's run stops at column 3, the row's end, and row 1 starts its own run at column 0. The
    // pixel (0,0,1) is one step from black and stays opaque.
    QImage picture = pictureFromRows({"..##", "#..."});
    picture.setPixel(3, 1, qRgb(0, 0, 1)); // nearly black is not transparent
    const auto runs = scanTransparentRuns(picture, 4, 2, rgbFromColorValue(0));
    EXPECT_EQ(runs, (std::vector<TransparentRun>{{0, 2, 3}, {1, 0, 0}}));
    // A window larger than its picture keeps the part the picture does not cover.
    EXPECT_EQ(scanTransparentRuns(pictureFromRows({"##"}), 5, 3, 0).size(), 1u);
    // Colour values are red + 256 green + 65536 blue.
    EXPECT_EQ(rgbFromColorValue(0x0000FF), qRgb(255, 0, 0));
    EXPECT_EQ(rgbFromColorValue(0xFF0000), qRgb(0, 0, 255));
}

TEST(RegionScan, ComplexOutlinesMatchRunByRunSubtractionAndAreBanded)
{
    // The fixed seed 7 makes the rounds repeatable, with sizes from 1 to 40 by 1 to 30. Black
    // blocks are 3 columns wide and repeat every 4 rows, so many neighbouring rows match and must
    // merge; every third round adds noise for ragged rows. The near-black (9,9,9) is not the key
    // colour.
    QRandomGenerator random(7);
    for (int round = 0; round < 20; ++round) {
        const int w = 1 + random.bounded(40);
        const int h = 1 + random.bounded(30);
        QImage picture(w, h, QImage::Format_RGB32);
        // Blocky noise gives both repeated rows (bands to merge) and ragged ones.
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int noise = round % 3 == 0 ? random.bounded(2) : 0;
                const bool black = (x / 3 + (y / 4) * 5 + noise) % 3 == 0;
                picture.setPixel(x, y, black ? qRgb(0, 0, 0) : qRgb(9, 9, 9));
            }
        }
        const auto runs = scanTransparentRuns(picture, w, h, 0);
        const auto rects = regionRectsFromRuns(w, h, runs);
        EXPECT_EQ(toQRegion(rects), subtractRunByRun(w, h, runs)) << "round " << round;
        expectBanded(rects);
        // Encoding and then decoding must give back the same rectangles.
        const auto decoded = decodeRegionData(encodeRegionData(rects));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, rects);
    }
}

// The layout is a 32-byte header followed by 16 bytes per rectangle, all as little-endian 32-bit
// values. The header holds size 32, type 1, count 3, rectangle bytes 48, and the bounding box
// {0,0,4,2}; the second rectangle starts at offset 48.
TEST(RegionFileFormat, HeaderAndRectanglesAreLittleEndian)
{
    const QByteArray data = encodeRegionData({{0, 0, 1, 1}, {3, 0, 4, 1}, {0, 1, 4, 2}});
    ASSERT_EQ(data.size(), 32 + 3 * 16);
    const auto at = [&](int offset) { return qFromLittleEndian<qint32>(data.constData() + offset); };
    EXPECT_EQ(at(0), 32);
    EXPECT_EQ(at(4), 1);
    EXPECT_EQ(at(8), 3);
    EXPECT_EQ(at(12), 48);
    EXPECT_EQ((std::array{at(16), at(20), at(24), at(28)}), (std::array{0, 0, 4, 2}));
    EXPECT_EQ((std::array{at(48), at(52), at(56), at(60)}), (std::array{3, 0, 4, 1}));
}

TEST(RegionFileFormat, DamagedDataIsNoRegion)
{
    const QByteArray good = encodeRegionData({{0, 0, 10, 5}, {0, 5, 4, 9}, {6, 5, 10, 9}});
    // Each patch overwrites one 32-bit field of a good encoding. Offset 8 is the count, and offset
    // 32 is the first rectangle's left, where 20 lies past its right of 10. Offset 52 is the
    // second rectangle's top; moving it from 5 to 0 breaks the order.
    auto patched = [&](int offset, qint32 value) {
        QByteArray copy = good;
        qToLittleEndian(value, copy.data() + offset);
        return copy;
    };
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"short header", good.left(20)},
        {"truncated rectangles", good.left(good.size() - 1)},
        {"header size", patched(0, 40)},
        {"type", patched(4, 2)},
        {"count too large", patched(8, 4)},
        {"count negative", patched(8, -1)},
        {"huge count", patched(8, 0x7fffffff)},
        {"inverted rectangle", patched(32, 20)},
        {"out of order", patched(52, 0)},
        {"random bytes", QByteArray(100, '\xA5')},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(decodeRegionData(c.bytes).has_value()) << c.what;
    // The unpatched bytes decode, so each failure above comes from its patch alone.
    EXPECT_TRUE(decodeRegionData(good).has_value());
}

class RegionFileTest : public IsolatedTest
{
};

// A picture with no key-colour pixels is one rectangle, so the file is the 32-byte header plus 16
// bytes. A save that succeeds returns no error.
TEST_F(RegionFileTest, PictureWithoutBlackGivesOneRectangleIn48Bytes)
{
    const QImage picture = pictureFromRows({"....", "...."});
    const auto rects = regionRectsFromRuns(4, 2, scanTransparentRuns(picture, 4, 2, 0));
    const QString file = appPath() + u"/FormShapefr.shp"_s;
    EXPECT_FALSE(saveRegionDataToFile(file, rects).has_value());
    EXPECT_EQ(QFile(file).size(), 48);
    const auto loaded = loadRegionDataFromFile(file, u"trophalia.cDIBSectionRegion"_s);
    EXPECT_FALSE(loaded.error.has_value());
    ASSERT_TRUE(loaded.rects.has_value());
    EXPECT_EQ(*loaded.rects, (std::vector<RegionRect>{{0, 0, 4, 2}}));
}

// A missing file and an empty file give numbered errors that carry the loader's source argument.
// Bytes that read fine but do not decode give neither an error nor rectangles. A save that cannot
// write reports its own source, "TransForm", with a non-zero number and a message.
TEST_F(RegionFileTest, ReadAndWriteFailuresAreReportedWithNumberSourceAndMessage)
{
    const QString source = u"trophalia.cDIBSectionRegion"_s;
    const auto missing = loadRegionDataFromFile(appPath() + u"/none.shp"_s, source);
    ASSERT_TRUE(missing.error.has_value());
    EXPECT_EQ(missing.error->number, kFileNotFound);
    EXPECT_EQ(missing.error->source, source);
    EXPECT_EQ(missing.error->description, u"File not found"_s);

    const auto empty = loadRegionDataFromFile(writeFile(u"empty.shp"_s, {}), source);
    ASSERT_TRUE(empty.error.has_value());
    EXPECT_EQ(empty.error->number, kInputPastEnd);
    EXPECT_FALSE(empty.rects.has_value());

    // Garbage is not an error, only no region.
    const auto garbage = loadRegionDataFromFile(writeFile(u"garbage.shp"_s, "not a region at all, really not"), source);
    EXPECT_FALSE(garbage.error.has_value());
    EXPECT_FALSE(garbage.rects.has_value());

    const auto unwritable = saveRegionDataToFile(appPath() + u"/no/such/folder/x.shp"_s, {{0, 0, 1, 1}});
    ASSERT_TRUE(unwritable.has_value());
    EXPECT_EQ(unwritable->source, u"TransForm"_s);
    EXPECT_NE(unwritable->number, 0);
    EXPECT_FALSE(unwritable->description.isEmpty());
}

} // namespace
} // namespace trophalia::test
