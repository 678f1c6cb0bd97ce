// Building a window's outline from its 500 x 300 picture, and loading it from its region file.
#include "core/shape/regiondata.h"
#include "core/shape/regionfile.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// A complex outline: a rounded body with a wavy top edge, a star-shaped hole and scattered
// single black pixels, so nearly every row has its own spans.
QImage complexPicture()
{
    // The picture starts black, and only the body is painted in a colour.
    QImage image(500, 300, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    // Without antialiasing, edges stay pure colours with no blended pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath body;
    body.moveTo(10, 60);
    // Top edge points every 5 pixels at y = 40 + 20 sin(x / 17), between 20 and 60.
    for (int x = 10; x <= 490; x += 5)
        body.lineTo(x, 40 + 20 * std::sin(x / 17.0));
    body.lineTo(490, 270);
    body.quadTo(490, 290, 470, 290);
    body.lineTo(30, 290);
    body.quadTo(10, 290, 10, 270);
    body.closeSubpath();
    p.fillPath(body, QColor(40, 110, 50));
    QPainterPath star;
    // Ten points at 36-degree steps around (250, 170), radius alternating 70 and 30; filled black,
    // they cut a hole in the body.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 30 : 70;
        const double a = i * M_PI / 5;
        const QPointF pt(250 + r * std::cos(a), 170 + r * std::sin(a));
        i == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    p.fillPath(star, Qt::black);
    p.end();
    // Pixel i lands at (20 + 37i mod 460, 80 + 53i mod 200), e.g. i = 1 at (57, 133).
    for (int i = 0; i < 400; ++i)
        image.setPixel(20 + (i * 37) % 460, 80 + (i * 53) % 200, qRgb(0, 0, 0));
    return image;
}

void BM_BuildRegionFromPicture(benchmark::State &state)
{
    const QImage picture = complexPicture();
    for (auto _ : state) {
        // Scanning, merging into rectangles and making the QRegion are all timed together.
        const auto runs = trophalia::scanTransparentRuns(picture, 500, 300, 0);
        const auto rects = trophalia::regionRectsFromRuns(500, 300, runs);
        const QRegion region = trophalia::toQRegion(rects);
        benchmark::DoNotOptimize(region.rectCount());
    }
}
BENCHMARK(BM_BuildRegionFromPicture)->Unit(benchmark::kMicrosecond);

void BM_LoadRegionFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/FormShapefr.shp");
    const QImage picture = complexPicture();
    // The rectangles are built and saved once, outside the timed loop.
    const auto rects = trophalia::regionRectsFromRuns(500, 300, trophalia::scanTransparentRuns(picture, 500, 300, 0));
    (void)trophalia::saveRegionDataToFile(file, rects);
    // Records how many rectangles the file holds, for reading the timings.
    state.counters["rectangles"] = static_cast<double>(rects.size());
    for (auto _ : state) {
        // Only reading the file and converting it to a QRegion are timed.
        const auto loaded = trophalia::loadRegionDataFromFile(file, QStringLiteral("bench"));
        const QRegion region = trophalia::toQRegion(*loaded.rects);
        benchmark::DoNotOptimize(region.rectCount());
    }
}
BENCHMARK(BM_LoadRegionFile)->Unit(benchmark::kMicrosecond);

} // namespace
