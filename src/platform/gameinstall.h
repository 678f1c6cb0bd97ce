#pragma once

#include <QString>

#include <optional>

namespace trophalia::platform {

// The Windows football game runs through Wine; its installer records its folder in the Wine
// prefix's machine registry (system.reg) like on Windows.

// $WINEPREFIX when set, else ~/.wine.
QString winePrefix();

// The text value `valueName` of the key `keyPath` (relative to the machine root, for example
// "Software\\EA SPORTS\\MIRANZA 2004") in a Wine registry file. Key and value names are compared
// without regard to letter case.
std::optional<QString> readWineRegistryString(const QString &registryFile, const QString &keyPath,
                                              const QString &valueName);

// The folder inside the prefix that a Windows path ("C:\\Games\\Foo") names, through the prefix's
// drive folders (dosdevices\c: and the like, else drive_c for C:). Folder names are matched without
// regard to letter case, and "/" separates them as "\" does, as on Windows; ".." never goes above
// the drive's folder. Empty when the drive or any folder is absent.
QString windowsPathInPrefix(const QString &prefix, const QString &windowsPath);

// The game's installation folder, or an empty text when the game is not installed.
QString gameInstallFolder();

} // namespace trophalia::platform
