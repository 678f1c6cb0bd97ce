// Movie files come from content folders: decoding and mixing the sound of any bytes must be safe
// and bounded.
#include "movie/moviedata.h"
#include "movie/sound/moviesound.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace trophalia::movie;
    using namespace trophalia::movie::sound;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto movie = MovieData::fromBytes(bytes);
    if (!movie)
        return 0;
    const MovieSound sound(*movie);
    (void)sound.durationMs();
    // The whole timeline, at most ten seconds of it.
    (void)renderTimeline(*movie, sound, 10 * kOutputRate);
    // Every defined sound on its own, and jumps around the timeline.
    for (const auto &[id, defined] : sound.definedSounds())
        (void)decodeDefinedSound(defined, 10 * kOutputRate);
    SoundMixer mixer(sound);
    std::vector<qint16> out(2 * 4096);
    for (int frame : {3, 0, 1, 7, 2}) {
        mixer.start(frame);
        mixer.enterFrame(frame + 1);
        mixer.render(out.data(), 4096);
        mixer.haltStream();
        mixer.enterFrame(frame + 2);
        mixer.render(out.data(), 4096);
        // Sprites with sound, placed, moved on, stopped and removed.
        for (const Tag &tag : movie->tags()) {
            if (tag.code != kTagDefineSprite || tag.length < 2)
                continue;
            const auto id = static_cast<std::uint16_t>(static_cast<std::uint8_t>(movie->tagBody(tag)[0])
                                                       | static_cast<std::uint8_t>(movie->tagBody(tag)[1]) << 8);
            mixer.spriteEntered(quint64(frame), id, frame);
            mixer.spriteEntered(quint64(frame), id, frame + 1);
            mixer.render(out.data(), 1024);
            mixer.spriteStopped(quint64(frame));
            mixer.render(out.data(), 1024);
            if (frame % 2)
                mixer.spriteRemoved(quint64(frame));
        }
    }
    return 0;
}
