#include "platform/regularfile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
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

// Opens the file for reading without waiting: should a FIFO or a device have taken the checked
// file's place, the open returns at once and the check after it refuses the file.
RegularFile::Failure openRegularFile(const QString &path, QFile &file)
{
#ifdef Q_OS_UNIX
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return RegularFile::Failure::CannotOpen;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return RegularFile::Failure::NotARegularFile;
    }
    if (!file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return RegularFile::Failure::CannotOpen;
    }
    return RegularFile::Failure::None;
#else
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? RegularFile::Failure::None
                                                                   : RegularFile::Failure::CannotOpen;
#endif
}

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

std::optional<QByteArray> RegularFile::bytes(const QString &path, Kind kind)
{
    Read read = RegularFile::read(path, kind);
    if (!read.ok())
        return std::nullopt;
    return std::move(read.bytes);
}

} // namespace trophalia::platform
