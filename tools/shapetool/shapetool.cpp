// trophalia-shape PICTURE OUT.shp
//
// Builds a window's region file from its background picture, exactly as the program builds it
// when the file is missing: every black pixel is cut out of the window's rectangle.
#include "core/shape/regiondata.h"
#include "core/shape/regionfile.h"

#include <QCoreApplication>
#include <QImage>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: trophalia-shape PICTURE OUT.shp\n";
        return 2;
    }
    const QImage picture(args.at(1));
    if (picture.isNull()) {
        err << "cannot read picture " << args.at(1) << '\n';
        return 1;
    }
    const int width = picture.width();
    const int height = picture.height();
    const auto runs = trophalia::scanTransparentRuns(picture, width, height, qRgb(0, 0, 0));
    const auto rects = trophalia::regionRectsFromRuns(width, height, runs);
    if (const auto error = trophalia::saveRegionDataToFile(args.at(2), rects)) {
        err << "cannot write " << args.at(2) << ": " << error->description << '\n';
        return 1;
    }
    QTextStream(stdout) << args.at(2) << ": " << width << " x " << height << ", " << rects.size()
                        << " rectangles\n";
    return 0;
}
