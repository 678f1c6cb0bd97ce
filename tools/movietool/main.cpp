// trophalia-movie: looks inside the program's movie files.
#include "commands.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Short usage, printed to stderr with exit status 2 when no command is given or the command is
// unknown.
const char kUsage[] =
    "usage: trophalia-movie info FILE [--json]\n"
    "       trophalia-movie frame FILE N -o OUT.png\n"
    "       trophalia-movie sound FILE -o OUT.wav\n";

// Full help, printed to stdout with status 0. It is reached only when --help or -h is the first
// argument.
const char kHelp[] =
    "Usage: trophalia-movie COMMAND FILE [ARGUMENTS]\n"
    "\n"
    "Looks inside the movie files of the Trophalia companion (the .swf animations\n"
    "and songs, the .mus anthems) with the desktop program's own movie engine.\n"
    "\n"
    "Commands:\n"
    "  info FILE [--json]        size, frame rate, frames, length and sound streams\n"
    "  frame FILE N -o OUT.png   draws frame N (the first is 0) as the player shows it\n"
    "  sound FILE -o OUT.wav     the sound as the player mixes it, 16-bit stereo\n"
    "\n"
    "Options:\n"
    "  --help, -h   this help\n"
    "  --version    the program's version\n"
    "\n"
    "Exit status:\n"
    "  0 done, 1 the file could not be read or written, 2 usage error.\n";

} // namespace

int main(int argc, char **argv)
{
    // Frames are drawn with QPainter on images: a GUI application without a display will do.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Options are recognised only in first position. "info --help" goes to runInfo, which rejects
    // it as a usage error because its argument starts with a dash.
    if (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (args.first() == QLatin1String("--version")) {
        std::puts("trophalia-movie " TROPHALIA_VERSION);
        return 0;
    }
    // The command name is taken off the list so that each subcommand sees only its own arguments.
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
