#include "platform/regularfile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace trophalia::platform {
namespace {

constexpr qint64 kMiB = 1024 * 1024;

RegularFile::Read failed(RegularFile::Failure failure, QFileDevice::FileError error = QFileDevice::NoError)
{
    RegularFile::Read read;
    read.failure = failure;
    read.error = error;
    return read;
}

#ifndef Q_OS_UNIX
RegularFile::Failure openRegularFile(const QString &path, QFile &file)
{
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? RegularFile::Failure::None
                                                                   : RegularFile::Failure::CannotOpen;
}
#endif

} // namespace

qint64 RegularFile::maxBytes(Kind kind)
{
    // Each with ample room over real files of its kind; a file beyond it is damage or a mistake.
    switch (kind) {
    case Kind::Text:
        return 8 * kMiB; // the largest, a roster of every squad, is well under 1 MB
    case Kind::Picture:
        return 32 * kMiB; // a photo straight from a camera
    case Kind::Movie:
        return 128 * kMiB; // songs and anthems with their sound, movies with video: tens of MB
    case Kind::Region:
        return 64 * kMiB; // a window's outline is a few kB
    case Kind::Registry:
        return 64 * kMiB; // a fresh prefix holds a few MB, one with many programs some tens
    }
    return 0;
}

bool RegularFile::isRegular(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

#ifdef Q_OS_UNIX
// The same steps with the system's calls alone: one look at the path, then open, check and read
// on the descriptor. The results and settings files are read many times in every change.
RegularFile::Read RegularFile::read(const QString &path, Kind kind)
{
    if (path.isEmpty())
        return failed(Failure::Missing);
    const QByteArray name = QFile::encodeName(path);
    struct stat before {};
    if (::stat(name.constData(), &before) != 0)
        return failed(Failure::Missing);
    if (!S_ISREG(before.st_mode))
        return failed(Failure::NotARegularFile);
    const qint64 cap = maxBytes(kind);
    if (before.st_size > cap)
        return failed(Failure::TooLarge);

    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return failed(Failure::CannotOpen, QFileDevice::OpenError);
    struct Closer
    {
        int descriptor;
        ~Closer() { ::close(descriptor); }
    } closer{descriptor};
    // Should a FIFO or a device have taken the checked file's place, the open returned at once and
    // this refuses it.
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode))
        return failed(Failure::NotARegularFile);
    if (opened.st_size > cap)
        return failed(Failure::TooLarge);

    Read read;
    // Room for one byte more than the file's size, so that a file of unchanged size is read to its
    // end by one call and the next one only sees the end.
    qint64 size = 0;
    read.bytes.resize(static_cast<qsizetype>(std::min<qint64>(opened.st_size, cap) + 1));
    for (;;) {
        if (size == read.bytes.size()) {
            if (size > cap)
                return failed(Failure::TooLarge);
            read.bytes.resize(static_cast<qsizetype>(std::min<qint64>(size * 2 + 4096, cap + 1)));
        }
        const ssize_t got = ::read(descriptor, read.bytes.data() + size, static_cast<size_t>(read.bytes.size() - size));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return failed(Failure::CannotRead, QFileDevice::ReadError);
        }
        if (got == 0)
            break;
        size += got;
        // A regular file gives less than was asked only at its end: no further call to see it.
        if (size < read.bytes.size())
            break;
    }
    if (size > cap)
        return failed(Failure::TooLarge);
    read.bytes.resize(static_cast<qsizetype>(size));
    return read;
}
#else
RegularFile::Read RegularFile::read(const QString &path, Kind kind)
{
    if (path.isEmpty())
        return failed(Failure::Missing);
    const QFileInfo info(path);
    if (!info.exists())
        return failed(Failure::Missing);
    if (!info.isFile())
        return failed(Failure::NotARegularFile);
    const qint64 cap = maxBytes(kind);
    if (info.size() > cap)
        return failed(Failure::TooLarge);

    QFile file;
    if (const Failure failure = openRegularFile(path, file); failure != Failure::None)
        return failed(failure, failure == Failure::CannotOpen ? QFileDevice::OpenError : QFileDevice::NoError);

    Read read;
    read.bytes.reserve(info.size());
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got < 0) {
            const QFileDevice::FileError error = file.error();
            return failed(Failure::CannotRead, error != QFileDevice::NoError ? error : QFileDevice::ReadError);
        }
        if (got == 0)
            break;
        if (read.bytes.size() + got > cap)
            return failed(Failure::TooLarge);
        read.bytes.append(buffer, got);
    }
    return read;
}
#endif

std::optional<QByteArray> RegularFile::bytes(const QString &path, Kind kind)
{
    Read read = RegularFile::read(path, kind);
    if (!read.ok())
        return std::nullopt;
    return std::move(read.bytes);
}

} // namespace trophalia::platform
