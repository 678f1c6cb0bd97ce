#include "app/commandline.h"

#include "core/content/contentlocation.h"
#include "gui/widgets/messages.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <vector>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

const QString kDescription = uR"(Companion for the Trophalia football tournament: type the results and follow
the group tables, the semifinals, the final and the champion; see every
kick-off in your local time; browse teams, players, scorers, match reports,
stadiums, referees and history; start an installed football game on a fixture.

The content folder holds the tournament's files and the results you type.
Without --app-folder it is the program's own folder when the content lies
there, and otherwise (an installed program) your own copy in
$XDG_DATA_HOME/trophalia (~/.local/share/trophalia), made from the installed
sample content at the first start. Settings are kept in
$XDG_CONFIG_HOME/QUINTARO/QUINTARO.ini (~/.config/QUINTARO/QUINTARO.ini).
trophalia-cli works on the same folder and settings from a terminal.)"_s;

const QCommandLineOption kAppFolder(u"app-folder"_s,
                                    u"Run on the content folder DIR instead (it must exist; nothing is copied)."_s,
                                    u"DIR"_s);

// The toolkit's own options, which the application object takes off the command line once it
// exists: known here, so that they are not mistaken for unknown ones, and left out of the help.
void acceptToolkitOptions(QCommandLineParser &parser)
{
    static const char *const withValue[] = {
        "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
        "qwindowtitle", "style", "stylesheet", "session", "display", "geometry", "title", "icon", "name",
        "qmljsdebugger", "dialogs", "fontengine",
    };
    static const char *const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};
    for (const char *name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), u"value"_s);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(kDescription);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(kAppFolder);
    // The toolkit writes its options with one dash: "-platform offscreen", "-style fusion".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    acceptToolkitOptions(parser);
}

} // namespace

StartRequest readCommandLine(int argc, char **argv)
{
    // A core application for the parser and the program's own folder, on a copy of the arguments:
    // it may take some off, and the desktop's application object reads them all after it.
    std::vector<char *> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    QCoreApplication app(count, arguments.data());

    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(parser.errorText()));
        return {1, {}, {}};
    }
    if (parser.isSet(u"help-all"_s))
        parser.process(app); // prints the help with Qt's own options and ends the program
    if (parser.isSet(u"help"_s) || parser.isSet(u"version"_s)) {
        const QString answer = parser.isSet(u"help"_s)
            ? parser.helpText()
            : QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n';
        std::fputs(qPrintable(answer), stdout);
        return {0, {}, {}};
    }

    const ContentLocation location =
        ContentLocation::choose(parser.isSet(kAppFolder) ? std::optional(parser.value(kAppFolder)) : std::nullopt);
    if (location.found())
        return {std::nullopt, location.folder, {}};
    std::fprintf(stderr, "trophalia: %s\n", qPrintable(location.error));
    std::fflush(stderr);
    if (location.failure == ContentLocation::Failure::NotAFolder)
        return {2, {}, location.error};
    return {std::nullopt, {}, location.error};
}

int tellStartFailure(const QString &failure)
{
    showMessage(nullptr, u"Trophalia cannot start: "_s + failure + u"."_s);
    return 1;
}

} // namespace trophalia
