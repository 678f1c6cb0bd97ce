#pragma once

#include "core/content/appfolder.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace trophalia {

// The tournament's files in the content folder's data\ folder, by their plain file names
// ("groupa.txt", "semi.res"), found as AppFolder finds every content name.
class DataFile
{
public:
    // "data\<fileName>"
    static QString builtName(QStringView fileName);

    // The file's bytes, or nothing when it is missing or cannot be read.
    static std::optional<QByteArray> read(const AppFolder &folder, QStringView fileName);

    // Writes the file whole and atomically: a failed or interrupted write leaves the old file as it
    // was. Creates a missing file (not a missing data folder); a file that already holds exactly
    // these bytes is not rewritten. Returns false on failure.
    static bool write(const AppFolder &folder, QStringView fileName, const QByteArray &bytes);

    // The same write for a caller that knows the file holds other bytes: it is not read first.
    static bool replace(const AppFolder &folder, QStringView fileName, const QByteArray &bytes);
};

} // namespace trophalia
