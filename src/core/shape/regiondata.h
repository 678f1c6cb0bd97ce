#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QRegion>

#include <cstdint>
#include <optional>
#include <vector>

namespace trophalia {

// A rectangle of a region file: right and bottom are exclusive.
struct RegionRect
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const RegionRect &, const RegionRect &) = default;
};

// One horizontal stretch of transparent pixels found by the scan: row y, columns xStart to xEnd
// inclusive.
struct TransparentRun
{
    std::int32_t y = 0;
    std::int32_t xStart = 0;
    std::int32_t xEnd = 0;
    friend bool operator==(const TransparentRun &, const TransparentRun &) = default;
};

// A colour written as red + 256 * green + 65536 * blue, as the program's settings and callers
// give colours.
QRgb rgbFromColorValue(std::uint32_t colorValue);

// Scans rows 0..height and columns 0..width (one past the drawing area each way) of `picture` for
// runs of pixels of the colour `color` (alpha ignored), in the order found. Pixels outside the
// picture or outside the width x height drawing area count as not transparent, so every run ends
// within its own row.
std::vector<TransparentRun> scanTransparentRuns(const QImage &picture, int width, int height, QRgb color);

// The rectangle (0, 0, width, height) less one pixel-high rectangle per run, as a banded list:
// sorted by top, then left; rows with the same horizontal spans share one band.
std::vector<RegionRect> regionRectsFromRuns(int width, int height, const std::vector<TransparentRun> &runs);

// The region file: a 32-byte header (header size 32, type 1, count n, rectangle bytes 16 * n,
// bounding rectangle) followed by the n rectangles, all little-endian 32-bit values.
QByteArray encodeRegionData(const std::vector<RegionRect> &rects);

// The rectangles of region data, or nothing when the bytes are not a well-formed region: wrong
// header, a count that does not match the length, an empty or inverted rectangle, or rectangles
// that are not banded as encodeRegionData writes them.
std::optional<std::vector<RegionRect>> decodeRegionData(QByteArrayView bytes);

QRegion toQRegion(const std::vector<RegionRect> &rects);

} // namespace trophalia
