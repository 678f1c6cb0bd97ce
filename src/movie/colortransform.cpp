#include "movie/colortransform.h"

#include <algorithm>

namespace trophalia::movie {

namespace {

// Transforms composed down a deep tree of sprites multiply their factors: kept within these
// bounds, every value stays finite (a channel is long saturated before a factor gets there).
constexpr float kMaxFactor = 1.0e6f;
constexpr float kMaxOffset = 1.0e9f;

// channel * mul + add as a channel value: clamped while still a float, because the product
// reaches values no int holds (converting those is undefined, and on x86 turns white into black).
int transformedChannel(int value, float mul, float add)
{
    const float v = static_cast<float>(value) * mul + add;
    if (!(v > 0.0f)) // NaN too
        return 0;
    if (v >= 255.0f)
        return 255;
    return static_cast<int>(v);
}

} // namespace

QColor ColorTransform::apply(const QColor &c) const
{
    return QColor(transformedChannel(c.red(), mul[0], add[0]), transformedChannel(c.green(), mul[1], add[1]),
                  transformedChannel(c.blue(), mul[2], add[2]), transformedChannel(c.alpha(), mul[3], add[3]));
}

QRgb ColorTransform::applyPremultiplied(QRgb p) const
{
    const int a = qAlpha(p);
    if (a == 0 && add[3] <= 0)
        return 0;
    const QRgb straight = qUnpremultiply(p);
    return qPremultiply(qRgba(transformedChannel(qRed(straight), mul[0], add[0]),
                              transformedChannel(qGreen(straight), mul[1], add[1]),
                              transformedChannel(qBlue(straight), mul[2], add[2]),
                              transformedChannel(a, mul[3], add[3])));
}

ColorTransform ColorTransform::after(const ColorTransform &inner) const
{
    ColorTransform out;
    for (int i = 0; i < 4; ++i) {
        out.mul[i] = std::clamp(mul[i] * inner.mul[i], -kMaxFactor, kMaxFactor);
        out.add[i] = std::clamp(mul[i] * inner.add[i] + add[i], -kMaxOffset, kMaxOffset);
    }
    return out;
}

} // namespace trophalia::movie
