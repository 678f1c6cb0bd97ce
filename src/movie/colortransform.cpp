#include "movie/colortransform.h"

#include <algorithm>

namespace trophalia::movie {

QColor ColorTransform::apply(const QColor &c) const
{
    auto channel = [&](int i, int v) { return std::clamp(static_cast<int>(v * mul[i] + add[i]), 0, 255); };
    return QColor(channel(0, c.red()), channel(1, c.green()), channel(2, c.blue()), channel(3, c.alpha()));
}

QRgb ColorTransform::applyPremultiplied(QRgb p) const
{
    const int a = qAlpha(p);
    if (a == 0 && add[3] <= 0)
        return 0;
    const QRgb straight = qUnpremultiply(p);
    auto channel = [&](int i, int v) { return std::clamp(static_cast<int>(v * mul[i] + add[i]), 0, 255); };
    return qPremultiply(qRgba(channel(0, qRed(straight)), channel(1, qGreen(straight)), channel(2, qBlue(straight)),
                              channel(3, a)));
}

ColorTransform ColorTransform::after(const ColorTransform &inner) const
{
    ColorTransform out;
    for (int i = 0; i < 4; ++i) {
        out.mul[i] = mul[i] * inner.mul[i];
        out.add[i] = mul[i] * inner.add[i] + add[i];
    }
    return out;
}

} // namespace trophalia::movie
