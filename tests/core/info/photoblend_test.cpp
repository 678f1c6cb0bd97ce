#include "core/info/photoblend.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trophalia::test {
namespace {

QImage filled(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

TEST(PhotoBlendTest, BlendIsSourceTimesOpacityPlusDestinationTimesTheRest)
{
    const struct {
        QRgb source;
        QRgb destination;
        int alpha;
        QRgb expected;
    } cases[] = {
        {qRgb(255, 255, 255), qRgb(0, 0, 0), 255, qRgb(255, 255, 255)},
        {qRgb(255, 255, 255), qRgb(0, 0, 0), 0, qRgb(0, 0, 0)},
        {qRgb(255, 0, 100), qRgb(0, 255, 200), 1, qRgb(1, 254, 200)},      // 100/255 + 199.2: rounded
        {qRgb(200, 100, 0), qRgb(100, 200, 50), 128, qRgb(150, 150, 25)},   // 150.2, 149.8, 24.9
        {qRgb(10, 20, 30), qRgb(250, 240, 230), 240, qRgb(24, 33, 42)},    // 24.1, 32.9, 41.8
    };
    for (const auto &c : cases) {
        QImage destination = filled(QSize(2, 1), QColor::fromRgb(c.destination));
        blendOver(destination, filled(QSize(2, 1), QColor::fromRgb(c.source)), c.alpha);
        EXPECT_EQ(destination.pixel(1, 0), c.expected) << c.alpha;
    }
}

TEST(PhotoBlendTest, AFadeTakes240StepsAndEndsOnTheNewPhoto)
{
    PhotoFadeFrames frames(QSize(4, 3), Qt::white);
    EXPECT_EQ(frames.shown().pixel(0, 0), qRgb(255, 255, 255));
    // The new photo is stretched to the box.
    QImage photo(2, 1, QImage::Format_RGB32);
    photo.setPixel(0, 0, qRgb(200, 0, 0));
    photo.setPixel(1, 0, qRgb(0, 0, 200));
    ASSERT_TRUE(frames.setSourcePicture(photo));
    EXPECT_EQ(frames.source().pixel(0, 1), qRgb(200, 0, 0));
    EXPECT_EQ(frames.source().pixel(3, 1), qRgb(0, 0, 200));
    EXPECT_FALSE(frames.setSourcePicture(QImage()));

    // Each step blends at step/255 over the result of the one before: after n steps a channel
    // stands at new + (old - new) * (1 - 1/255) * ... * (1 - n/255), give or take the rounding.
    const auto expected = [](double from, double to, int steps) {
        double keep = 1.0;
        for (int k = 1; k <= steps; ++k)
            keep *= 1.0 - k / 255.0;
        return to + (from - to) * keep;
    };
    int steps = 0;
    while (frames.step()) {
        ++steps;
        if (steps == 5 || steps == 20) {
            EXPECT_NEAR(qGreen(frames.shown().pixel(0, 0)), expected(255, 0, steps), 2.0) << steps;
            EXPECT_NEAR(qRed(frames.shown().pixel(3, 0)), expected(255, 0, steps), 2.0) << steps;
            EXPECT_NEAR(qBlue(frames.shown().pixel(3, 0)), expected(255, 200, steps), 2.0) << steps;
        }
    }
    EXPECT_EQ(steps + 1, kPhotoFadeSteps);
    EXPECT_EQ(frames.counter(), 240);
    EXPECT_TRUE(frames.finished());
    EXPECT_EQ(frames.shown(), frames.source());

    // A new fade starts from the photo that was loaded, whatever is shown at that moment.
    PhotoFadeFrames again(QSize(4, 3), Qt::white);
    again.setSourcePicture(photo);
    again.step();
    again.takeSourceAsShown();
    again.restart();
    EXPECT_EQ(again.counter(), 0);
    EXPECT_EQ(again.shown(), again.source());
}

} // namespace
} // namespace trophalia::test
