/*
 * Builds cache keys for shape pictures and hands out their entries, emptying the whole cache once
 * the entry count or the pixels of all pictures pass their caps.
 */
#include "movie/shapecache.h"

#include <cmath>

namespace trophalia::movie {

ShapeCache::Key ShapeCache::keyOf(std::uint16_t id, const QTransform &device, const ColorTransform &cx)
{
    Key key;
    key.id = id;
    key.linear = {device.m11(), device.m12(), device.m21(), device.m22()};
    // Doubled fraction of the offset, floored, so 0 or 1: dx 10.7 has fraction 0.7, giving 1.4 and
    // so 1; dx -0.3 has fraction 0.7 too.
    key.phaseX = int(std::floor((device.dx() - std::floor(device.dx())) * 2));
    key.phaseY = int(std::floor((device.dy() - std::floor(device.dy())) * 2));
    key.colour = {cx.mul[0], cx.mul[1], cx.mul[2], cx.mul[3], cx.add[0], cx.add[1], cx.add[2], cx.add[3]};
    return key;
}

ShapeCache::Entry &ShapeCache::use(const Key &key)
{
    if (entries_.size() >= kMaxEntries && !entries_.count(key)) {
        entries_.clear();
        pixels_ = 0;
    }
    Entry &entry = entries_[key];
    ++entry.uses;
    return entry;
}

void ShapeCache::account(const Entry &entry)
{
    pixels_ += qint64(entry.picture.width()) * entry.picture.height();
    if (pixels_ > kMaxPixels) {
        // Kept for this drawing by the caller's copy; the next one starts afresh.
        entries_.clear();
        pixels_ = 0;
    }
}

} // namespace trophalia::movie
