#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <vector>

namespace trophalia::movie::sound {

enum class Codec : int {
    PcmNative = 0, // uncompressed, byte order of the machine that made it (little-endian in practice)
    Adpcm = 1,
    Mp3 = 2,
    PcmLittle = 3,
    Nellymoser16k = 4,
    Nellymoser8k = 5,
    Nellymoser = 6,
    Speex = 11,
};

struct SoundFormat
{
    int codec = 0;
    int rateCode = 0; // 0: 5.5 kHz, 1: 11 kHz, 2: 22 kHz, 3: 44 kHz
    bool sixteenBit = true;
    bool stereo = false;

    double rate() const;
    bool decodable() const;
    const char *codecName() const;
};

// The bytes after the two format bytes are read MSB-first as the file format lays them out.
SoundFormat soundFormatFromByte(std::uint8_t byte);

struct DefinedSound
{
    std::uint16_t id = 0;
    SoundFormat format;
    std::uint32_t sampleCount = 0; // as declared; never used to size anything
    QByteArrayView data;           // for MP3: SeekSamples (SI16) then frames
};

struct EnvelopePoint
{
    std::uint32_t pos44 = 0; // in 44.1 kHz samples from the start of the sound
    std::uint16_t left = 32768; // 0..32768
    std::uint16_t right = 32768;
};

struct SoundInfo
{
    bool syncStop = false;
    bool noMultiple = false;
    std::optional<std::uint32_t> inPoint; // in 44.1 kHz samples
    std::optional<std::uint32_t> outPoint;
    std::uint16_t loops = 1;
    std::vector<EnvelopePoint> envelope;
};

struct SoundStart
{
    std::uint16_t id = 0;
    SoundInfo info;
};

struct StreamHead
{
    SoundFormat playback;
    SoundFormat stream;
    std::uint16_t samplesPerFrame = 0;
    std::int16_t latencySeek = 0; // MP3 only
};

std::optional<DefinedSound> parseDefineSound(QByteArrayView body);
// StartSound names the sound by id; StartSound2 by the name the movie exports it under.
std::optional<SoundStart> parseStartSound(QByteArrayView body);
struct NamedSoundStart
{
    QByteArray className;
    SoundInfo info;
};
std::optional<NamedSoundStart> parseStartSound2(QByteArrayView body);
std::optional<SoundInfo> parseSoundInfo(QByteArrayView body, qsizetype *used = nullptr);
std::optional<StreamHead> parseStreamHead(QByteArrayView body);

} // namespace trophalia::movie::sound
