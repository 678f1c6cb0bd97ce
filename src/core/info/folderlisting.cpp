/*
 * Lists the entries of a content folder, found through the app folder, keeping those with long
 * enough names and, for FoldersOnly, only folders or empty files.
 */
#include "core/info/folderlisting.h"

#include <QDir>
#include <QFileInfo>

namespace trophalia {

QStringList contentFolderEntries(const AppFolder &folder, QStringView builtName, ListedEntries which)
{
    const auto path = folder.find(builtName);
    // A missing path and a plain file in the folder's place both give an empty list.
    if (!path || !QFileInfo(*path).isDir())
        return {};
    QStringList names;
    const QFileInfoList entries = QDir(*path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot,
                                                            QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        // Names of three characters or fewer are skipped: "abc" is dropped, "abcd" is kept.
        if (entry.fileName().size() <= 3)
            continue;
        if (which == ListedEntries::FoldersOnly && !entry.isDir() && entry.size() != 0)
            continue;
        names.append(entry.fileName());
    }
    return names;
}

} // namespace trophalia
