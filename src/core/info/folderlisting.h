#pragma once

#include "core/content/appfolder.h"

#include <QStringList>
#include <QStringView>

namespace trophalia {

// What a content folder lists for the screens that take their choices from it (referees, history
// subjects): the names of its entries that are longer than three characters and pass `keep`, in
// order of name (letter case aside); hidden entries are left out. Nothing when the folder is
// missing.
enum class ListedEntries {
    All,          // files and folders alike
    FoldersOnly,  // folders, and files of 0 bytes (what the listing reports as size 0)
};
QStringList contentFolderEntries(const AppFolder &folder, QStringView builtName, ListedEntries which);

} // namespace trophalia
