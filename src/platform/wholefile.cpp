#include "platform/wholefile.h"

#ifdef Q_OS_UNIX
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#else
#include <QFileInfo>
#include <QSaveFile>
#endif

namespace trophalia::platform {

#ifdef Q_OS_UNIX
namespace {

// The results files are replaced at every key press, so this takes as few system calls as the
// job allows: one look at the old file, the new one written and synced, one rename.

// An open descriptor, closed when it goes unless close() was asked first.
class Descriptor
{
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return descriptor_; }
    bool close()
    {
        const int descriptor = std::exchange(descriptor_, -1);
        return ::close(descriptor) == 0 || errno == EINTR;
    }

private:
    int descriptor_;
};

// "<target>.XXXXXX" with six random letters and digits: the name the new file has beside its
// target until it takes the target's place.
QByteArray temporaryName(const QByteArray &target)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = target + '.';
    for (int i = 0; i < 6; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return name;
}

bool writeAll(int descriptor, QByteArrayView bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t got = ::write(descriptor, bytes.data() + written, static_cast<size_t>(bytes.size() - written));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += got;
    }
    return true;
}

// Writes the new file's bytes and syncs them; a file system that cannot sync is written all the
// same.
bool writeAndSync(int descriptor, QByteArrayView bytes)
{
    if (!writeAll(descriptor, bytes))
        return false;
    return ::fdatasync(descriptor) == 0 || errno == EINVAL || errno == EROFS;
}

constexpr int kNameAttempts = 100;

// A file without a name in the target's folder (O_TMPFILE), given a temporary name only once it
// is whole: a kill before that leaves nothing behind. Empty when the file system has no such
// files, or when the name could not be given.
QByteArray writeUnnamed(const QByteArray &folder, const QByteArray &target, QByteArrayView bytes, const struct stat *old,
                        QFileDevice::FileError &error)
{
#ifdef O_TMPFILE
    Descriptor file(::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666));
    if (file.get() < 0)
        return {};
    if (old)
        ::fchmod(file.get(), old->st_mode & 07777);
    if (!writeAndSync(file.get(), bytes)) {
        error = QFileDevice::WriteError;
        return {};
    }
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.get());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        QByteArray name = temporaryName(target);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            if (!file.close()) {
                ::unlink(name.constData());
                error = QFileDevice::WriteError;
                return {};
            }
            return name;
        }
        if (errno != EEXIST)
            return {};
    }
    return {};
#else
    Q_UNUSED(folder);
    Q_UNUSED(target);
    Q_UNUSED(bytes);
    Q_UNUSED(old);
    Q_UNUSED(error);
    return {};
#endif
}

// The same with a named file from the start, for file systems without unnamed files.
QByteArray writeNamed(const QByteArray &target, QByteArrayView bytes, const struct stat *old,
                      QFileDevice::FileError &error)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        QByteArray name = temporaryName(target);
        Descriptor file(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
        if (file.get() < 0) {
            if (errno == EEXIST)
                continue;
            error = QFileDevice::OpenError;
            return {};
        }
        if (old)
            ::fchmod(file.get(), old->st_mode & 07777);
        if (!writeAndSync(file.get(), bytes) || !file.close()) {
            ::unlink(name.constData());
            error = QFileDevice::WriteError;
            return {};
        }
        return name;
    }
    error = QFileDevice::OpenError;
    return {};
}

} // namespace

QFileDevice::FileError writeWholeFile(const QString &path, QByteArrayView bytes)
{
    if (path.isEmpty())
        return QFileDevice::OpenError;
    QByteArray target = QFile::encodeName(path);
    struct stat old {};
    bool replacing = false;
    if (::lstat(target.constData(), &old) == 0) {
        // A save through a link puts its new file in place of the link's target.
        if (S_ISLNK(old.st_mode)) {
            char *resolved = ::realpath(target.constData(), nullptr);
            if (!resolved)
                return QFileDevice::OpenError;
            target = resolved;
            std::free(resolved);
            if (::stat(target.constData(), &old) != 0)
                return QFileDevice::OpenError;
        }
        if (!S_ISREG(old.st_mode) || ::access(target.constData(), W_OK) != 0)
            return QFileDevice::OpenError;
        replacing = true;
    } else if (errno != ENOENT) {
        return QFileDevice::OpenError;
    }

    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    QFileDevice::FileError error = QFileDevice::NoError;
    QByteArray written = writeUnnamed(folder, target, bytes, replacing ? &old : nullptr, error);
    if (written.isEmpty() && error == QFileDevice::NoError)
        written = writeNamed(target, bytes, replacing ? &old : nullptr, error);
    if (written.isEmpty())
        return error != QFileDevice::NoError ? error : QFileDevice::OpenError;
    if (::rename(written.constData(), target.constData()) != 0) {
        ::unlink(written.constData());
        return QFileDevice::RenameError;
    }
    return QFileDevice::NoError;
}
#else
QFileDevice::FileError writeWholeFile(const QString &path, QByteArrayView bytes)
{
    // A save follows a link and renames the new file over the link's target: over the device
    // itself for a link to a device. Only a regular file is replaced.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return QFileDevice::OpenError;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.error() != QFileDevice::NoError ? file.error() : QFileDevice::OpenError;
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        return error != QFileDevice::NoError ? error : QFileDevice::WriteError;
    }
    if (!file.commit())
        return file.error() != QFileDevice::NoError ? file.error() : QFileDevice::WriteError;
    return QFileDevice::NoError;
}
#endif

} // namespace trophalia::platform
