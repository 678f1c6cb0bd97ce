// Decoding the sound of a movie: one minute of MP3 stream sound, as the main menu's songs hold.
#include "movie/moviedata.h"
#include "movie/sound/moviesound.h"
#include "swfwriter/swfwriter.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

using namespace trophalia::movie;
using namespace trophalia::movie::sound;

// ffmpeg's 22 kHz MP3 fixture, its stream blocks repeated to one minute of sound.
QByteArray oneMinuteMovie()
{
    // If the fixture cannot be opened or parsed, empty bytes are returned, and the benchmark skips
    // when those bytes give no movie.
    QFile file(QStringLiteral(TROPHALIA_SOURCE_DIR "/tests/data/movie/mp3-sound.swf"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto source = MovieData::fromBytes(file.readAll());
    if (!source)
        return {};
    // Read only for streamSamples, the samples one pass over the fixture's blocks adds.
    const MovieSound sound(*source);
    // A rate of 22050 / 576, about 38.3 frames a second, gives each frame the time of 576 samples
    // at 22050 Hz.
    trophalia::tools::SwfWriter writer(6, QSize(32, 24), 22050.0 / 576);
    // The stream head tags are copied before any block.
    for (const Tag &tag : source->tags()) {
        if (tag.code == kTagSoundStreamHead || tag.code == kTagSoundStreamHead2)
            writer.tag(tag.code, source->tagBody(tag));
    }
    qint64 samples = 0;
    // Passes repeat until 60 × 22050 = 1,323,000 samples; each pass appends every fixture block,
    // one frame per block.
    while (samples < 60 * 22050) {
        for (const Tag &tag : source->tags()) {
            if (tag.code == kTagSoundStreamBlock) {
                writer.tag(tag.code, source->tagBody(tag));
                writer.showFrame();
            }
        }
        samples += sound.streamSamples();
    }
    return writer.finish();
}

void BM_DecodeOneMinuteOfMp3MovieSound(benchmark::State &state)
{
    const QByteArray bytes = oneMinuteMovie();
    const auto movie = MovieData::fromBytes(bytes);
    if (!movie) {
        state.SkipWithError("fixture missing");
        return;
    }
    for (auto _ : state) {
        // Built inside the loop so its own decoding is timed each iteration.
        const MovieSound sound(*movie);
        const StereoSamples out = renderTimeline(*movie, sound);
        benchmark::DoNotOptimize(out.data());
        // Half the size, as a left and a right value per sample, over kOutputRate gives the
        // seconds decoded.
        state.counters["seconds"] = double(out.size() / 2) / kOutputRate;
    }
}
BENCHMARK(BM_DecodeOneMinuteOfMp3MovieSound)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
