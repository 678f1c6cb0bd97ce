#include "core/content/contentlocation.h"

#include "core/content/appfolder.h"
#include "core/content/contentfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// TROPHALIA_INSTALLED_CONTENT: the installed sample content, relative to the installed
// executables' folder, set by the build from its install layout.

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

constexpr QDir::Filters kEverything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// The user's data folder as the XDG base directories define it: $XDG_DATA_HOME when it is an
// absolute path, else ~/.local/share.
QString userDataFolder()
{
    const QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (!base.isEmpty() && QDir::isAbsolutePath(base))
        return QDir::cleanPath(base);
    return QDir::homePath() + u"/.local/share"_s;
}

// Copies everything below `from` into the existing folder `to`. Gives the first failure, or an
// empty text.
QString copyTree(const QString &from, const QString &to)
{
    const QDir source(from);
    QDirIterator it(from, kEverything, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString target = to + u'/' + source.relativeFilePath(path);
        if (info.isDir()) {
            // The iterator passes over a folder it cannot list without a word.
            if (!info.isReadable() || !info.isExecutable())
                return u"cannot read the folder "_s + path;
            if (!QDir().mkpath(target))
                return u"cannot make the folder "_s + target;
            continue;
        }
        // Copying a FIFO or a device would never end.
        if (!ContentFile::isRegular(path))
            return u"cannot copy "_s + path + u": not a regular file"_s;
        QFile file(path);
        if (!file.copy(target))
            return u"cannot copy "_s + path + u": "_s + file.errorString();
        // Results are written into the copy, even where the installed file is read-only.
        QFile::setPermissions(target, QFile::permissions(target) | QFile::ReadOwner | QFile::WriteOwner);
    }
    return QString();
}

ContentLocation foundAt(const QString &folder, bool madeCopy = false)
{
    ContentLocation location;
    location.folder = folder;
    location.madeCopy = madeCopy;
    return location;
}

ContentLocation failed(ContentLocation::Failure failure, const QString &error)
{
    ContentLocation location;
    location.failure = failure;
    location.error = error;
    return location;
}

// Makes the user's copy of the installed content at `user`, which does not exist yet.
ContentLocation makeUserCopy(const QString &installed, const QString &user)
{
    const auto copyFailed = [&user](const QString &why) {
        return failed(ContentLocation::Failure::CopyFailed,
                      u"cannot make your own copy of the sample content in "_s + user + u": "_s + why);
    };
    const QString parent = QFileInfo(user).absolutePath();
    if (!QDir().mkpath(parent))
        return copyFailed(u"cannot make the folder "_s + parent);

    QTemporaryDir work(parent + u"/.trophalia-copy-XXXXXX"_s);
    if (!work.isValid())
        return copyFailed(u"cannot make a temporary folder in "_s + parent + u": "_s + work.errorString());
    if (const QString error = copyTree(installed, work.path()); !error.isEmpty())
        return copyFailed(error);
    if (!QDir().rename(work.path(), user)) {
        // Another start of the program may have put its copy in place meanwhile.
        if (ContentLocation::holdsContent(user))
            return foundAt(user);
        return copyFailed(u"cannot move "_s + work.path() + u" to "_s + user);
    }
    work.setAutoRemove(false);
    return foundAt(user, true);
}

} // namespace

ContentLocation::Places ContentLocation::places()
{
    const QString executable = AppFolder::executableFolder();
    return {executable, QDir::cleanPath(executable + u'/' + QStringLiteral(TROPHALIA_INSTALLED_CONTENT)),
            userDataFolder() + u"/trophalia"_s};
}

ContentLocation ContentLocation::choose(const std::optional<QString> &appFolderOption)
{
    return choose(appFolderOption, places());
}

ContentLocation ContentLocation::choose(const std::optional<QString> &appFolderOption, const Places &places)
{
    if (appFolderOption) {
        if (!QFileInfo(*appFolderOption).isDir())
            return failed(Failure::NotAFolder, *appFolderOption + u" is not a folder"_s);
        return foundAt(*appFolderOption);
    }
    if (holdsContent(places.executableFolder) || !holdsContent(places.installedContent))
        return foundAt(places.executableFolder);

    const QString &user = places.userContent;
    const QFileInfo info(user);
    if (info.isDir()) {
        // An empty folder (made by hand, say) gets the copy; anything in it is the user's.
        if (!QDir(user).isEmpty(kEverything) || !QDir().rmdir(user))
            return foundAt(user);
    } else if (info.exists() || info.isSymLink()) {
        return failed(Failure::CopyFailed, user + u" is in the way of your own copy of the sample content: it is not a folder"_s);
    }
    return makeUserCopy(places.installedContent, user);
}

bool ContentLocation::holdsContent(const QString &folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir() && AppFolder(folder).find(u"data\\groupa.txt").has_value();
}

} // namespace trophalia
