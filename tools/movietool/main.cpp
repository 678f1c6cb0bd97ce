// trophalia-movie: looks inside the program's movie files.
#include "commands.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

namespace {

const char kUsage[] =
    "usage: trophalia-movie info FILE [--json]\n"
    "       trophalia-movie frame FILE N -o OUT.png\n"
    "       trophalia-movie sound FILE -o OUT.wav\n";

} // namespace

int main(int argc, char **argv)
{
    // Frames are drawn with QPainter on images: a GUI application without a display will do.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        std::fputs(kUsage, args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    const QString command = args.takeFirst();
    if (command == QLatin1String("info"))
        return trophalia::movietool::runInfo(args);
    if (command == QLatin1String("frame"))
        return trophalia::movietool::runFrame(args);
    if (command == QLatin1String("sound"))
        return trophalia::movietool::runSound(args);
    std::fprintf(stderr, "trophalia-movie: unknown command '%s'\n%s", qPrintable(command), kUsage);
    return 2;
}
