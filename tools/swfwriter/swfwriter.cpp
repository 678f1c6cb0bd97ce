/*
 * Builds an SWF movie in memory. tag() appends each record with its short or long header to one
 * buffer. finish() prepends the frame rectangle, frame rate and frame count, appends the End tag,
 * then puts the signature, version and length in front. Tags are stored as given, so they must be
 * written in playback order. finish leaves the writer unchanged, and finishLzma reuses its
 * uncompressed output, repacking everything after the eight header bytes.
 */
#include "swfwriter/swfwriter.h"

#include "swfwriter/bitwriter.h"

#include <lzma.h>
#include <zlib.h>

namespace trophalia::tools {
namespace {

// The frame rectangle in twips, 20 bits a field (up to 26214 pixels).
QByteArray frameRect(QSize size)
{
    // The five-bit field width comes first, then Xmin, Xmax, Ymin and Ymax in twips; 550 x 400
    // pixels gives 11000 and 8000.
    const int nbits = 20;
    BitWriter out;
    out.ub(nbits, 5);
    for (int field : {0, size.width() * 20, 0, size.height() * 20})
        out.ub(static_cast<std::uint32_t>(field), nbits);
    return out.take();
}

} // namespace

SwfWriter::SwfWriter(int version, QSize frameSizePixels, double frameRate)
    : version_(version), size_(frameSizePixels), rate_(frameRate)
{
}

void SwfWriter::tag(std::uint16_t code, QByteArrayView body)
{
    // Bodies under 63 bytes keep their length in the low six bits, and 0x3F marks the long form
    // with a 32-bit length. A 3-byte background body with code 9 gives (9 << 6) | 3 = 579.
    if (body.size() < 0x3F) {
        appendU16(tags_, static_cast<std::uint16_t>((code << 6) | body.size()));
    } else {
        appendU16(tags_, static_cast<std::uint16_t>((code << 6) | 0x3F));
        appendU32(tags_, static_cast<std::uint32_t>(body.size()));
    }
    tags_.append(body.data(), body.size());
}

void SwfWriter::setBackgroundColor(QColor color)
{
    const char rgb[3] = {static_cast<char>(color.red()), static_cast<char>(color.green()),
                         static_cast<char>(color.blue())};
    tag(9, QByteArrayView(rgb, 3));
}

void SwfWriter::showFrame(int count)
{
    for (int i = 0; i < count; ++i) {
        tag(1, {});
        ++frames_;
    }
}

QByteArray SwfWriter::finish(bool compressed) const
{
    QByteArray body = frameRect(size_);
    // The rate is stored as 8.8 fixed point, rounded: 29.97 fps becomes 7672.32 + 0.5, stored as
    // 7672.
    appendU16(body, static_cast<std::uint16_t>(rate_ * 256.0 + 0.5));
    appendU16(body, static_cast<std::uint16_t>(declaredFrames_ >= 0 ? declaredFrames_ : frames_));
    body += tags_;
    appendU16(body, 0); // End

    QByteArray file;
    file.append(compressed ? 'C' : 'F');
    file.append("WS", 2);
    file.append(static_cast<char>(version_));
    // The length is that of the whole uncompressed file, header included, even when the body is
    // compressed.
    appendU32(file, static_cast<std::uint32_t>(8 + body.size()));
    if (!compressed)
        return file + body;

    uLongf bound = compressBound(static_cast<uLong>(body.size()));
    QByteArray packed(static_cast<qsizetype>(bound), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef *>(packed.data()), &bound, reinterpret_cast<const Bytef *>(body.constData()),
              static_cast<uLong>(body.size()), Z_BEST_COMPRESSION);
    packed.resize(static_cast<qsizetype>(bound));
    return file + packed;
}

QByteArray SwfWriter::finishLzma() const
{
    const QByteArray plain = finish(false);
    const QByteArray body = plain.sliced(8);
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6);
    lzma_stream stream = LZMA_STREAM_INIT;
    QByteArray packed;
    if (lzma_alone_encoder(&stream, &options) != LZMA_OK)
        return packed;
    packed.resize(body.size() + body.size() / 2 + 1024);
    stream.next_in = reinterpret_cast<const uint8_t *>(body.constData());
    stream.avail_in = static_cast<size_t>(body.size());
    stream.next_out = reinterpret_cast<uint8_t *>(packed.data());
    stream.avail_out = static_cast<size_t>(packed.size());
    while (lzma_code(&stream, LZMA_FINISH) == LZMA_OK) {
    }
    packed.resize(packed.size() - static_cast<qsizetype>(stream.avail_out));
    lzma_end(&stream);
    // The stand-alone header holds five property bytes and eight size bytes; a ZWS file keeps
    // the properties only, after the compressed length.
    const QByteArray props = packed.left(5);
    const QByteArray data = packed.sliced(13);
    QByteArray file = plain.left(8);
    // Only the signature changes; the version and the uncompressed length are kept from the plain
    // header.
    file[0] = 'Z';
    appendU32(file, static_cast<std::uint32_t>(data.size()));
    return file + props + data;
}

} // namespace trophalia::tools
