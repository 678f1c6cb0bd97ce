// Movie files come from content folders: reading, playing and drawing any bytes must be safe.
#include "movie/moviedata.h"
#include "movie/moviestage.h"

#include <QImage>
#include <QPainter>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto movie = trophalia::movie::MovieData::fromBytes(bytes);
    if (!movie)
        return 0;
    for (const auto &tag : movie->tags())
        (void)movie->tagBody(tag).size();
    // Play a few frames, looping and not, and draw each into a small picture.
    trophalia::movie::MovieStage stage(*movie);
    QImage image(32, 24, QImage::Format_ARGB32_Premultiplied);
    for (int step = 0; step < 4; ++step) {
        image.fill(Qt::white);
        QPainter painter(&image);
        stage.render(painter, QRectF(0, 0, 32, 24));
        painter.end();
        stage.step(step % 2 == 0);
    }
    stage.gotoFrame(0);
    return 0;
}
