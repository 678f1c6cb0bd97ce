#include "commands.h"

#include "movie/moviedata.h"
#include "movie/moviestage.h"

#include <QImage>

#include <cstdio>

namespace trophalia::movietool {

// trophalia-movie frame FILE N -o OUT.png: frame N (counted from 0) as the player draws it,
// at the movie's frame size. The timeline plays up to N, so frame actions and sprites are where
// the player would have them.
int runFrame(const QStringList &args)
{
    QString file;
    QString out;
    int frame = -1;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("-o") && i + 1 < args.size()) {
            out = args[++i];
        } else if (file.isEmpty()) {
            file = args[i];
        } else if (frame < 0) {
            bool ok = false;
            frame = args[i].toInt(&ok);
            if (!ok || frame < 0) {
                std::fprintf(stderr, "trophalia-movie frame: '%s' is not a frame number\n", qPrintable(args[i]));
                return 2;
            }
        } else {
            std::fprintf(stderr, "trophalia-movie frame: unexpected '%s'\n", qPrintable(args[i]));
            return 2;
        }
    }
    if (file.isEmpty() || frame < 0 || out.isEmpty()) {
        std::fputs("usage: trophalia-movie frame FILE N -o OUT.png\n", stderr);
        return 2;
    }
    QString error;
    const auto movie = movie::MovieData::fromFile(file, &error);
    if (!movie) {
        std::fprintf(stderr, "trophalia-movie frame: %s: %s\n", qPrintable(file), qPrintable(error));
        return 1;
    }
    if (frame >= movie->frameCount()) {
        std::fprintf(stderr, "trophalia-movie frame: %s has %d frames\n", qPrintable(file), movie->frameCount());
        return 2;
    }
    movie::MovieStage stage(*movie);
    // Played frame by frame from the start, as the player plays it (a movie that stops itself
    // stays where it stopped, its sprites still moving).
    for (int step = 0; step < frame; ++step)
        stage.step(true);
    const QSize size = movie->frameSizePixels().toSize().expandedTo(QSize(1, 1)).boundedTo(QSize(8192, 8192));
    const QImage image = stage.renderImage(size, stage.backgroundColor().value_or(Qt::white));
    if (image.isNull() || !image.save(out, "PNG")) {
        std::fprintf(stderr, "trophalia-movie frame: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}

} // namespace trophalia::movietool
