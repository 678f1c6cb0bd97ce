/*
 * Finds a Windows program in a game folder and works out how Wine should start it: the wine
 * program on the PATH, the prefix whose registry lies above the folder, and the folder's Windows
 * path through that prefix's drives. findWineGame runs these steps in order, and windowsPathOf
 * comes after prefixHolding because it reads the prefix's drive folders. Each failed step is
 * returned as a WineGameProblem whose text names what is missing. The remaining functions check a
 * started process by its name and word the two ways a start can fail.
 */
#include "platform/winegame.h"

#include "platform/processes.h"

#include "platform/gameinstall.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace trophalia::platform {
namespace {

using namespace Qt::StringLiterals;

// Whether `path` is `folder` or lies below it (both canonical).
bool holds(const QString &folder, const QString &path)
{
    // The root holds every path; without this case the test below would look for a "//" prefix and
    // match nothing but "/" itself.
    if (folder == u"/")
        return true;
    // The added slash keeps /games from counting as holding /games2.
    return path == folder || path.startsWith(folder + u'/');
}

} // namespace

QString prefixHolding(const QString &folder)
{
    QDir dir(QFileInfo(folder).canonicalFilePath());
    if (dir.path().isEmpty())
        return {};
    // The walk starts at the folder itself, so a folder that holds system.reg is its own prefix;
    // cdUp fails at the root and ends the loop.
    do {
        // The first hit is the nearest one: a game in /home/u/.wine/drive_c/Games/Euro gives
        // /home/u/.wine.
        if (QFileInfo(dir.filePath(u"system.reg"_s)).isFile())
            return dir.path();
    } while (dir.cdUp());
    return {};
}

QString windowsPathOf(const QString &prefix, const QString &folder)
{
    // Canonical, so that links are resolved and the path can be compared with the canonical drive
    // roots.
    const QString path = QFileInfo(folder).canonicalFilePath();
    if (path.isEmpty())
        return {};
    QString bestDrive;
    QString bestRoot;
    // Keeps the drive whose root holds the path most closely; with c: at /home/u/.wine/drive_c and
    // z: at /, the folder /home/u/.wine/drive_c/Games gets C:, whose root is longer. A root of
    // equal length does not replace the one kept.
    auto consider = [&](const QString &drive, const QString &root) {
        if (!root.isEmpty() && holds(root, path) && root.size() > bestRoot.size()) {
            bestDrive = drive;
            bestRoot = root;
        }
    };
    const QDir devices(prefix + u"/dosdevices"_s);
    const QStringList entries = devices.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    bool haveC = false;
    for (const QString &entry : entries) {
        // Only a letter and a colon name a drive; longer names fail the size test.
        if (entry.size() != 2 || !entry[0].isLetter() || entry[1] != u':')
            continue;
        // A c: entry in either letter case means drive_c is not consulted.
        haveC = haveC || entry.compare(u"c:"_s, Qt::CaseInsensitive) == 0;
        // The drive is named in capitals, "c:" as "C:"; a root that cannot be resolved is empty
        // and consider ignores it.
        consider(entry.toUpper(), QFileInfo(devices.filePath(entry)).canonicalFilePath());
    }
    if (!haveC)
        consider(u"C:"_s, QFileInfo(prefix + u"/drive_c"_s).canonicalFilePath());
    if (bestDrive.isEmpty())
        return {};
    QString rest = path.mid(bestRoot == u"/" ? 0 : bestRoot.size());
    // Only a path of "/" under the root drive leaves a lone slash; dropping it gives "Z:" rather
    // than "Z:\".
    if (rest == u"/")
        rest.clear();
    rest.replace(u'/', u'\\');
    return bestDrive + rest;
}

std::variant<WineGame, WineGameProblem> findWineGame(const QString &folder, const QString &program)
{
    if (folder.isEmpty()) {
        return WineGameProblem{u"The game cannot be started: no game folder is known. EA SPORTS' Euro 2004 game is not "
                               "installed in the Wine prefix "_s + winePrefix() + u"."_s};
    }
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir()) {
        return WineGameProblem{u"The game cannot be started: its folder "_s + folder + u" does not exist."_s};
    }
    WineGame game;
    game.folder = folderInfo.absoluteFilePath();
    const QDir dir(game.folder);
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &file : files) {
        // Letter case is ignored as on Windows, and hidden files are listed too; the first match
        // in the listing wins.
        if (file.compare(program, Qt::CaseInsensitive) == 0) {
            game.programFile = dir.filePath(file);
            break;
        }
    }
    if (game.programFile.isEmpty()) {
        return WineGameProblem{u"The game cannot be started: "_s + program + u" is not in its folder "_s + game.folder
                               + u"."_s};
    }
    game.wine = QStandardPaths::findExecutable(u"wine"_s);
    if (game.wine.isEmpty()) {
        return WineGameProblem{u"The game cannot be started: wine is not installed (no program named wine was found "
                               "on the PATH)."_s};
    }
    game.prefix = prefixHolding(game.folder);
    if (game.prefix.isEmpty())
        game.prefix = winePrefix();
    game.windowsFolder = windowsPathOf(game.prefix, game.folder);
    // The Z: fallback keeps the leading slash, so /srv/euro becomes "Z:\srv\euro".
    if (game.windowsFolder.isEmpty()) {
        // No drive of the prefix reaches the folder: Wine's Z: is the whole file system.
        game.windowsFolder = u"Z:"_s + QFileInfo(game.folder).canonicalFilePath().replace(u'/', u'\\');
    }
    return game;
}

bool runsProgram(qint64 pid, const QString &program)
{
    // Compares the name processName reports, letter case aside.
    return processName(pid).compare(program, Qt::CaseInsensitive) == 0;
}

WineGameProblem endedWithoutRunning(qint64 pid, const QString &program)
{
    return WineGameProblem{u"The game cannot be started: wine (process "_s + QString::number(pid)
                           + u") ended without running "_s + program
                           + u"; start it with wine in a terminal to see why."_s};
}

WineGameProblem didNotBecomeTheGame(qint64 pid, const QString &program, std::chrono::seconds waited)
{
    return WineGameProblem{u"The game did not start: wine (process "_s + QString::number(pid) + u") ran for "_s
                           + QString::number(waited.count()) + u" seconds without running "_s + program
                           + u" and was ended; start it with wine in a terminal to see why."_s};
}

} // namespace trophalia::platform
