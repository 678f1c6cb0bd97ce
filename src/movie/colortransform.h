#pragma once

#include <QColor>

namespace trophalia::movie {

// A colour transform: each channel becomes channel * mul + add, in 0..255 units.
struct ColorTransform
{
    float mul[4] = {1, 1, 1, 1}; // red, green, blue, alpha
    float add[4] = {0, 0, 0, 0};

    bool isIdentity() const
    {
        return mul[0] == 1 && mul[1] == 1 && mul[2] == 1 && mul[3] == 1 && add[0] == 0 && add[1] == 0 && add[2] == 0 &&
               add[3] == 0;
    }
    QColor apply(const QColor &c) const;
    QRgb applyPremultiplied(QRgb premultiplied) const;
    // This transform applied after `inner`.
    ColorTransform after(const ColorTransform &inner) const;
};

} // namespace trophalia::movie
