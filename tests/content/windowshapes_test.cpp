#include "support/isolatedtest.h"

#include "core/shape/regiondata.h"
#include "core/shape/regionfile.h"

#include <QImage>

#include <ostream>
#include <string>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// The stadium map and the official ball screen ship their region files in content/, built from
// their window pictures. A picture redrawn without rebuilding its file gives a window whose
// outline no longer matches what it shows; a black pixel inside the outline punches a hole.
struct ShippedShape
{
    const char *picture;
    const char *regionFile;
};

void PrintTo(const ShippedShape &shape, std::ostream *out)
{
    *out << shape.regionFile;
}

class ShippedWindowShapeTest : public IsolatedTest, public ::testing::WithParamInterface<ShippedShape>
{
};

TEST_P(ShippedWindowShapeTest, RegionFileIsTheOutlineOfThePictureWithoutHoles)
{
    const QString source = QStringLiteral(TROPHALIA_SOURCE_DIR);
    const QImage picture(source + u'/' + QLatin1String(GetParam().picture));
    ASSERT_FALSE(picture.isNull()) << GetParam().picture;

    const RegionFileLoad load = loadRegionDataFromFile(source + u"/content/"_s + QLatin1String(GetParam().regionFile),
                                                       u"test"_s);
    ASSERT_FALSE(load.error.has_value()) << GetParam().regionFile;
    ASSERT_TRUE(load.rects.has_value()) << GetParam().regionFile;
    const QRegion region = toQRegion(*load.rects);

    for (int y = 0; y < picture.height(); ++y) {
        int runs = 0;
        bool previousInside = false;
        for (int x = 0; x < picture.width(); ++x) {
            const bool black = (picture.pixel(x, y) & 0xffffffu) == 0;
            const bool inside = region.contains(QPoint(x, y));
            ASSERT_EQ(inside, !black) << "pixel " << x << ", " << y;
            if (inside && !previousInside)
                ++runs;
            previousInside = inside;
        }
        // Both outlines are cut from the rectangle from the sides only.
        ASSERT_LE(runs, 1) << "row " << y << " of the window has a hole";
    }
    EXPECT_GT(region.rectCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Content, ShippedWindowShapeTest,
    ::testing::Values(ShippedShape{"src/gui/resources/windows/stadiummap.png", "FormShapema.shp"},
                      ShippedShape{"src/gui/resources/windows/ballscreen.png", "FormShapest.shp"}),
    [](const auto &param) { return std::string(param.param.regionFile).substr(0, 11); });

} // namespace
} // namespace trophalia::test
