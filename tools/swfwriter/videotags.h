#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>

#include <cstdint>

namespace trophalia::tools::videotag {

constexpr std::uint16_t kDefineVideoStream = 60;
constexpr std::uint16_t kVideoFrame = 61;

enum Codec : int { SorensonH263 = 2, ScreenVideo = 3, Vp6 = 4, Vp6Alpha = 5, ScreenVideo2 = 6 };

// Bodies of the video tags, for SwfWriter::tag() with the codes above.
QByteArray defineVideoStream(std::uint16_t id, int frames, QSize size, int codec, bool smoothing = false);
QByteArray videoFrame(std::uint16_t stream, int frame, QByteArrayView data);

} // namespace trophalia::tools::videotag
