/*
 * Encodes QImage pictures as SWF bitmap tag bodies and passes each to SwfWriter::tag with its tag
 * code. Lossless pictures are flattened into byte rows and zlib-compressed by the local deflate
 * helper. JPEG pictures go through the jpeg helper, which saves them with Qt's image writer, and
 * DefineBitsJPEG3 adds a compressed alpha plane after the JPEG data. Each function builds its body
 * in a fresh BitWriter that starts with the character id.
 */
#include "swfwriter/imagetags.h"

#include "swfwriter/bitwriter.h"

#include <QBuffer>
#include <QHash>

#include <zlib.h>

namespace trophalia::tools {
namespace {

// compressBound gives the largest size zlib can produce, so the buffer is always big enough;
// compress2 lowers `bound` to the bytes actually written, and the resize trims the rest.
QByteArray deflate(const QByteArray &raw)
{
    uLongf bound = compressBound(static_cast<uLong>(raw.size()));
    QByteArray packed(static_cast<qsizetype>(bound), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef *>(packed.data()), &bound, reinterpret_cast<const Bytef *>(raw.constData()),
              static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION);
    packed.resize(static_cast<qsizetype>(bound));
    return packed;
}

// The image is converted to RGB32 before saving, so any alpha is dropped from the JPEG; `quality`
// is passed straight to Qt's writer.
QByteArray jpeg(const QImage &image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", quality);
    return bytes;
}

} // namespace

void defineBitsLossless(SwfWriter &writer, std::uint16_t id, const QImage &image, bool withAlpha)
{
    // Lossless2 stores premultiplied ARGB; Lossless stores a padding byte and RGB.
    const QImage argb = image.convertToFormat(withAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    QByteArray raw;
    // Four bytes per pixel in alpha-red-green-blue order; without alpha the first byte is the
    // constant 0xFF.
    raw.reserve(static_cast<qsizetype>(argb.width()) * argb.height() * 4);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            raw.append(static_cast<char>(withAlpha ? qAlpha(line[x]) : 0xFF));
            raw.append(static_cast<char>(qRed(line[x])));
            raw.append(static_cast<char>(qGreen(line[x])));
            raw.append(static_cast<char>(qBlue(line[x])));
        }
    }
    BitWriter out;
    out.u16(id);
    out.u8(5);
    out.u16(argb.width());
    out.u16(argb.height());
    out.bytes(deflate(raw));
    // 36 is DefineBitsLossless2 and 20 is DefineBitsLossless.
    writer.tag(withAlpha ? 36 : 20, out.take());
}

void defineBitsLosslessIndexed(SwfWriter &writer, std::uint16_t id, const QImage &image, bool withAlpha)
{
    // The colour table holds the picture's first 256 distinct colours; later ones take entry 0.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> table;
    QHash<QRgb, int> index;
    QByteArray indices;
    // Each row of indices is padded to a multiple of four bytes: a width of 5 gives a stride of 8,
    // so three zero bytes end each row.
    const int stride = (argb.width() + 3) & ~3;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // Without alpha every colour is forced opaque, so colours that differ only in alpha
            // share one table entry.
            const QRgb c = withAlpha ? line[x] : (line[x] | 0xFF000000u);
            auto it = index.find(c);
            if (it == index.end() && table.size() < 256) {
                it = index.insert(c, static_cast<int>(table.size()));
                table.append(c);
            }
            // `it` stays at end() only when the table is full and the colour is new, so such
            // pixels use index 0.
            indices.append(static_cast<char>(it == index.end() ? 0 : it.value()));
        }
        indices.append(QByteArray(stride - argb.width(), '\0'));
    }
    // An image with no pixels still gets one table entry, so the count byte below (size minus one)
    // is not negative.
    if (table.isEmpty())
        table.append(0);
    QByteArray raw;
    for (QRgb c : table) {
        // Table entries are premultiplied and are four bytes (RGBA) with alpha or three bytes
        // (RGB) without; the index rows follow them in the same compressed block.
        const QRgb p = qPremultiply(c);
        raw.append(static_cast<char>(qRed(p)));
        raw.append(static_cast<char>(qGreen(p)));
        raw.append(static_cast<char>(qBlue(p)));
        if (withAlpha)
            raw.append(static_cast<char>(qAlpha(p)));
    }
    raw += indices;
    BitWriter out;
    out.u16(id);
    out.u8(3);
    out.u16(argb.width());
    out.u16(argb.height());
    // The count is stored minus one: 256 colours give 255.
    out.u8(static_cast<int>(table.size()) - 1);
    out.bytes(deflate(raw));
    writer.tag(withAlpha ? 36 : 20, out.take());
}

void defineBitsJpeg2(SwfWriter &writer, std::uint16_t id, const QImage &image, int quality)
{
    BitWriter out;
    out.u16(id);
    out.bytes(jpeg(image, quality));
    writer.tag(21, out.take());
}

void defineBitsJpeg3(SwfWriter &writer, std::uint16_t id, const QImage &image, int quality)
{
    // The JPEG data comes first, with its length in front so that a reader can find where the
    // alpha plane begins.
    const QByteArray data = jpeg(image, quality);
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray alpha;
    // One alpha byte per pixel, row by row, with no row padding.
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            alpha.append(static_cast<char>(qAlpha(line[x])));
    }
    BitWriter out;
    out.u16(id);
    out.u32(static_cast<std::uint32_t>(data.size()));
    out.bytes(data);
    out.bytes(deflate(alpha));
    writer.tag(35, out.take());
}

} // namespace trophalia::tools
