// The desktop program: opens the main menu over the content folder.
//   trophalia [--app-folder DIR]    (see app/commandline.h)
#include "app/commandline.h"
#include "app/screens.h"
#include "core/content/appfolder.h"
#include "core/game/gamecommand.h"
#include "core/schedule/hourdifference.h"
#include "core/settings/settingsstore.h"
#include "core/tournament/tournament.h"
#include "gui/game/f12key.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/navigator.h"
#include "gui/shell/screencontext.h"
#include "gui/widgets/programstyle.h"
#include "platform/gamesession.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    // The name and version are set before readCommandLine, because the core application it builds
    // reads them for --version and for the program name in its error lines.
    QApplication::setApplicationName(u"Trophalia"_s);
    QApplication::setApplicationVersion(QStringLiteral(TROPHALIA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(TROPHALIA_APP_ID));
    const trophalia::StartRequest start = trophalia::readCommandLine(argc, argv);
    // An exit code means help, the version or a refused command line has already been answered on
    // the terminal, so no desktop application object is made.
    if (start.exitCode)
        return *start.exitCode;
    // The application gets the untouched argc and argv, since readCommandLine parsed a copy; this
    // is where the toolkit takes its own options such as -platform.
    QApplication app(argc, argv);
    QApplication::setStyle(trophalia::newProgramStyle());
    // An empty folder without an exit code means no content folder could be had; the message box
    // needs the application object and style made just above.
    if (start.folder.isEmpty())
        return trophalia::tellStartFailure(start.failure);
    const trophalia::AppFolder folder(start.folder);
    const trophalia::SettingsStore settings;
    // The game outlives every window: the match launcher shows it until the navigator deletes it.
    trophalia::platform::GameSession::Machine gameMachine;
    gameMachine.watchF12 = [] { return std::make_unique<trophalia::F12Key>(); };
    trophalia::platform::GameSession game(QString(trophalia::kGameProgram), gameMachine);
    trophalia::Navigator navigator;
    trophalia::HourDifference hourDifference;
    trophalia::Tournament tournament(folder, settings);
    // The context holds references to these locals, and each registered window factory captures
    // the context by reference, so all of them must live in main until exec returns.
    trophalia::ScreenContext context{folder, settings, navigator, hourDifference, tournament};
    context.game = &game;
    // Screens are registered before the menu exists, so any window the menu asks the navigator for
    // is already known.
    trophalia::registerScreens(context);
    trophalia::MainMenu menu(context);
    menu.show();
    return app.exec();
}
