#include "movie/swfreader.h"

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

std::uint32_t SwfReader::ub(int count)
{
    if (count <= 0)
        return 0;
    if (count > 32 || bit_ + count > static_cast<qint64>(data_.size()) * 8) {
        ok_ = false;
        bit_ = static_cast<qint64>(data_.size()) * 8;
        return 0;
    }
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        const auto byte = static_cast<std::uint8_t>(data_[static_cast<qsizetype>(bit_ >> 3)]);
        value = (value << 1) | ((byte >> (7 - (bit_ & 7))) & 1u);
        ++bit_;
    }
    return value;
}

std::int32_t SwfReader::sb(int count)
{
    const std::uint32_t raw = ub(count);
    if (count <= 0 || count >= 32)
        return static_cast<std::int32_t>(raw);
    if (raw & (1u << (count - 1)))
        return static_cast<std::int32_t>(raw | ~((1u << count) - 1));
    return static_cast<std::int32_t>(raw);
}

std::uint8_t SwfReader::u8()
{
    align();
    return static_cast<std::uint8_t>(ub(8));
}

std::uint16_t SwfReader::u16()
{
    const std::uint16_t lo = u8();
    return static_cast<std::uint16_t>(lo | (u8() << 8));
}

std::uint32_t SwfReader::u32()
{
    const std::uint32_t lo = u16();
    return lo | (static_cast<std::uint32_t>(u16()) << 16);
}

int SwfReader::count(bool extended)
{
    const int n = u8();
    if (n == 0xFF && extended)
        return u16();
    return n;
}

QByteArrayView SwfReader::bytes(qsizetype count)
{
    align();
    const qsizetype pos = bytePos();
    if (count < 0 || count > data_.size() - pos) {
        ok_ = false;
        bit_ = static_cast<qint64>(data_.size()) * 8;
        return {};
    }
    bit_ += static_cast<qint64>(count) * 8;
    return data_.sliced(pos, count);
}

QByteArrayView SwfReader::rest()
{
    align();
    return bytes(remaining());
}

void SwfReader::skip(qsizetype count)
{
    (void)bytes(count);
}

QByteArray SwfReader::string()
{
    align();
    const qsizetype pos = bytePos();
    const qsizetype end = data_.indexOf('\0', pos);
    if (end < 0) {
        ok_ = false;
        bit_ = static_cast<qint64>(data_.size()) * 8;
        return data_.sliced(pos).toByteArray();
    }
    bit_ = static_cast<qint64>(end + 1) * 8;
    return data_.sliced(pos, end - pos).toByteArray();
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
