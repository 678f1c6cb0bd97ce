#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace trophalia::platform {

// The one way the program reads a file it did not write itself (content, settings, movies, the
// Wine registry): only a regular file once links are followed, and only up to the size real files
// of its kind reach. A FIFO, a socket, a device or a folder in place of a file, or a link to one,
// counts as unreadable, as does a file far larger than its kind: opening a FIFO would wait for a
// writer forever, and a link to /dev/zero would be read without end.
class RegularFile
{
public:
    enum class Kind {
        Text,     // fixtures, results, rosters, match reports, help and page texts, settings
        Picture,  // flags, photos, posters, skins
        Movie,    // animations, songs and anthems, with their sound and video
        Region,   // window outlines
        Registry, // the Wine prefix's registry files
    };

    enum class Failure {
        None,
        Missing,
        NotARegularFile, // a folder, FIFO, socket or device, or a link to one
        TooLarge,        // larger than the kind allows
        CannotOpen,
        CannotRead,
    };

    struct Read
    {
        QByteArray bytes;
        Failure failure = Failure::None;
        QFileDevice::FileError error = QFileDevice::NoError; // why it could not be opened or read
        bool ok() const { return failure == Failure::None; }
    };

    // The largest file of the kind that is read.
    static qint64 maxBytes(Kind kind);

    // Whether `path` is a regular file once links are followed.
    static bool isRegular(const QString &path);

    // The whole file, checked before it is opened and read no further than the kind allows, so a
    // file swapped or grown meanwhile cannot make the read wait or run on.
    static Read read(const QString &path, Kind kind);

    // The bytes of read(), or nothing when it failed.
    static std::optional<QByteArray> bytes(const QString &path, Kind kind);
};

} // namespace trophalia::platform
