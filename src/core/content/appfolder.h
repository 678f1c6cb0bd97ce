#pragma once

#include "core/content/contentfile.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace trophalia {

// The content tree the program runs on: by default the folder of the executable.
//
// Content names are built with backslashes (data\groupa.txt), as the content's own texts write
// them. They are matched against the files on disk without regard to letter case or Unicode
// normal form, and blanks at the end of a built name are ignored ("texto.txt " opens texto.txt).
// A name that would lead out of the folder (an absolute name, or ".." above the top) resolves to
// nothing, like a missing file. So does an entry that is neither a folder nor a regular file once
// links are followed (a FIFO, a socket, a device, a link to one): such a file is never opened.
class AppFolder
{
public:
    explicit AppFolder(const QString &root);

    // The folder of the running executable.
    static QString executableFolder();

    // Absolute path, without a trailing separator.
    const QString &root() const { return root_; }

    // The existing regular file or folder the built name denotes, if any.
    std::optional<QString> find(QStringView builtName) const;

    // Like find() for an existing entry; for a missing one, the path at which it would be created
    // (existing parent folders matched as find() does). Empty when the name leads out of the folder.
    QString path(QStringView builtName) const;

    // find(), or an empty text when missing: for callers that hand the path on to a loader, which
    // then fails on its own like for any missing file.
    QString existingPath(QStringView builtName) const { return find(builtName).value_or(QString()); }
    // The whole content of the file find() gives; nothing when it is missing or cannot be read as
    // a file of its kind (see ContentFile).
    std::optional<QByteArray> readFile(QStringView builtName, ContentFile::Kind kind = ContentFile::Kind::Text) const;
    // The picture in the file find() gives, as ContentFile::picture() reads it; a null picture when
    // it is missing, unreadable or no picture.
    QImage readPicture(QStringView builtName) const;

private:
    struct Resolved
    {
        QString path;
        bool exists = false;
    };
    std::optional<Resolved> resolve(QStringView builtName) const;

    QString root_;
};

} // namespace trophalia
