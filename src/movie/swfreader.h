#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QRectF>
#include <QTransform>

#include <cstdint>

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

// Reads the fields of movie tags without ever leaving its bytes. A read past the end yields
// zeros and marks the reader as failed; callers check ok() where it matters.
class SwfReader
{
public:
    explicit SwfReader(QByteArrayView data) : data_(data) {}

    bool ok() const { return ok_; }
    bool atEnd() const { return bytePos() >= data_.size(); }
    qsizetype bytePos() const { return static_cast<qsizetype>((bit_ + 7) / 8); }
    qsizetype remaining() const { return data_.size() - bytePos(); }
    void fail() { ok_ = false; }

    void align() { bit_ = (bit_ + 7) & ~static_cast<qint64>(7); }
    std::uint32_t ub(int count);
    std::int32_t sb(int count);
    double fb(int count) { return sb(count) / 65536.0; }

    std::uint8_t u8();
    std::uint16_t u16();
    std::int16_t s16() { return static_cast<std::int16_t>(u16()); }
    std::uint32_t u32();
    // Byte-aligned fixed point numbers.
    double fixed8() { return s16() / 256.0; }
    // A count of style entries: one byte, 0xFF meaning a 16-bit count follows (when `extended`).
    int count(bool extended);

    QByteArrayView bytes(qsizetype count);
    QByteArrayView rest();
    void skip(qsizetype count);
    QByteArray string();

    QColor rgb();
    QColor rgba();
    QRectF rect();        // twips
    QTransform matrix();  // translation in twips
    ColorTransform cxform(bool withAlpha);

private:
    QByteArrayView data_;
    qint64 bit_ = 0;
    bool ok_ = true;
};

} // namespace trophalia::movie
