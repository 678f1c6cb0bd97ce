/*
 * Builds the program's style on its own and checks that its left and right arrow icons draw at 16
 * x 16 and mirror each other, and that it also supplies a dialog OK icon.
 */
#include "gui/widgets/programstyle.h"

#include <QImage>
#include <QStyle>

#include <gtest/gtest.h>

#include <memory>

namespace {

int opaquePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    }
    return count;
}

// The calendars' month buttons show these arrows: drawn, pointing their own way.
TEST(ProgramStyle, DrawsTheArrowIconsItGives)
{
    const std::unique_ptr<QStyle> style(trophalia::newProgramStyle());
    const QImage left = style->standardIcon(QStyle::SP_ArrowLeft).pixmap(16, 16).toImage();
    const QImage right = style->standardIcon(QStyle::SP_ArrowRight).pixmap(16, 16).toImage();
    ASSERT_EQ(left.size(), QSize(16, 16));
    EXPECT_GT(opaquePixels(left), 4);
    EXPECT_GT(opaquePixels(right), 4);
    EXPECT_NE(left, right);
    // Flipping the left arrow left to right must give exactly the right arrow, so the two differ
    // only in direction.
    EXPECT_EQ(left.mirrored(true, false), right);
    EXPECT_FALSE(style->standardIcon(QStyle::SP_DialogOkButton).isNull());
}

} // namespace
