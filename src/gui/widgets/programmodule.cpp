/*
 * Finds and loads the program's own modules. programModuleCandidates gives the paths to try, in
 * order, and moduleEntry walks them until one loads and exports the asked-for entry point, adding
 * one line to `tried` for each candidate that fails.
 */
#include "gui/widgets/programmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace trophalia {

using namespace Qt::StringLiterals;

QStringList programModuleCandidates(const QString &fileName)
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    // The relative folder is joined first and then cleaned, so any ".." parts in it resolve
    // against the executable's folder.
    return {programDir.filePath(fileName),
            QDir::cleanPath(programDir.filePath(QStringLiteral(TROPHALIA_MODULES_FROM_BIN) + u'/' + fileName))};
}

QFunctionPointer moduleEntry(const QStringList &candidates, const char *symbol, QStringList &tried)
{
    for (const QString &path : candidates) {
        if (!QFileInfo::exists(path)) {
            tried << path + u": not found"_s;
            continue;
        }
        // Never unloaded: what the module makes runs its code until it is deleted.
        QLibrary library(path);
        if (!library.load()) {
            tried << library.errorString();
            continue;
        }
        if (const QFunctionPointer entry = library.resolve(symbol))
            return entry;
        tried << path + u": it has no "_s + QLatin1StringView(symbol);
        // A module without the symbol is unloaded, so only the one that gave the entry stays
        // loaded.
        library.unload();
    }
    return nullptr;
}

} // namespace trophalia
