/*
 * Turns a QImage into a flat block of bytes and back: a 24-byte header of the magic, a byte-order
 * mark and four 32-bit numbers, then the raw rows. Numbers are written and read in the machine's
 * own order, so the mark alone turns away data written in the other order. Decoding checks every
 * header field against the block's size before it touches the rows.
 */
#include "core/content/rawpicture.h"

#include <cstring>

namespace trophalia {

namespace {

constexpr char kMagic[4] = {'T', 'R', 'P', 'X'};
constexpr quint32 kByteOrderMark = 0x01020304;
// Four magic bytes and five 32-bit numbers, 24 bytes in all.
constexpr qsizetype kHeaderSize = 4 + 5 * 4;

void put(QByteArray &out, quint32 value)
{
    out.append(reinterpret_cast<const char *>(&value), sizeof value);
}

// memcpy reads from any address, so the header needs no alignment.
quint32 take(const char *at)
{
    quint32 value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

} // namespace

QByteArray encodeRawPicture(const QImage &image)
{
    // Only these two formats are ever written, and the see-through flag tells them apart.
    const QImage pixels = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                          : QImage::Format_RGB32);
    QByteArray out(kMagic, 4);
    put(out, kByteOrderMark);
    put(out, quint32(pixels.width()));
    put(out, quint32(pixels.height()));
    put(out, quint32(pixels.bytesPerLine()));
    put(out, pixels.format() == QImage::Format_RGB32 ? 0 : 1);
    out.append(reinterpret_cast<const char *>(pixels.constBits()), pixels.sizeInBytes());
    return out;
}

QImage decodeRawPicture(QByteArrayView bytes)
{
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, 4) != 0
        || take(bytes.data() + 4) != kByteOrderMark)
        return {};
    // A 2 by 3 picture with 8 bytes per line must be exactly 24 + 3 × 8 = 48 bytes long; any other
    // size is refused.
    const quint32 width = take(bytes.data() + 8);
    const quint32 height = take(bytes.data() + 12);
    const quint32 bytesPerLine = take(bytes.data() + 16);
    const quint32 seeThrough = take(bytes.data() + 20);
    // At most 65535 pixels a side keeps the sizes below far from overflowing.
    if (width == 0 || height == 0 || width > 0xFFFF || height > 0xFFFF || bytesPerLine < width * 4
        || bytesPerLine % 4 != 0 || seeThrough > 1 || qint64(bytesPerLine) * height != bytes.size() - kHeaderSize)
        return {};
    const auto *rows = reinterpret_cast<const uchar *>(bytes.data() + kHeaderSize);
    const QImage::Format format = seeThrough ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    // This QImage constructor points at the bytes without copying them.
    const QImage shared(rows, int(width), int(height), qsizetype(bytesPerLine), format);
    // 32-bit pixels are read as such: rows that are not aligned for them are copied.
    return reinterpret_cast<quintptr>(rows) % alignof(quint32) == 0 ? shared : shared.copy();
}

} // namespace trophalia
