// trophalia-anim CONTENT_DIR [PREVIEW_DIR]: writes the sample content's animations (team flags,
// stadiums, the ball, the trophy, the main menu's title) as movie files; with PREVIEW_DIR, also
// two frames of each as PNG pictures drawn by QPainter, to look at.
#include "animgen/movies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fputs("usage: trophalia-anim CONTENT_DIR [PREVIEW_DIR]\n", stderr);
        return 2;
    }
    const QDir content(args[1]);
    const QString preview = args.size() == 3 ? args[2] : QString();
    for (const auto &movie : trophalia::animgen::contentMovies()) {
        const QString path = content.filePath(movie.path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        const QByteArray bytes = movie.scene.movie();
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "trophalia-anim: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%-28s %6lld bytes, %d frames\n", qPrintable(movie.path), static_cast<long long>(bytes.size()),
                    movie.scene.frames());
        if (!preview.isEmpty()) {
            QDir().mkpath(preview);
            const QString stem = QString(movie.path).replace(u'/', u'-').chopped(4);
            for (int frame : {0, movie.scene.frames() / 3})
                movie.scene.preview(frame).save(QStringLiteral("%1/%2-%3.png").arg(preview, stem).arg(frame));
        }
    }
    return 0;
}
