/*
 * Tests WindowShape::apply, which gives a ShapedWindow a mask and returns an error value rather
 * than throwing. The mask is either built from the window's outline picture and written to a
 * region file, or read back from that file. The fixture gives each test a 40 x 20 window with the
 * same picture as outline and background; appPath and writeFile come from IsolatedTest. A result
 * without a value means success, and an empty mask means the window keeps its plain rectangle.
 */
#include "support/isolatedtest.h"

#include "gui/widgets/windowshape.h"
#include "gui/widgets/shapedwindow.h"

#include <QFile>
#include <QLineEdit>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// A 40 x 20 picture, black outside a rounded outline, with a black hole in the middle.
QPixmap outlinePicture()
{
    // RGB32 has no alpha, so the shape can only come from colour; the expectations below show that
    // black pixels are left out of the mask.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 120, 40));
    p.drawRoundedRect(QRect(0, 0, 40, 20), 6, 6);
    // The 4 x 4 hole at (18, 8) covers the point (19, 9) checked below.
    p.fillRect(QRect(18, 8, 4, 4), Qt::black);
    p.end();
    return QPixmap::fromImage(image);
}

class WindowShapeTest : public IsolatedTest
{
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        window.setFixedSize(40, 20);
        window.setOutlinePicture(outlinePicture());
        window.setBackgroundPicture(outlinePicture());
    }

    QString regionFile() const { return appPath() + u"/FormShapefr.shp"_s; }

    ShapedWindow window;
};

TEST_F(WindowShapeTest, MissingFileIsBuiltFromThePictureWrittenAndLoadedToTheSameOutline)
{
    WindowShape builder;
    // With false and a file that does not exist yet, the mask is built from the picture and
    // written out.
    EXPECT_FALSE(builder.apply(&window, 0, false, regionFile()).has_value());
    const QRegion built = window.mask();
    EXPECT_FALSE(built.contains(QPoint(0, 0)));   // a corner
    EXPECT_FALSE(built.contains(QPoint(19, 9)));  // the hole
    EXPECT_TRUE(built.contains(QPoint(20, 2)));
    EXPECT_TRUE(built.contains(QPoint(5, 10)));
    ASSERT_TRUE(QFile::exists(regionFile()));

    ShapedWindow second;
    second.setFixedSize(40, 20);
    WindowShape loader;
    // With true, the file just written is read into a fresh window and must give the same region.
    EXPECT_FALSE(loader.apply(&second, 0, true, regionFile()).has_value());
    EXPECT_EQ(second.mask(), built);
}

TEST_F(WindowShapeTest, EmptyTruncatedOrGarbageFilesLeaveTheWindowRectangular)
{
    WindowShape builder;
    ASSERT_FALSE(builder.apply(&window, 0, false, regionFile()).has_value());
    QFile good(regionFile());
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();

    for (const QByteArray &damaged : {QByteArray(), bytes.left(40), QByteArray("garbage garbage garbage garbage!!")}) {
        const QString file = writeFile(u"damaged.shp"_s, damaged);
        ShapedWindow target;
        target.setFixedSize(40, 20);
        // A mask set beforehand shows whether a failed read clears an older shape rather than
        // keeping it.
        target.setMask(QRegion(0, 0, 5, 5)); // a shape from before must not survive
        WindowShape loader;
        (void)loader.apply(&target, 0, true, file);
        EXPECT_TRUE(target.mask().isEmpty()) << damaged.size();
    }
}

TEST_F(WindowShapeTest, FailuresComeBackToTheCaller)
{
    WindowShape shaper;
    QLineEdit notShapeable(&window);
    // A line edit is not a shapeable kind, so an error comes back and its mask is never set.
    const auto wrongKind = shaper.apply(&notShapeable, 0, false, QString());
    ASSERT_TRUE(wrongKind.has_value());
    EXPECT_EQ(wrongKind->number, static_cast<std::int32_t>(0x800409D0u));
    EXPECT_EQ(wrongKind->source, u"TransForm"_s);
    EXPECT_EQ(wrongKind->description, u"Must pass in the name of a Form, PictureBox, CommandButton, CheckBox or "
                                       "OptionButton.  TransForm ShapeMe method failed."_s);
    EXPECT_TRUE(notShapeable.mask().isEmpty());

    const auto missing = shaper.apply(&window, 0, true, appPath() + u"/none.shp"_s);
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->number, kFileNotFound);
    EXPECT_EQ(missing->source, WindowShape::readerSource());
    EXPECT_TRUE(missing->source.endsWith(u".cDIBSectionRegion"_s));

    // A folder where the file cannot be written: the error comes back, the outline still applies.
    const auto unwritable = shaper.apply(&window, 0, false, appPath() + u"/missing/folder/x.shp"_s);
    ASSERT_TRUE(unwritable.has_value());
    EXPECT_EQ(unwritable->source, u"TransForm"_s);
    EXPECT_FALSE(window.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(window.mask().contains(QPoint(20, 2)));
}

TEST_F(WindowShapeTest, WithoutAFileNameNothingIsWritten)
{
    WindowShape shaper;
    EXPECT_FALSE(shaper.apply(&window, 0, false, QString()).has_value());
    EXPECT_FALSE(window.mask().isEmpty());
    EXPECT_FALSE(QFile::exists(regionFile()));
}

} // namespace
} // namespace trophalia::test
