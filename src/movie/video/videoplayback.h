#pragma once

#include "movie/video/videodecoder.h"
#include "movie/video/videodef.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <map>
#include <memory>

namespace trophalia::movie::video {

// The pictures of the video streams a stage shows. Each stream decodes its frames in order as
// the timeline asks for them; asked for an earlier frame, or for one far ahead, it starts again
// from the nearest key frame before it.
class VideoPlayback
{
public:
    // A drawing decodes at most this many frames of one stream; the rest follows at the next.
    static constexpr int kMaxDecodesPerDraw = 96;

    // The picture of frame `number` of the stream `id` (the latest frame at or before it that the
    // movie holds), decoded from `body`; a null picture when there is none, the frame is damaged
    // or no decoder is at hand. `work` is charged a pixel in 16 of each frame decoded and no
    // decoding starts once it is spent.
    const QImage &frame(std::uint16_t id, const VideoDef &video, const QByteArray &body, int number, qint64 &work);

private:
    struct Stream
    {
        std::unique_ptr<VideoDecoder> decoder;
        int current = -1; // the frame number of `image`
        QImage image;
    };
    std::map<std::uint16_t, Stream> streams_;
    QImage none_;
};

} // namespace trophalia::movie::video
