/*
 * Turns the bytes of a movie file into a MovieData. It checks the three-byte signature, unpacks a
 * zlib or LZMA body or copies a plain one, reads the frame rectangle, rate and count at the body's
 * start, and then splits the rest into top-level tags. Both decoders grow their output in 256 KiB
 * pieces and give up once it has reached kMaxBytes. fromFile reads through RegularFile, turns each
 * failure into an error text, and hands good bytes to fromBytes.
 */
#include "movie/moviedata.h"

#include "movie/swfreader.h"
#include "platform/regularfile.h"

#include <QtEndian>

#include <lzma.h>
#include <zlib.h>

namespace trophalia::movie {
namespace {

using namespace Qt::StringLiterals;

// Callers pass a null pointer when they don't want the text.
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Inflates a zlib stream without trusting any declared size; stops at kMaxBytes.
std::optional<QByteArray> inflate(QByteArrayView compressed)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    QByteArray out;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        // The limit is checked before each new piece is added, for as long as zlib still reports
        // Z_OK.
        if (out.size() >= MovieData::kMaxBytes) {
            inflateEnd(&stream);
            return std::nullopt;
        }
        const qsizetype chunk = 256 * 1024;
        const qsizetype before = out.size();
        out.resize(before + chunk);
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + before);
        stream.avail_out = static_cast<uInt>(chunk);
        status = ::inflate(&stream, Z_NO_FLUSH);
        // Shrinks back to what was written. If zlib filled 100 KiB of a 256 KiB piece, avail_out
        // is 156 KiB and the array grows by only 100 KiB.
        out.resize(before + chunk - static_cast<qsizetype>(stream.avail_out));
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break; // truncated stream: keep what came out
    }
    inflateEnd(&stream);
    // Other zlib errors keep the bytes already inflated and fail only when nothing came out.
    // Z_BUF_ERROR is accepted like a normal end.
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
        return out.isEmpty() ? std::nullopt : std::optional<QByteArray>(out);
    return out;
}

// Decodes the LZMA stream of a ZWS file: five property bytes, then the data. The header's length
// only tells the decoder where the data ends; output stops at kMaxBytes whatever it says.
std::optional<QByteArray> unlzma(QByteArrayView props, QByteArrayView data, std::uint32_t declaredLength)
{
    QByteArray header = props.toByteArray();
    // The LZMA alone header wants the properties followed by an 8-byte uncompressed size. The
    // file's declared length counts the 8-byte file header, so 8 is taken off, and lengths under 8
    // give 0.
    const std::uint64_t size = declaredLength >= 8 ? declaredLength - 8 : 0;
    char sizeBytes[8];
    qToLittleEndian(size, sizeBytes);
    header.append(sizeBytes, 8);
    lzma_stream stream = LZMA_STREAM_INIT;
    // Allows the decoder up to 512 MiB of memory.
    if (lzma_alone_decoder(&stream, 512u * 1024 * 1024) != LZMA_OK)
        return std::nullopt;
    QByteArray out;
    lzma_ret status = LZMA_OK;
    // The built header goes in first and the compressed data after it, as one stream.
    for (QByteArrayView input : {QByteArrayView(header), data}) {
        stream.next_in = reinterpret_cast<const uint8_t *>(input.data());
        stream.avail_in = static_cast<size_t>(input.size());
        // Feeding stops at the first status other than LZMA_OK, including LZMA_STREAM_END.
        while (status == LZMA_OK && stream.avail_in > 0) {
            if (out.size() >= MovieData::kMaxBytes) {
                lzma_end(&stream);
                return std::nullopt;
            }
            const qsizetype chunk = 256 * 1024;
            const qsizetype before = out.size();
            out.resize(before + chunk);
            stream.next_out = reinterpret_cast<uint8_t *>(out.data() + before);
            stream.avail_out = static_cast<size_t>(chunk);
            status = lzma_code(&stream, LZMA_RUN);
            out.resize(before + chunk - static_cast<qsizetype>(stream.avail_out));
        }
    }
    lzma_end(&stream);
    // As with inflate, a failing stream still yields what was decoded before the failure.
    if (status != LZMA_OK && status != LZMA_STREAM_END && out.isEmpty())
        return std::nullopt;
    return out;
}

} // namespace

std::vector<Tag> MovieData::readTags(QByteArrayView data, qsizetype base)
{
    std::vector<Tag> tags;
    qsizetype pos = 0;
    // Each tag header is 16 bits, little-endian. The upper 10 bits are the code and the lower 6
    // the length, and 0x3F means a 32-bit length follows. For example, 0x0040 is code 1
    // (ShowFrame) with length 0.
    while (pos + 2 <= data.size()) {
        const auto header = qFromLittleEndian<std::uint16_t>(data.data() + pos);
        pos += 2;
        Tag tag;
        tag.code = static_cast<std::uint16_t>(header >> 6);
        qint64 length = header & 0x3F;
        if (length == 0x3F) {
            if (pos + 4 > data.size())
                break;
            length = qFromLittleEndian<std::uint32_t>(data.data() + pos);
            pos += 4;
        }
        // Comparing with the bytes left, rather than adding to pos, keeps a huge 32-bit length
        // from overflowing. A tag that runs past the end is dropped and ends the list.
        if (length > data.size() - pos)
            break;
        // base turns the offset within data into one within the whole body, as tagBody expects.
        tag.offset = base + pos;
        tag.length = static_cast<qsizetype>(length);
        pos += tag.length;
        // The End tag is not stored, and anything after it is ignored.
        if (tag.code == kTagEnd)
            break;
        tags.push_back(tag);
    }
    return tags;
}

std::optional<MovieData> MovieData::fromBytes(QByteArrayView file, QString *error)
{
    // Three signature bytes, a version byte and the 32-bit declared length.
    if (file.size() < 8) {
        setError(error, u"file too short for a movie header"_s);
        return std::nullopt;
    }
    MovieData movie;
    const char sig = file[0];
    if ((sig != 'F' && sig != 'C' && sig != 'Z') || file[1] != 'W' || file[2] != 'S') {
        setError(error, u"not a movie file"_s);
        return std::nullopt;
    }
    movie.signature_ = sig;
    movie.version_ = static_cast<std::uint8_t>(file[3]);
    movie.declaredLength_ = qFromLittleEndian<std::uint32_t>(file.data() + 4);

    if (sig == 'C') {
        auto inflated = inflate(file.sliced(8));
        if (!inflated) {
            setError(error, u"compressed movie data is damaged or too large"_s);
            return std::nullopt;
        }
        movie.body_ = std::move(*inflated);
    } else if (sig == 'Z') {
        // After the header: the compressed length (4 bytes) and the LZMA properties (5 bytes).
        auto unpacked = file.size() >= 17 ? unlzma(file.sliced(12, 5), file.sliced(17), movie.declaredLength_)
                                          : std::nullopt;
        if (!unpacked) {
            setError(error, u"compressed movie data is damaged or too large"_s);
            return std::nullopt;
        }
        movie.body_ = std::move(*unpacked);
    } else {
        // A plain body is copied, so the same size limit applies to it.
        if (file.size() - 8 > kMaxBytes) {
            setError(error, u"movie too large"_s);
            return std::nullopt;
        }
        movie.body_ = file.sliced(8).toByteArray();
    }

    // The rest of the header: the frame rectangle, the frame rate (8.8 fixed point) and the frame
    // count.
    SwfReader header(movie.body_);
    // The rectangle has a variable length, so where the tags start is known only after reading it.
    const QRectF frameRect = header.rect();
    const std::uint16_t rate = header.u16();
    const std::uint16_t frameCount = header.u16();
    if (!header.ok()) {
        setError(error, u"movie header is truncated"_s);
        return std::nullopt;
    }
    movie.frameRect_ = frameRect;
    // 8.8 fixed point. For example, 0x0C00 (3072) gives 12.0 frames a second and 0x1880 gives
    // 24.5.
    movie.frameRate_ = rate / 256.0;
    movie.declaredFrameCount_ = frameCount;

    const qsizetype tagStart = header.bytePos();
    movie.tags_ = readTags(QByteArrayView(movie.body_).sliced(tagStart), tagStart);
    for (const Tag &tag : movie.tags_) {
        // Counts ShowFrame tags, which may differ from the header's declared count.
        if (tag.code == kTagShowFrame)
            ++movie.frameCount_;
    }
    return movie;
}

std::optional<MovieData> MovieData::fromFile(const QString &path, QString *error)
{
    // Read as every content file is: a FIFO or a link to a device counts as unreadable.
    using platform::RegularFile;
    RegularFile::Read read = RegularFile::read(path, RegularFile::Kind::Movie);
    // Only Failure::None goes on to parsing; every other case sets a text and returns nothing.
    switch (read.failure) {
    case RegularFile::Failure::None:
        return fromBytes(read.bytes, error);
    case RegularFile::Failure::Missing:
        setError(error, u"no such file"_s);
        break;
    case RegularFile::Failure::NotARegularFile:
        setError(error, u"not a regular file"_s);
        break;
    case RegularFile::Failure::TooLarge:
        setError(error, u"movie too large"_s);
        break;
    case RegularFile::Failure::CannotOpen:
    case RegularFile::Failure::CannotRead:
        setError(error, u"cannot be read"_s);
        break;
    }
    return std::nullopt;
}

} // namespace trophalia::movie
