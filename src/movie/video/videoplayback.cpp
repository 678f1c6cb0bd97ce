#include "movie/video/videoplayback.h"

namespace trophalia::movie::video {

const QImage &VideoPlayback::frame(std::uint16_t id, const VideoDef &video, const QByteArray &body, int number,
                                   qint64 &work)
{
    auto target = video.frames.upper_bound(number);
    if (target == video.frames.begin())
        return none_; // nothing to show yet
    --target;
    Stream &s = streams_[id];
    if (target->first == s.current)
        return s.image;
    if (!s.decoder)
        s.decoder = std::make_unique<VideoDecoder>(video.codec);
    if (!s.decoder->isUsable())
        return none_;

    const auto keyData = [&](auto it) {
        return videoPayload(video.codec, video.size, QByteArrayView(body).sliced(it->second.offset, it->second.length));
    };
    // The nearest key frame at or before the target (the first frame when none is marked).
    auto key = target;
    while (key != video.frames.begin() && !isKeyFrame(video.codec, keyData(key)))
        --key;
    auto from = video.frames.begin();
    if (s.current >= 0 && s.current < target->first && key->first <= s.current) {
        from = video.frames.upper_bound(s.current); // on from the frame shown
    } else {
        s.decoder->reset();
        from = key;
    }
    int decoded = 0;
    for (auto it = from; it != std::next(target); ++it) {
        if (decoded == kMaxDecodesPerDraw || work < 0)
            break;
        s.image = s.decoder->decode(keyData(it));
        s.current = it->first;
        // Sizes as declared reach 65535 a side: their product is taken in 64 bits.
        const QSize charged = s.image.isNull() ? video.size : s.image.size();
        work -= qint64(charged.width()) * charged.height() / 16 + 1;
        ++decoded;
    }
    return s.image;
}

} // namespace trophalia::movie::video
