#pragma once

#include "movie/colortransform.h"

#include <QImage>
#include <QPoint>
#include <QTransform>

#include <cstdint>
#include <map>
#include <tuple>

namespace trophalia::movie {

// Pictures of shapes as last drawn, for shapes that only move: a shape drawn again with the same
// scale, rotation and colour transform, in the same half of a pixel, is copied from its picture
// instead of being filled and stroked again (so it lands within a quarter of a pixel of where it
// belongs, which moving shapes never show). A shape enters the cache the second time it is drawn the same way, so shapes that turn or grow
// every frame never pay for it.
class ShapeCache
{
public:
    // Pixels of all pictures kept together, and pictures kept; beyond either, the cache starts
    // afresh.
    static constexpr qint64 kMaxPixels = 8 * 1024 * 1024;
    static constexpr std::size_t kMaxEntries = 4096;
    // Shapes larger than this on screen are always drawn.
    static constexpr int kMaxSide = 512;

    struct Key
    {
        std::uint16_t id = 0;
        std::tuple<double, double, double, double> linear; // of the device transform
        int phaseX = 0, phaseY = 0;                         // halves of a pixel
        std::tuple<float, float, float, float, float, float, float, float> colour;
        auto operator<=>(const Key &) const = default;
    };

    struct Entry
    {
        int uses = 0;
        QImage picture; // premultiplied, drawn at `offset` from the shape's whole-pixel origin
        QPoint offset;
    };

    static Key keyOf(std::uint16_t id, const QTransform &device, const ColorTransform &cx);
    // The entry for `key`, counting one more use; nullptr when the cache is full and was cleared.
    Entry &use(const Key &key);
    void account(const Entry &entry);

private:
    std::map<Key, Entry> entries_;
    qint64 pixels_ = 0;
};

} // namespace trophalia::movie
