// trophalia-rawpicture PICTURE OUT: a built-in picture in the form the program keeps it, ready to
// show without decoding (core/content/rawpicture.h). Run by the build for the main menu's pictures.
#include "core/content/rawpicture.h"

#include <QFile>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: trophalia-rawpicture PICTURE OUT\n", stderr);
        return 2;
    }
    const QImage picture(QFile::decodeName(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "trophalia-rawpicture: cannot read the picture %s\n", argv[1]);
        return 1;
    }
    QSaveFile out(QFile::decodeName(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(trophalia::encodeRawPicture(picture)) < 0 || !out.commit()) {
        std::fprintf(stderr, "trophalia-rawpicture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
