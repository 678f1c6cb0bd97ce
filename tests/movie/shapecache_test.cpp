// Shapes that only move are copied from pictures of them: the frames must look as if drawn afresh.
#include "movie/moviedata.h"
#include "movie/moviestage.h"
#include "swfwriter/displaytags.h"
#include "swfwriter/shapetags.h"
#include "swfwriter/swfwriter.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace trophalia::test {
namespace {

using namespace tools;

struct Difference
{
    int largest = 0; // of any channel of any pixel
    double mean = 0;
    QPointF shift;   // of the pictures' centres of darkness
};

QPointF centreOfDarkness(const QImage &image)
{
    double sum = 0, x = 0, y = 0;
    for (int j = 0; j < image.height(); ++j) {
        for (int i = 0; i < image.width(); ++i) {
            const double weight = 255 - image.pixelColor(i, j).lightness();
            sum += weight;
            x += weight * i;
            y += weight * j;
        }
    }
    return sum > 0 ? QPointF(x / sum, y / sum) : QPointF();
}

Difference difference(const QImage &a, const QImage &b)
{
    Difference d;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            for (const int c : {std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())}) {
                d.largest = std::max(d.largest, c);
                sum += c;
            }
        }
    }
    d.mean = sum / (3.0 * a.width() * a.height());
    d.shift = centreOfDarkness(a) - centreOfDarkness(b);
    return d;
}

TEST(ShapeCache, MovingShapesLookAsIfDrawnAfresh)
{
    // An outlined gradient blob turned by 30 degrees moves 0.3 pixels right and 1 down a frame;
    // a second blob stays; from frame 6 on the first one grows (no picture fits it any more).
    SwfWriter writer(8, QSize(80, 60), 10);
    ShapeBuilder shape;
    shape.setStyles(0, shape.addFill(FillStyle::linear({0, 0}, {20, 0}, {{0, Qt::yellow}, {255, Qt::blue}})),
                    shape.addLine(LineStyle{1.5, Qt::black}));
    shape.moveTo({20, 10});
    for (int k = 1; k <= 8; ++k) {
        const double a0 = (k - 0.5) * M_PI / 4;
        const double a1 = k * M_PI / 4;
        shape.curveTo({10 + 10.8 * std::cos(a0), 10 + 10.8 * std::sin(a0)}, {10 + 10 * std::cos(a1), 10 + 10 * std::sin(a1)});
    }
    defineShape(writer, 1, shape);
    for (int frame = 0; frame < 10; ++frame) {
        for (std::uint16_t depth : {1, 2}) {
            Placement p;
            p.depth = depth;
            if (frame == 0)
                p.character = 1;
            p.move = frame > 0;
            const double grow = depth == 1 && frame >= 6 ? 1 + 0.1 * (frame - 5) : 1;
            p.matrix = depth == 1 ? QTransform().translate(5 + 0.3 * frame, 5 + frame).rotate(30).scale(grow, grow)
                                  : QTransform::fromTranslate(50.4, 30.7);
            place(writer, p);
        }
        writer.showFrame();
    }
    const auto movie = movie::MovieData::fromBytes(writer.finish());
    ASSERT_TRUE(movie);
    movie::MovieStage playing(*movie);
    for (int frame = 0; frame < 10; ++frame) {
        SCOPED_TRACE(frame);
        // Drawn twice by the playing stage (the second time from pictures), once by a new one.
        (void)playing.renderImage(QSize(80, 60), Qt::white);
        const QImage cached = playing.renderImage(QSize(80, 60), Qt::white);
        movie::MovieStage fresh(*movie);
        fresh.gotoFrame(frame);
        const QImage drawn = fresh.renderImage(QSize(80, 60), Qt::white);
        // Edges may differ by the quarter of a pixel a picture is placed within (so may the centre
        // of the frame's darkness, along each axis); a shape a pixel off differs by far more.
        const Difference d = difference(cached, drawn);
        EXPECT_LE(d.largest, 128);
        EXPECT_LT(d.mean, 2.5);
        EXPECT_LT(std::hypot(d.shift.x(), d.shift.y()), 0.36);
        // Not merely close: the blobs are there, dark outline and all.
        EXPECT_LT(cached.pixelColor(60, 40).lightness(), 200);
        playing.step(false);
    }
}

} // namespace
} // namespace trophalia::test
