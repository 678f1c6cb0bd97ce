/*
 * Turns a picture into a window shape and stores it as bytes. scanTransparentRuns finds row runs
 * of a key colour. regionRectsFromRuns cuts those runs out of the full width x height rectangle
 * and groups the rows into bands of rectangles. encodeRegionData writes the rectangles after a
 * 32-byte little-endian header, and decodeRegionData reads such bytes back. toQRegion builds the
 * QRegion. Within a band, each span regionRectsFromRuns emits starts past the previous span's
 * right edge, and each band starts at the previous band's bottom, so its output passes
 * decodeRegionData's order checks.
 */
#include "core/shape/regiondata.h"

#include <QRect>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>

namespace trophalia {
namespace {

// The first header field and the byte offset where the rectangles start; decodeRegionData rejects
// any other value.
constexpr std::int32_t kHeaderSize = 32;
// Second header field; the only type decodeRegionData accepts.
constexpr std::int32_t kRectangleType = 1;

// One opaque horizontal stretch of a row; rows are compared span list against span list to decide
// whether a band goes on.
struct Span
{
    std::int32_t left;
    std::int32_t right; // exclusive
    friend bool operator==(const Span &, const Span &) = default;
};

// Writes little-endian whatever the host byte order, so files match across platforms.
void putInt(QByteArray &out, std::int32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// The caller must keep offset + 4 within bytes; decodeRegionData checks the count against the
// length before any rectangle is read.
std::int32_t intAt(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<std::int32_t>(bytes.data() + offset);
}

} // namespace

// Example: 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF; the top byte is ignored and the
// result is opaque.
QRgb rgbFromColorValue(std::uint32_t colorValue)
{
    return qRgb(static_cast<int>(colorValue & 0xFF), static_cast<int>((colorValue >> 8) & 0xFF),
                static_cast<int>((colorValue >> 16) & 0xFF));
}

std::vector<TransparentRun> scanTransparentRuns(const QImage &picture, int width, int height, QRgb color)
{
    std::vector<TransparentRun> runs;
    if (width < 0 || height < 0)
        return runs;
    // Scan lines are read as 32-bit QRgb values below, so other formats are converted first; the
    // two 32-bit formats are used as they are.
    const QImage image = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
        ? picture
        : picture.convertToFormat(QImage::Format_RGB32);
    // A width or height beyond the picture scans only the picture's own pixels.
    const int rows = std::min(height, image.height());
    const int columns = std::min(width, image.width());
    // The alpha byte is masked off on both sides, so a pixel of any opacity matches.
    const QRgb wanted = color & 0x00FFFFFFu;
    for (int y = 0; y < rows; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int x = 0;
        while (x < columns) {
            if ((line[x] & 0x00FFFFFFu) != wanted) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < columns && (line[x] & 0x00FFFFFFu) == wanted)
                ++x;
            // The end is stored inclusive: matching columns 3, 4 and 5 stop x at 6 and give {y, 3,
            // 5}.
            runs.push_back({y, start, x - 1});
        }
    }
    return runs;
}

std::vector<RegionRect> regionRectsFromRuns(int width, int height, const std::vector<TransparentRun> &runs)
{
    std::vector<RegionRect> rects;
    if (width <= 0 || height <= 0)
        return rects;

    // Runs are found row by row, left to right; sort anyway so any list gives the same region.
    std::vector<TransparentRun> sorted = runs;
    // Sorting lets one forward pass over the runs serve all rows in turn.
    std::sort(sorted.begin(), sorted.end(), [](const TransparentRun &a, const TransparentRun &b) {
        return a.y != b.y ? a.y < b.y : a.xStart < b.xStart;
    });

    std::vector<Span> bandSpans;
    std::int32_t bandTop = 0;
    // Example: width 10, height 3 and one run on row 1 over columns 2..4 give (0,0,10,1),
    // (0,1,2,2), (5,1,10,2) and (0,2,10,3).
    auto closeBand = [&](std::int32_t bottom) {
        for (const Span &s : bandSpans)
            rects.push_back({s.left, bandTop, s.right, bottom});
    };

    std::vector<Span> rowSpans;
    std::size_t next = 0;
    for (std::int32_t y = 0; y < height; ++y) {
        rowSpans.clear();
        std::int32_t x = 0;
        // Runs on negative rows are passed over here; runs at or below height are never reached.
        while (next < sorted.size() && sorted[next].y < y)
            ++next;
        for (; next < sorted.size() && sorted[next].y == y; ++next) {
            // Clips the run to 0..width and makes its end exclusive: with width 10, a run 8..12
            // cuts 8..10.
            const std::int32_t cutStart = std::max<std::int32_t>(sorted[next].xStart, 0);
            const std::int32_t cutEnd = std::min<std::int32_t>(sorted[next].xEnd + 1, width);
            if (cutStart >= cutEnd)
                continue;
            // The gap before the cut stays opaque. Because x only grows, overlapping or touching
            // runs merge into one cut.
            if (cutStart > x)
                rowSpans.push_back({x, cutStart});
            x = std::max(x, cutEnd);
        }
        if (x < width)
            rowSpans.push_back({x, width});
        // Row 0 always opens the first band, so closeBand below has spans to emit even when no row
        // differs.
        if (y == 0) {
            bandSpans = rowSpans;
            bandTop = 0;
        } else if (rowSpans != bandSpans) {
            closeBand(y);
            bandSpans = rowSpans;
            bandTop = y;
        }
    }
    closeBand(height);
    return rects;
}

QByteArray encodeRegionData(const std::vector<RegionRect> &rects)
{
    RegionRect bound;
    if (!rects.empty()) {
        bound = rects.front();
        for (const RegionRect &r : rects) {
            bound.left = std::min(bound.left, r.left);
            bound.top = std::min(bound.top, r.top);
            bound.right = std::max(bound.right, r.right);
            bound.bottom = std::max(bound.bottom, r.bottom);
        }
    }
    const auto count = static_cast<std::int32_t>(rects.size());
    QByteArray out;
    out.reserve(kHeaderSize + 16 * count);
    putInt(out, kHeaderSize);
    putInt(out, kRectangleType);
    putInt(out, count);
    putInt(out, 16 * count);
    for (std::int32_t v : {bound.left, bound.top, bound.right, bound.bottom})
        putInt(out, v);
    for (const RegionRect &r : rects) {
        for (std::int32_t v : {r.left, r.top, r.right, r.bottom})
            putInt(out, v);
    }
    return out;
}

std::optional<std::vector<RegionRect>> decodeRegionData(QByteArrayView bytes)
{
    if (bytes.size() < kHeaderSize)
        return std::nullopt;
    if (intAt(bytes, 0) != kHeaderSize || intAt(bytes, 4) != kRectangleType)
        return std::nullopt;
    const std::int32_t count = intAt(bytes, 8);
    // The product is taken in 64 bits so a large count cannot overflow; bytes after the last
    // rectangle are allowed, and the length field and bounding rectangle are not read.
    if (count < 0 || static_cast<qint64>(count) * 16 > bytes.size() - kHeaderSize)
        return std::nullopt;

    std::vector<RegionRect> rects;
    rects.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        const qsizetype at = kHeaderSize + 16 * static_cast<qsizetype>(i);
        RegionRect r{intAt(bytes, at), intAt(bytes, at + 4), intAt(bytes, at + 8), intAt(bytes, at + 12)};
        if (r.left >= r.right || r.top >= r.bottom)
            return std::nullopt;
        if (!rects.empty()) {
            const RegionRect &p = rects.back();
            // Example after (0,0,2,1): (5,0,10,1) is the same band and (0,1,10,2) a later band,
            // but (2,0,4,1) is rejected because its left equals the previous right.
            const bool sameBand = r.top == p.top && r.bottom == p.bottom && r.left > p.right;
            const bool laterBand = r.top >= p.bottom;
            if (!sameBand && !laterBand)
                return std::nullopt;
        }
        rects.push_back(r);
    }
    return rects;
}

QRegion toQRegion(const std::vector<RegionRect> &rects)
{
    std::vector<QRect> qrects;
    qrects.reserve(rects.size());
    for (const RegionRect &r : rects) {
        // Coordinates beyond what QRect can hold would overflow its width; such files come only
        // from damage, and the rectangle is clamped like any off-screen area.
        constexpr std::int32_t limit = std::numeric_limits<std::int32_t>::max() / 4;
        const std::int32_t left = std::clamp(r.left, -limit, limit);
        const std::int32_t top = std::clamp(r.top, -limit, limit);
        const std::int32_t right = std::clamp(r.right, -limit, limit);
        const std::int32_t bottom = std::clamp(r.bottom, -limit, limit);
        if (left < right && top < bottom)
            qrects.emplace_back(QPoint(left, top), QPoint(right - 1, bottom - 1));
    }
    QRegion region;
    region.setRects(qrects.data(), static_cast<int>(qrects.size()));
    return region;
}

} // namespace trophalia
