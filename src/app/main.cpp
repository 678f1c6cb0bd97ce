// The desktop program: opens the main menu over the content folder.
//   trophalia [--app-folder DIR]
#include "app/screens.h"
#include "core/content/appfolder.h"
#include "core/schedule/hourdifference.h"
#include "core/settings/settingsstore.h"
#include "core/tournament/tournament.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/navigator.h"
#include "gui/shell/screencontext.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Trophalia"_s);
    QApplication::setApplicationVersion(QStringLiteral(TROPHALIA_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Companion for the Trophalia football tournament."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption appFolderOption(u"app-folder"_s,
                                             u"The content folder to run on (default: the program's own folder)."_s,
                                             u"DIR"_s);
    parser.addOption(appFolderOption);
    parser.process(app);

    QString root = trophalia::AppFolder::executableFolder();
    if (parser.isSet(appFolderOption)) {
        root = parser.value(appFolderOption);
        if (!QFileInfo(root).isDir()) {
            std::fprintf(stderr, "trophalia: %s is not a folder\n", qPrintable(root));
            return 2;
        }
    }

    const trophalia::AppFolder folder(root);
    const trophalia::SettingsStore settings;
    trophalia::Navigator navigator;
    trophalia::HourDifference diferencia;
    trophalia::Tournament tournament(folder, settings);
    trophalia::ScreenContext context{folder, settings, navigator, diferencia, tournament};
    trophalia::registerScreens(context);
    trophalia::MainMenu menu(context);
    menu.show();
    return app.exec();
}
