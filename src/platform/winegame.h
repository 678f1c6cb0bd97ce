#pragma once

#include <QString>

#include <chrono>
#include <variant>

namespace trophalia::platform {

// The Windows game found in its folder, ready to be started through Wine.
struct WineGame
{
    QString folder;        // the game's folder on this machine: the working folder of the game
    QString windowsFolder; // the same folder as the game sees it inside the prefix, "C:\Games\Euro"
    QString programFile;   // the program file's path on this machine
    QString prefix;        // the Wine prefix to run in (WINEPREFIX)
    QString wine;          // the wine program's path
};

// Why the game cannot be started, in words that name what is missing.
struct WineGameProblem
{
    QString text;
};

// Looks for the program file `program` (letter case aside, as on Windows) in the game folder
// `folder` and for wine on the PATH. The prefix is the nearest folder above the game that holds a
// Wine registry (system.reg), as the game's registration was found in; else winePrefix().
std::variant<WineGame, WineGameProblem> findWineGame(const QString &folder, const QString &program);

// Whether the process `pid` runs the Windows program `program`: Wine gives the process it was
// started as the program's name once it has loaded it.
bool runsProgram(qint64 pid, const QString &program);

// Why the game did not start when the Wine process `pid` ended without ever running `program`
// (no 32-bit Wine, a broken prefix, a program Wine cannot load).
WineGameProblem endedWithoutRunning(qint64 pid, const QString &program);

// Why the game did not start when the Wine process `pid` ran for `waited` without ever running
// `program` (and was ended).
WineGameProblem didNotBecomeTheGame(qint64 pid, const QString &program, std::chrono::seconds waited);

// The Wine prefix that holds `folder`: the nearest folder above it with a system.reg; empty when
// there is none.
QString prefixHolding(const QString &folder);

// The Windows path that names `folder` inside the prefix, through the prefix's drive folders
// (dosdevices\c: and the like, else drive_c for C:): the drive whose folder holds it most closely.
// Without a trailing backslash ("C:" for a drive's own folder). Empty when no drive reaches it.
QString windowsPathOf(const QString &prefix, const QString &folder);

} // namespace trophalia::platform
