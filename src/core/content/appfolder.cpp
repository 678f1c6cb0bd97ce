#include "core/content/appfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <cstring>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace trophalia {
namespace {

bool isAscii(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.unicode() < 0x80; });
}

// The names in `folder` but "." and "..", sorted as QDir sorts them by name. Read with the
// system's calls where there are: a missing file in a folder lists it, in every score change.
QStringList entryNames(const QString &folder)
{
#ifdef Q_OS_UNIX
    QStringList names;
    DIR *directory = ::opendir(QFile::encodeName(folder).constData());
    if (!directory)
        return names;
    while (const dirent *entry = ::readdir(directory)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        names.append(QFile::decodeName(name));
    }
    ::closedir(directory);
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
#else
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
#endif
}

// The entry of `folder` whose name matches `name`, exact spelling first. Names in ASCII are their
// own normal form, so only the others are normalized (once for `name`), which spares a listing of
// the folder most of its cost.
std::optional<QString> matchEntry(const QString &folder, const QString &name)
{
    const QString direct = folder + u'/' + name;
    if (QFileInfo::exists(direct))
        return direct;
    const QStringList entries = entryNames(folder);
    const bool asciiName = isAscii(name);
    std::optional<QString> normalName;
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + u'/' + entry;
        if (asciiName && isAscii(entry))
            continue;
        if (!normalName)
            normalName = name.normalized(QString::NormalizationForm_C);
        if (entry.normalized(QString::NormalizationForm_C).compare(*normalName, Qt::CaseInsensitive) == 0)
            return folder + u'/' + entry;
    }
    return std::nullopt;
}

// Whether something is at `path` once links are followed: true for a file or a folder, false for
// anything else (a FIFO, a device); nothing when there is nothing there.
std::optional<bool> isFileOrFolder(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return S_ISREG(status.st_mode) || S_ISDIR(status.st_mode);
#else
    const QFileInfo entry(path);
    if (!entry.exists())
        return std::nullopt;
    return entry.isFile() || entry.isDir();
#endif
}

} // namespace

AppFolder::AppFolder(const QString &root) : root_(QDir::cleanPath(QDir(root).absolutePath())) {}

QString AppFolder::executableFolder()
{
    return QCoreApplication::applicationDirPath();
}

std::optional<AppFolder::Resolved> AppFolder::resolve(QStringView builtName) const
{
    QStringView name = builtName;
    while (!name.isEmpty() && (name.back() == u' ' || name.back() == u'\t'))
        name.chop(1);
    if (name.isEmpty())
        return std::nullopt;
    // Absolute names: a leading separator, or a drive ("C:").
    if (name.front() == u'\\' || name.front() == u'/' || (name.size() >= 2 && name[1] == u':'))
        return std::nullopt;

    QStringList parts;
    for (QStringView part : name.tokenize(u'\\')) {
        for (QStringView piece : part.tokenize(u'/')) {
            if (piece.isEmpty() || piece == u".")
                continue;
            if (piece == u"..") {
                if (parts.isEmpty())
                    return std::nullopt;
                parts.removeLast();
                continue;
            }
            if (piece.contains(QChar(0)))
                return std::nullopt;
            parts.append(piece.toString());
        }
    }
    if (parts.isEmpty())
        return std::nullopt;

    // Names as they are spelt on disk need no walk through their folders: one look at the whole
    // path finds them. Each part of the walk below also takes its exact spelling first, so it would
    // come to the same path.
    const QString spelt = root_ + u'/' + parts.join(u'/');
    if (const std::optional<bool> found = isFileOrFolder(spelt))
        return Resolved{spelt, *found};

    QString current = root_;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const auto match = matchEntry(current, parts[i]);
        if (!match) {
            QStringList rest = parts.mid(i);
            return Resolved{current + u'/' + rest.join(u'/'), false};
        }
        current = *match;
    }
    return Resolved{current, isFileOrFolder(current).value_or(false)};
}

std::optional<QString> AppFolder::find(QStringView builtName) const
{
    const auto resolved = resolve(builtName);
    if (!resolved || !resolved->exists)
        return std::nullopt;
    return resolved->path;
}

QString AppFolder::path(QStringView builtName) const
{
    const auto resolved = resolve(builtName);
    return resolved ? resolved->path : QString();
}

std::optional<QByteArray> AppFolder::readFile(QStringView builtName, ContentFile::Kind kind) const
{
    const auto path = find(builtName);
    if (!path)
        return std::nullopt;
    return ContentFile::bytes(*path, kind);
}

QImage AppFolder::readPicture(QStringView builtName) const
{
    return ContentFile::picture(existingPath(builtName));
}

} // namespace trophalia
