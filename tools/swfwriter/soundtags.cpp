/*
 * Turns plain format and playback structs into the byte bodies of sound tags, without any tag
 * header. formatByte packs the Format fields into one byte. Info becomes a flag byte followed only
 * by the fields whose flags are set, in a fixed order. startSound and startSound2 share that Info
 * encoding and differ only in naming the sound, by id or by a zero-terminated class name.
 */
#include "swfwriter/soundtags.h"

#include "swfwriter/bitwriter.h"

namespace trophalia::tools::soundtag {
namespace {

char formatByte(const Format &f)
{
    // Values are not masked, so codec must fit in four bits and rate in two. The default Format
    // (PcmLittle 3, Rate44k 3, 16-bit, mono) packs to 0x30 | 0x0C | 0x02 = 0x3E.
    return char((f.codec << 4) | (f.rate << 2) | (f.sixteenBit ? 2 : 0) | (f.stereo ? 1 : 0));
}

} // namespace

QByteArray defineSound(std::uint16_t id, const Format &format, std::uint32_t sampleCount, QByteArrayView data)
{
    QByteArray out;
    appendU16(out, id);
    out.append(formatByte(format));
    appendU32(out, sampleCount);
    out.append(data);
    return out;
}

namespace {

QByteArray soundInfo(const Info &info);

} // namespace

QByteArray startSound(std::uint16_t id, const Info &info)
{
    QByteArray out;
    appendU16(out, id);
    out.append(soundInfo(info));
    return out;
}

QByteArray startSound2(const QByteArray &className, const Info &info)
{
    QByteArray out = className;
    out.append('\0');
    out.append(soundInfo(info));
    return out;
}

QByteArray characterNames(const std::vector<std::pair<std::uint16_t, QByteArray>> &names)
{
    QByteArray out;
    appendU16(out, std::uint16_t(names.size()));
    for (const auto &[id, name] : names) {
        appendU16(out, id);
        out.append(name);
        out.append('\0');
    }
    return out;
}

namespace {

QByteArray soundInfo(const Info &info)
{
    QByteArray out;
    char flags = 0;
    if (info.stop)
        flags |= 0x20;
    if (info.noMultiple)
        flags |= 0x10;
    if (!info.envelope.empty())
        flags |= 0x08;
    if (info.loops)
        flags |= 0x04;
    if (info.outPoint)
        flags |= 0x02;
    if (info.inPoint)
        flags |= 0x01;
    out.append(flags);
    // The fields follow as in-point, out-point, loops, envelope, each only when its flag was set
    // above.
    if (info.inPoint)
        appendU32(out, *info.inPoint);
    if (info.outPoint)
        appendU32(out, *info.outPoint);
    if (info.loops)
        appendU16(out, *info.loops);
    if (!info.envelope.empty()) {
        out.append(char(info.envelope.size()));
        for (const Envelope &e : info.envelope) {
            appendU32(out, e.pos44);
            appendU16(out, e.left);
            appendU16(out, e.right);
        }
    }
    return out;
}

} // namespace

QByteArray streamHead(const Format &format, std::uint16_t samplesPerFrame, std::int16_t latencySeek)
{
    QByteArray out;
    Format playback = format;
    playback.codec = 0;
    // The first byte describes playback with the codec zeroed and only the low nibble kept; the
    // default Format gives 0x0E here and 0x3E in the next byte.
    out.append(char(formatByte(playback) & 0x0F));
    out.append(formatByte(format));
    appendU16(out, samplesPerFrame);
    if (format.codec == Mp3)
        appendU16(out, std::uint16_t(latencySeek));
    return out;
}

QByteArray streamBlock(QByteArrayView data)
{
    return data.toByteArray();
}

QByteArray mp3StreamBlock(std::uint16_t sampleCount, std::int16_t seekSamples, QByteArrayView frames)
{
    QByteArray out;
    appendU16(out, sampleCount);
    // A negative seek is stored as its 16-bit two's complement, so -1 becomes 0xFFFF.
    appendU16(out, std::uint16_t(seekSamples));
    out.append(frames);
    return out;
}

} // namespace trophalia::tools::soundtag
