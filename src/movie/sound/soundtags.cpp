/*
 * Parses the sound tags of a movie into plain structs: the packed format byte, sound definitions,
 * start-sound records with their play options, and stream heads. Each parser reads its fields with
 * BitReader, checks in.ok() after the fixed fields and returns nullopt when they failed, and
 * parseSoundInfo can report how many bytes it used.
 */
#include "movie/sound/soundtags.h"

#include "movie/bitreader.h"

#include <QtEndian>

namespace trophalia::movie::sound {
double SoundFormat::rate() const
{
    // Any code above 2 plays as 44.1 kHz; from a format byte rateCode only takes 0 to 3.
    switch (rateCode) {
    case 0:
        return 5512.5;
    case 1:
        return 11025.0;
    case 2:
        return 22050.0;
    default:
        return 44100.0;
    }
}

bool SoundFormat::decodable() const
{
    return codec == int(Codec::PcmNative) || codec == int(Codec::PcmLittle) || codec == int(Codec::Adpcm)
        || codec == int(Codec::Mp3);
}

const char *SoundFormat::codecName() const
{
    switch (codec) {
    case int(Codec::PcmNative):
        return "pcm";
    case int(Codec::Adpcm):
        return "adpcm";
    case int(Codec::Mp3):
        return "mp3";
    case int(Codec::PcmLittle):
        return "pcm-le";
    case int(Codec::Nellymoser16k):
    case int(Codec::Nellymoser8k):
    case int(Codec::Nellymoser):
        return "nellymoser";
    case int(Codec::Speex):
        return "speex";
    default:
        return "unknown";
    }
}

SoundFormat soundFormatFromByte(std::uint8_t byte)
{
    SoundFormat f;
    // Example: byte 0x3F gives codec 3 (PcmLittle), rateCode 3, sixteenBit true and stereo true.
    f.codec = byte >> 4;
    f.rateCode = (byte >> 2) & 3;
    f.sixteenBit = (byte >> 1) & 1;
    f.stereo = byte & 1;
    return f;
}

std::optional<DefinedSound> parseDefineSound(QByteArrayView body)
{
    BitReader in(body);
    DefinedSound sound;
    sound.id = in.u16();
    sound.format = soundFormatFromByte(in.u8());
    sound.sampleCount = in.u32();
    if (!in.ok())
        return std::nullopt;
    // The sound's bytes are a view into body, so they stay valid only as long as body's storage
    // does.
    sound.data = in.rest();
    return sound;
}

std::optional<SoundInfo> parseSoundInfo(QByteArrayView body, qsizetype *used)
{
    BitReader in(body);
    SoundInfo info;
    const std::uint8_t flags = in.u8();
    info.syncStop = flags & 0x20;
    info.noMultiple = flags & 0x10;
    if (flags & 0x01)
        info.inPoint = in.u32();
    if (flags & 0x02)
        info.outPoint = in.u32();
    if (flags & 0x04)
        info.loops = in.u16();
    if (flags & 0x08) {
        const int points = in.u8();
        // The loop stops at the first failed read, and a point is kept only when all three of its
        // fields were read.
        for (int i = 0; i < points && in.ok(); ++i) {
            EnvelopePoint p;
            p.pos44 = in.u32();
            // Levels above 32768 are clamped to it, keeping every point within 0..32768.
            p.left = std::min<std::uint16_t>(in.u16(), 32768);
            p.right = std::min<std::uint16_t>(in.u16(), 32768);
            if (in.ok())
                info.envelope.push_back(p);
        }
    }
    if (!in.ok())
        return std::nullopt;
    if (used)
        *used = in.bytePos();
    return info;
}

std::optional<SoundStart> parseStartSound(QByteArrayView body)
{
    // Two bytes of id and at least the flags byte.
    if (body.size() < 3)
        return std::nullopt;
    SoundStart start;
    start.id = qFromLittleEndian<std::uint16_t>(body.data());
    auto info = parseSoundInfo(body.sliced(2));
    if (!info)
        return std::nullopt;
    start.info = std::move(*info);
    return start;
}

std::optional<NamedSoundStart> parseStartSound2(QByteArrayView body)
{
    const qsizetype end = body.indexOf('\0');
    // Both a missing terminator (-1) and an empty name (0) are rejected.
    if (end <= 0)
        return std::nullopt;
    auto info = parseSoundInfo(body.sliced(end + 1));
    if (!info)
        return std::nullopt;
    return NamedSoundStart{body.first(end).toByteArray(), std::move(*info)};
}

std::optional<StreamHead> parseStreamHead(QByteArrayView body)
{
    BitReader in(body);
    StreamHead head;
    // Only the low four bits, rate, size and channels, count for the playback format; its codec
    // comes out 0.
    head.playback = soundFormatFromByte(in.u8() & 0x0F);
    head.stream = soundFormatFromByte(in.u8());
    head.samplesPerFrame = in.u16();
    if (!in.ok())
        return std::nullopt;
    // The latency field is optional: it is read only for MP3 streams with two bytes left,
    // otherwise latencySeek stays 0.
    if (head.stream.codec == int(Codec::Mp3) && in.remaining() >= 2)
        head.latencySeek = static_cast<std::int16_t>(in.u16());
    return head;
}

} // namespace trophalia::movie::sound
