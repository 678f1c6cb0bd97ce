/*
 * Encoders for the bit-packed fields of movie tags. BitWriter collects bits in a one-byte
 * accumulator and appends each byte as it fills. Every whole-byte writer and every compound record
 * first pads to a byte boundary with zero bits, so callers can mix fields freely, and take()
 * returns whole bytes. Rectangles, matrices and colour transforms each pick, through signedBits,
 * the smallest field width that holds all their values.
 */
#pragma once

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace trophalia::tools {

// Whole little-endian values appended to a tag body or a file.
inline void appendU16(QByteArray &out, std::uint16_t value)
{
    // Low byte first: 0x1234 appends 0x34, then 0x12.
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8));
}

inline void appendU32(QByteArray &out, std::uint32_t value)
{
    appendU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    appendU16(out, static_cast<std::uint16_t>(value >> 16));
}

// The colour transform of a placed object: each channel becomes channel * mul + add (add in
// 0..255 units), alpha included.
struct ColorTransform
{
    double mulR = 1, mulG = 1, mulB = 1, mulA = 1;
    int addR = 0, addG = 0, addB = 0, addA = 0;
};

// Writes the bit-packed fields of movie tags, most significant bit first. Whole-byte values
// are written little-endian on the next byte boundary.
class BitWriter
{
public:
    // Writes the low `bits` bits of value, highest first, so ub(5, 3) adds 1, 0, 1. Higher bits of
    // value are dropped.
    void ub(std::uint32_t value, int bits)
    {
        for (int i = bits - 1; i >= 0; --i) {
            acc_ = static_cast<std::uint8_t>((acc_ << 1) | ((value >> i) & 1u));
            if (++accBits_ == 8) {
                out_.append(static_cast<char>(acc_));
                acc_ = 0;
                accBits_ = 0;
            }
        }
    }
    // Writes the two's-complement low bits, so -1 in 4 bits becomes 1111. The width must come from
    // signedBits for the value to read back unchanged.
    void sb(std::int32_t value, int bits) { ub(static_cast<std::uint32_t>(value), bits); }
    // Pads with zero bits. Does nothing when the writer is already on a boundary.
    void align()
    {
        if (accBits_ > 0)
            ub(0, 8 - accBits_);
    }
    void u8(int value)
    {
        align();
        out_.append(static_cast<char>(value & 0xFF));
    }
    void u16(int value)
    {
        u8(value);
        u8(value >> 8);
    }
    void u32(std::uint32_t value)
    {
        u16(static_cast<int>(value & 0xFFFF));
        u16(static_cast<int>(value >> 16));
    }
    void bytes(const QByteArray &data)
    {
        align();
        out_ += data;
    }
    // A zero-terminated string.
    void string(const QString &text)
    {
        align();
        out_ += text.toUtf8();
        out_.append('\0');
    }
    void rgb(const QColor &c)
    {
        u8(c.red());
        u8(c.green());
        u8(c.blue());
    }
    void rgba(const QColor &c)
    {
        rgb(c);
        u8(c.alpha());
    }

    // Bits needed for `value` as a signed field.
    static int signedBits(std::int64_t value)
    {
        // Smallest width whose signed range holds value. 0 and -1 need 1 bit, 100 needs 8 (range
        // -128..127) and 128 needs 9. The search stops at 32.
        int bits = 1;
        while (bits < 32 && !(value >= -(std::int64_t{1} << (bits - 1)) && value < (std::int64_t{1} << (bits - 1))))
            ++bits;
        return bits;
    }
    // Twentieths of a pixel, rounded: 10.5 pixels give 210.
    static int twips(double pixels) { return static_cast<int>(std::lround(pixels * 20.0)); }

    // A rectangle given in twips.
    void rectTwips(int xmin, int xmax, int ymin, int ymax)
    {
        align();
        // One width serves all four coordinates and is stored in 5 bits. A 550 x 400 pixel frame
        // (0, 11000, 0, 8000 twips) needs 15 bits.
        const int nbits = std::max({signedBits(xmin), signedBits(xmax), signedBits(ymin), signedBits(ymax)});
        ub(static_cast<std::uint32_t>(nbits), 5);
        sb(xmin, nbits);
        sb(xmax, nbits);
        sb(ymin, nbits);
        sb(ymax, nbits);
        align();
    }
    // A rectangle given in pixels.
    void rect(const QRectF &r)
    {
        rectTwips(twips(r.left()), twips(r.right()), twips(r.top()), twips(r.bottom()));
    }
    // A matrix whose scale and rotation are written as they are and whose translation is given
    // in twips.
    void matrixTwips(const QTransform &m)
    {
        align();
        auto fixed = [](double v) { return static_cast<std::int32_t>(std::lround(v * 65536.0)); };
        // The scale and rotate parts are each written only when they differ from the identity.
        // Values are 16.16 fixed point, so a scale of 1.5 becomes 98304.
        const bool hasScale = m.m11() != 1.0 || m.m22() != 1.0;
        ub(hasScale, 1);
        if (hasScale) {
            const int n = std::max(signedBits(fixed(m.m11())), signedBits(fixed(m.m22())));
            ub(static_cast<std::uint32_t>(n), 5);
            sb(fixed(m.m11()), n);
            sb(fixed(m.m22()), n);
        }
        const bool hasRotate = m.m12() != 0.0 || m.m21() != 0.0;
        ub(hasRotate, 1);
        if (hasRotate) {
            const int n = std::max(signedBits(fixed(m.m12())), signedBits(fixed(m.m21())));
            ub(static_cast<std::uint32_t>(n), 5);
            sb(fixed(m.m12()), n);
            sb(fixed(m.m21()), n);
        }
        const auto tx = static_cast<std::int32_t>(std::lround(m.dx()));
        const auto ty = static_cast<std::int32_t>(std::lround(m.dy()));
        // A zero translation is written as a zero width with no value bits.
        const int n = (tx == 0 && ty == 0) ? 0 : std::max(signedBits(tx), signedBits(ty));
        ub(static_cast<std::uint32_t>(n), 5);
        sb(tx, n);
        sb(ty, n);
        align();
    }
    // A placement matrix given in pixels (its translation is converted to twips).
    void matrix(const QTransform &m)
    {
        // Only dx and dy are multiplied by 20; the scale and rotation pass through unchanged.
        matrixTwips(QTransform(m.m11(), m.m12(), m.m21(), m.m22(), m.dx() * 20.0, m.dy() * 20.0));
    }
    void cxform(const ColorTransform &c, bool withAlpha)
    {
        align();
        // Multipliers are 8.8 fixed point, so 1.0 is 256, and a transform whose multipliers are
        // all 256 omits the multiply part. One width covers both parts: a multiplier of 0.5 (128)
        // needs 9 bits, as does an add of 255.
        auto mul = [](double v) { return static_cast<std::int32_t>(std::lround(v * 256.0)); };
        const std::int32_t m[4] = {mul(c.mulR), mul(c.mulG), mul(c.mulB), mul(c.mulA)};
        const std::int32_t a[4] = {c.addR, c.addG, c.addB, c.addA};
        // Without alpha, only three channels are tested and written, so mulA and addA are ignored.
        const int count = withAlpha ? 4 : 3;
        bool hasMul = false;
        bool hasAdd = false;
        int n = 1;
        for (int i = 0; i < count; ++i) {
            hasMul = hasMul || m[i] != 256;
            hasAdd = hasAdd || a[i] != 0;
        }
        for (int i = 0; i < count; ++i) {
            if (hasMul)
                n = std::max(n, signedBits(m[i]));
            if (hasAdd)
                n = std::max(n, signedBits(a[i]));
        }
        ub(hasAdd, 1);
        ub(hasMul, 1);
        ub(static_cast<std::uint32_t>(n), 4);
        if (hasMul)
            for (int i = 0; i < count; ++i)
                sb(m[i], n);
        if (hasAdd)
            for (int i = 0; i < count; ++i)
                sb(a[i], n);
        align();
    }

    // Pads the last byte, hands over the bytes and empties the buffer, so the writer can be
    // reused.
    QByteArray take()
    {
        align();
        QByteArray result = out_;
        out_.clear();
        return result;
    }
    const QByteArray &data() const { return out_; }

private:
    QByteArray out_;
    std::uint8_t acc_ = 0;
    int accBits_ = 0;
};

} // namespace trophalia::tools
