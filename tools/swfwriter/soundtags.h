#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace trophalia::tools {

// Bodies of sound tags, to pass to SwfWriter::tag() with the codes below.
namespace soundtag {

constexpr std::uint16_t kDefineSound = 14;
constexpr std::uint16_t kStartSound = 15;
constexpr std::uint16_t kSoundStreamHead = 18;
constexpr std::uint16_t kSoundStreamBlock = 19;
constexpr std::uint16_t kSoundStreamHead2 = 45;
constexpr std::uint16_t kExportAssets = 56;
constexpr std::uint16_t kSymbolClass = 76;
constexpr std::uint16_t kStartSound2 = 89;

enum Codec : int { Pcm = 0, Adpcm = 1, Mp3 = 2, PcmLittle = 3, Nellymoser = 6 };
enum Rate : int { Rate5k = 0, Rate11k = 1, Rate22k = 2, Rate44k = 3 };

struct Format
{
    int codec = PcmLittle;
    int rate = Rate44k;
    bool sixteenBit = true;
    bool stereo = false;
};

struct Envelope
{
    std::uint32_t pos44 = 0;
    std::uint16_t left = 32768;
    std::uint16_t right = 32768;
};

struct Info
{
    bool stop = false;
    bool noMultiple = false;
    std::optional<std::uint32_t> inPoint;
    std::optional<std::uint32_t> outPoint;
    std::optional<std::uint16_t> loops;
    std::vector<Envelope> envelope;
};

// `data` is the sound's bytes as the format stores them (for MP3 starting with SeekSamples).
QByteArray defineSound(std::uint16_t id, const Format &format, std::uint32_t sampleCount, QByteArrayView data);
QByteArray startSound(std::uint16_t id, const Info &info = {});
// StartSound2: the sound by the name the movie exports it under.
QByteArray startSound2(const QByteArray &className, const Info &info = {});
// ExportAssets or SymbolClass (the body is the same): names for character ids.
QByteArray characterNames(const std::vector<std::pair<std::uint16_t, QByteArray>> &names);
// SoundStreamHead or SoundStreamHead2 (the body is the same).
QByteArray streamHead(const Format &format, std::uint16_t samplesPerFrame, std::int16_t latencySeek = 0);
// For MP3 give `mp3SampleCount` and `seekSamples`; other formats carry only `data`.
QByteArray streamBlock(QByteArrayView data);
QByteArray mp3StreamBlock(std::uint16_t sampleCount, std::int16_t seekSamples, QByteArrayView frames);

} // namespace soundtag
} // namespace trophalia::tools
