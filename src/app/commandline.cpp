#include "app/commandline.h"

#include "core/content/contentlocation.h"
#include "gui/widgets/messages.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>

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

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(kDescription);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(kAppFolder);
}

} // namespace

std::optional<int> answerHelpOrVersion(int argc, char **argv)
{
    static const char *const asks[] = {"-h", "-?", "--help", "--help-all", "-v", "--version"};
    bool asked = false;
    for (int i = 1; i < argc; ++i) {
        for (const char *word : asks)
            asked = asked || std::strcmp(argv[i], word) == 0;
    }
    if (!asked)
        return std::nullopt;
    // A core application, parsing as the real one will (a word may be the value of an option).
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    describe(parser);
    parser.parse(QCoreApplication::arguments());
    QString answer;
    if (parser.isSet(u"help-all"_s))
        parser.process(app); // prints the help with Qt's own options and ends the program
    if (parser.isSet(u"help"_s))
        answer = parser.helpText();
    else if (parser.isSet(u"version"_s))
        answer = QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n';
    else
        return std::nullopt;
    std::fputs(qPrintable(answer), stdout);
    return 0;
}

StartFolder chooseStartFolder()
{
    QCommandLineParser parser;
    describe(parser);
    parser.process(*QCoreApplication::instance());

    const ContentLocation location =
        ContentLocation::choose(parser.isSet(kAppFolder) ? std::optional(parser.value(kAppFolder)) : std::nullopt);
    if (location.found())
        return {location.folder, 0};
    std::fprintf(stderr, "trophalia: %s\n", qPrintable(location.error));
    std::fflush(stderr);
    if (location.failure == ContentLocation::Failure::NotAFolder)
        return {QString(), 2};
    showMessage(nullptr, u"Trophalia cannot start: "_s + location.error + u"."_s);
    return {QString(), 1};
}

} // namespace trophalia
