#pragma once

#include "core/settings/settingsstore.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

namespace trophalia {

// The football game's program file in its installation folder.
inline constexpr QLatin1StringView kGameProgram("Euro2004.exe");

// The game's identifier of a team of its own tournament ("Germany" is "1337"); empty for any
// other name. Names are matched exactly, letter case included.
QString gameTeamIdentifier(const QString &team);

// The game's stadium model for a match: the stadium's base model, lowered by 2 for a kick-off
// before 18:00 and raised by 1 for one after (the game's day and night versions). `hour` is the
// kick-off hour in tournament time as text ("20"); its leading number counts, 0 when there is
// none. An unknown stadium counts as 0 once the hour moves it ("-2" or "1"), else it stays empty.
QString stadiumModel(const QString &stadium, const QString &hour);

// The game's camera number for a stored position in the camera list (BROADCAST, ENDZONE, ACTION,
// TELEVISION, TELEVISION 2 give 1, 2, 5, 7, 8); empty for anything else. The stored text is read
// as a whole number, so "00" is the first camera.
QString cameraNumber(const QString &storedPosition);

// The game options as stored by the game options screen, each text used as it is stored.
struct GameOptions
{
    QString camera;     // a position in the camera list
    QString resolution; // "640x480x16"
    QString detail;     // a position in Low, Medium, High
    QString level;      // a position in Amateur, Semi-Pro, Professional, World Class
    QString half;       // minutes per half
    QString windowed;   // "1" in a window, "0" full screen

    static GameOptions read(const SettingsStore &store);
};

// The match as the launcher sets it up.
struct MatchSetup
{
    QString home;    // WCEQUIPO1
    QString away;    // WCEQUIPO2
    QString stadium; // WCStadium
    QString hour;    // WCTime: the kick-off hour in tournament time
    bool userControlsHome = true;
    // The chosen kit of each team: 0 home kit, 1 away kit, -1 a typed text that is not in the list.
    int homeKit = 0;
    int awayKit = 0;
};

// The game's command line for a match: its program, then its parts. Each part is one argument of
// its own, whatever characters a stored option holds, so an option's text can never split into
// more options nor reach a shell.
struct GameCommand
{
    QString program;       // the game folder (as the game sees it), "\" and the program file
    QStringList arguments; // "-", "SIDE_SELECT=-h", "skip_fe=1", ... and the fixed match situation

    // The program and the parts joined by single blanks: the command line as the launcher
    // writes it, "C:\Games\Euro\Euro2004.exe - SIDE_SELECT=-h skip_fe=1 windowed=0 ...".
    QString text() const;
    // The program followed by the parts: what wine is given.
    QStringList programAndArguments() const;
};

// The command line that starts `match` in the game installed in `gameFolder` (a Windows path as
// the game sees it, without a trailing backslash) with the stored `options`.
GameCommand gameCommand(const QString &gameFolder, const MatchSetup &match, const GameOptions &options);

// The single command line a Windows program receives for an argument list, as Windows programs
// split it again: an argument that is empty or holds a blank, a tab or a double quote is quoted,
// with its quotes and the backslashes before them escaped. Wine joins the arguments it is given
// this way.
QString windowsCommandLine(const QStringList &arguments);

} // namespace trophalia
