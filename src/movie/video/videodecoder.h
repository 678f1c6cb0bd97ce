#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

#include <memory>

namespace trophalia::movie::video {

// The codec ids of DefineVideoStream.
enum class VideoCodec : int {
    SorensonH263 = 2,
    ScreenVideo = 3,
    Vp6 = 4,
    Vp6Alpha = 5,
    ScreenVideo2 = 6,
};

// Whether the video decoding library could be loaded. It is loaded on first use, not when the
// program starts: most movies carry no video, and loading it takes a while.
bool decodingAvailable();

// The picture data of a VideoFrame of a stream of `codec` declared `size` pixels. Some writers
// put a frame-type byte before screen video pictures; it is left out when the picture's own
// size then matches the stream's.
QByteArrayView videoPayload(int codec, QSize size, QByteArrayView data);

// Whether the picture data `data` of a stream of `codec` can be decoded without the frames
// before it.
bool isKeyFrame(int codec, QByteArrayView data);

// Decodes the frames of one video stream, in order, into pictures (libavcodec's decoders).
class VideoDecoder
{
public:
    // Pictures larger than this are not decoded.
    static constexpr int kMaxPixels = 2048 * 2048;

    explicit VideoDecoder(int codec);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder &) = delete;
    VideoDecoder &operator=(const VideoDecoder &) = delete;

    // False for codecs without a decoder, or when the library is missing.
    bool isUsable() const;
    // Forgets the frames decoded so far: the next one should be a key frame.
    void reset();
    // Decodes the next frame's data; a premultiplied ARGB picture, or a null one when the data
    // cannot be decoded.
    QImage decode(QByteArrayView data);

private:
    struct State;
    int codec_;
    std::unique_ptr<State> state_;
};

} // namespace trophalia::movie::video
