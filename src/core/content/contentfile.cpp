#include "core/content/contentfile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace trophalia {
namespace {

constexpr qint64 kMiB = 1024 * 1024;

ContentFile::Read failed(ContentFile::Failure failure, QFileDevice::FileError error = QFileDevice::NoError)
{
    ContentFile::Read read;
    read.failure = failure;
    read.error = error;
    return read;
}

// Opens the file for reading without waiting: should a FIFO or a device have taken the checked
// file's place, the open returns at once and the check after it refuses the file.
ContentFile::Failure openRegularFile(const QString &path, QFile &file)
{
#ifdef Q_OS_UNIX
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return ContentFile::Failure::CannotOpen;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return ContentFile::Failure::NotARegularFile;
    }
    if (!file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return ContentFile::Failure::CannotOpen;
    }
    return ContentFile::Failure::None;
#else
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? ContentFile::Failure::None
                                                                   : ContentFile::Failure::CannotOpen;
#endif
}

} // namespace

qint64 ContentFile::maxBytes(Kind kind)
{
    // Each with ample room over real content of its kind; a file beyond it is damage or a mistake.
    switch (kind) {
    case Kind::Text:
        return 8 * kMiB; // the largest, a roster of every squad, is well under 1 MB
    case Kind::Picture:
        return 32 * kMiB; // a photo straight from a camera
    case Kind::Movie:
        return 128 * kMiB; // songs and anthems with their sound, movies with video: tens of MB
    case Kind::Region:
        return 64 * kMiB; // a window's outline is a few kB
    }
    return 0;
}

bool ContentFile::isRegular(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

ContentFile::Read ContentFile::read(const QString &path, Kind kind)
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

std::optional<QByteArray> ContentFile::bytes(const QString &path, Kind kind)
{
    Read read = ContentFile::read(path, kind);
    if (!read.ok())
        return std::nullopt;
    return std::move(read.bytes);
}

QImage ContentFile::picture(const QString &path, Orientation orientation)
{
    const auto data = bytes(path, Kind::Picture);
    if (!data)
        return QImage();
    QBuffer buffer;
    buffer.setData(*data);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    if (orientation == Orientation::Upright)
        reader.setAutoTransform(true);
    return reader.read();
}

} // namespace trophalia
