// The cost of playing movies as the player plays them: ten seconds of frames, each stepped and
// drawn, as a share of one core (the counter core_share; the goal for the vector movie is under
// 0.15).
//   BM_PlayVectorMovie: 500 x 300 at 25 frames a second, 200 shapes (solid, gradient and outlined,
//   straight and curved) moving every frame.
//   BM_PlayVideoMovie: a 320 x 240 Sorenson H.263 track at 25 frames a second, written by ffmpeg.
#include "benchshapes.h"
#include "movie/moviedata.h"
#include "movie/moviestage.h"
#include "movie/video/videodecoder.h"
#include "swfwriter/displaytags.h"
#include "swfwriter/swfwriter.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>

namespace {

using namespace trophalia::tools;

constexpr int kFramesPerSecond = 25;
constexpr int kSeconds = 10;

QByteArray movingShapes()
{
    SwfWriter writer(8, QSize(500, 300), kFramesPerSecond);
    writer.setBackgroundColor(QColor(20, 60, 20));
    for (int id = 1; id <= trophalia::bench::kBenchShapes; ++id)
        trophalia::bench::defineBenchShape(writer, id);
    // Each shape drifts on its own path across the stage, every frame.
    for (int frame = 0; frame < kFramesPerSecond * kSeconds; ++frame) {
        for (int id = 1; id <= trophalia::bench::kBenchShapes; ++id) {
            Placement p;
            p.depth = static_cast<std::uint16_t>(id);
            if (frame == 0)
                p.character = static_cast<std::uint16_t>(id);
            p.move = frame > 0;
            const double x = std::fmod((id * 53) + frame * (0.37 + id % 5), 500.0) - 20;
            const double y = std::fmod((id * 29) + frame * (0.61 + id % 3), 300.0) - 20;
            p.matrix = QTransform().translate(x, y).rotate(id * 7.0);
            place(writer, p);
        }
        writer.showFrame();
    }
    return writer.finish(true);
}

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Ten seconds of the movie as the player plays it: a step a frame, then the whole frame drawn.
void playTenSeconds(benchmark::State &state, const QByteArray &file, QSize size)
{
    const auto movie = trophalia::movie::MovieData::fromBytes(file);
    if (!movie) {
        state.SkipWithError("movie not readable");
        return;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    double cpu = 0;
    for (auto _ : state) {
        trophalia::movie::MovieStage stage(*movie);
        const double start = cpuSeconds();
        for (int frame = 0; frame < kFramesPerSecond * kSeconds; ++frame) {
            image.fill(Qt::black);
            QPainter painter(&image);
            stage.render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
            painter.end();
            benchmark::DoNotOptimize(image.constBits());
            stage.step(true);
        }
        cpu += cpuSeconds() - start;
    }
    state.counters["core_share"] = cpu / double(state.iterations()) / kSeconds;
}

void BM_PlayVectorMovie(benchmark::State &state)
{
    static const QByteArray file = movingShapes();
    playTenSeconds(state, file, QSize(500, 300));
}
BENCHMARK(BM_PlayVectorMovie)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PlayVideoMovie(benchmark::State &state)
{
    if (!trophalia::movie::video::decodingAvailable()) {
        state.SkipWithError("no video decoder");
        return;
    }
    // ffmpeg writes the video track: ten seconds of its test picture.
    static QByteArray file;
    if (file.isEmpty()) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("video.swf"));
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                      QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=s=320x240:r=25"),
                      QStringLiteral("-t"), QStringLiteral("10"), QStringLiteral("-c:v"), QStringLiteral("flv1"), path});
        QFile out(path);
        if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0 || !out.open(QIODevice::ReadOnly)) {
            state.SkipWithError("ffmpeg could not write the movie");
            return;
        }
        file = out.readAll();
    }
    playTenSeconds(state, file, QSize(320, 240));
}
BENCHMARK(BM_PlayVideoMovie)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
