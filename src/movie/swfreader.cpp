/*
 * Reads the compound records of movie tags on top of BitReader's bit fields: each record starts
 * and ends byte-aligned, and its variable-width fields take their bit count from a size field read
 * just before them.
 */
#include "movie/swfreader.h"

namespace trophalia::movie {

int SwfReader::count(bool extended)
{
    const int n = u8();
    // 0xFF escapes to a 16-bit count only when extended; otherwise it is the count 255.
    if (n == 0xFF && extended)
        return u16();
    return n;
}

QColor SwfReader::rgb()
{
    const int r = u8();
    const int g = u8();
    const int b = u8();
    return QColor(r, g, b);
}

QColor SwfReader::rgba()
{
    QColor c = rgb();
    c.setAlpha(u8());
    return c;
}

QRectF SwfReader::rect()
{
    align();
    const int n = static_cast<int>(ub(5));
    const double xmin = sb(n);
    const double xmax = sb(n);
    const double ymin = sb(n);
    const double ymax = sb(n);
    align();
    // Normalized, so a rectangle stored with min above max still gets a positive size.
    return QRectF(QPointF(xmin, ymin), QPointF(xmax, ymax)).normalized();
}

QTransform SwfReader::matrix()
{
    align();
    double sx = 1;
    double sy = 1;
    double r0 = 0;
    double r1 = 0;
    if (ub(1)) {
        const int n = static_cast<int>(ub(5));
        sx = fb(n);
        sy = fb(n);
    }
    if (ub(1)) {
        const int n = static_cast<int>(ub(5));
        r0 = fb(n);
        r1 = fb(n);
    }
    const int n = static_cast<int>(ub(5));
    const double tx = sb(n);
    const double ty = sb(n);
    align();
    // Scale defaults to 1 and the rotate-skew terms to 0 when their flags are clear.
    return QTransform(sx, r0, r1, sy, tx, ty);
}

ColorTransform SwfReader::cxform(bool withAlpha)
{
    align();
    ColorTransform c;
    const bool hasAdd = ub(1);
    const bool hasMul = ub(1);
    const int n = static_cast<int>(ub(4));
    const int channels = withAlpha ? 4 : 3;
    if (hasMul)
        for (int i = 0; i < channels; ++i)
            c.mul[i] = static_cast<float>(sb(n) / 256.0);
    if (hasAdd)
        for (int i = 0; i < channels; ++i)
            c.add[i] = static_cast<float>(sb(n));
    align();
    return c;
}

} // namespace trophalia::movie
