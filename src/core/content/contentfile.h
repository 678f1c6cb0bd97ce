#pragma once

#include "platform/regularfile.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QImage;

namespace trophalia {

// The one way the program reads a file of its content tree (and its settings file): the rule of
// platform::RegularFile, only a regular file once links are followed, and only up to the size
// real content of its kind reaches. A FIFO, a socket, a device or a folder in place of a file, or
// a link to one, counts as unreadable, as does a file far larger than its kind.
class ContentFile
{
public:
    using Kind = platform::RegularFile::Kind;
    using Failure = platform::RegularFile::Failure;
    using Read = platform::RegularFile::Read;

    // The largest file of the kind that is read.
    static qint64 maxBytes(Kind kind) { return platform::RegularFile::maxBytes(kind); }

    // Whether `path` is a regular file once links are followed.
    static bool isRegular(const QString &path) { return platform::RegularFile::isRegular(path); }

    // The whole file, checked before it is opened and read no further than the kind allows.
    static Read read(const QString &path, Kind kind) { return platform::RegularFile::read(path, kind); }

    // The bytes of read(), or nothing when it failed.
    static std::optional<QByteArray> bytes(const QString &path, Kind kind)
    {
        return platform::RegularFile::bytes(path, kind);
    }

    // The picture in the file at `path`, its format told by its content; a null picture when the
    // file is unreadable as above or holds no picture. AsLoaded gives it as QImage loads a file;
    // Upright also turns a photo as its orientation tag asks.
    enum class Orientation { AsLoaded, Upright };
    static QImage picture(const QString &path, Orientation orientation = Orientation::AsLoaded);
};

} // namespace trophalia
