/*
 * Records failed store steps by name and implements the file-backed store: results files go
 * through DataFile, stage keys through the settings store. A counted hold serves key reads from
 * one settings snapshot and, at its outermost level, takes an flock on a lock file in the data
 * folder to keep other programs out. Key writes drop the snapshot, so later held reads see them.
 */
#include "core/tournament/tournamentstore.h"

#include "core/tournament/datafile.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trophalia {

using namespace Qt::StringLiterals;

bool TournamentStore::setValues(const std::vector<KeyChange> &changes)
{
    bool written = true;
    // setValue comes before the &&, so every change is attempted even after an earlier one failed.
    for (const KeyChange &change : changes)
        written = setValue(change.key, change.value) && written;
    return written;
}

void TournamentStore::write(const QString &fileName, const QByteArray &bytes, QStringList &failures)
{
    if (!writeFile(fileName, bytes))
        failures << u"write "_s + DataFile::builtName(fileName);
}

void TournamentStore::save(const StageKey &key, const QString &value, QStringList &failures)
{
    if (!setValue(key, value))
        failures << stepName({key, value});
}

void TournamentStore::remove(const StageKey &key, QStringList &failures)
{
    if (!setValue(key, std::nullopt))
        failures << stepName({key, std::nullopt});
}

void TournamentStore::change(const std::vector<KeyChange> &changes, QStringList &failures)
{
    if (setValues(changes))
        return;
    // The batch reports only success or failure as a whole, so every change in it is named as
    // failed.
    for (const KeyChange &change : changes)
        failures << stepName(change);
}

QString TournamentStore::stepName(const KeyChange &change)
{
    return (change.value ? u"save "_s : u"delete "_s) + change.key.name();
}

FileTournamentStore::FileTournamentStore(AppFolder folder, SettingsStore settings)
    : folder_(std::move(folder)), settings_(std::move(settings))
{
}

FileTournamentStore::~FileTournamentStore() = default;

std::optional<QByteArray> FileTournamentStore::readFile(const QString &fileName) const
{
    return DataFile::read(folder_, fileName);
}

bool FileTournamentStore::writeFile(const QString &fileName, const QByteArray &bytes)
{
    return holds_ > 0 ? DataFile::replace(folder_, fileName, bytes) : DataFile::write(folder_, fileName, bytes);
}

std::optional<QString> FileTournamentStore::value(const StageKey &key) const
{
    if (holds_ == 0)
        return settings_.find(QString(key.section), QString(key.key));
    if (!held_)
        held_ = settings_.snapshot();
    return held_->find(QString(key.section), QString(key.key));
}

bool FileTournamentStore::setValue(const StageKey &key, const std::optional<QString> &value)
{
    // A value equal to the stored one writes nothing; under a hold, the comparison reads from the
    // snapshot.
    if (this->value(key) == value)
        return true;
    // The snapshot is dropped before writing, so a later held read takes a new one that includes
    // this write.
    held_.reset();
    if (value)
        return settings_.save(QString(key.section), QString(key.key), *value);
    return settings_.remove(QString(key.section), QString(key.key));
}

void FileTournamentStore::holdReads(bool hold)
{
    if (hold) {
        // Only the outermost hold drops the snapshot and takes the lock; nested holds just count.
        if (holds_++ > 0)
            return;
        held_.reset();
        takeLock();
        return;
    }
    if (holds_ == 0 || --holds_ > 0)
        return;
    held_.reset();
    if (lock_)
        lock_->release();
}

void FileTournamentStore::takeLock()
{
    // The lock file is looked up in the data folder once; each change then costs the lock's own
    // calls alone (a data folder removed meanwhile only makes it fail to open).
    if (!lock_) {
        // Without a data folder, lock_ stays empty, so the hold goes on unlocked and the next
        // outermost hold looks for the folder again.
        if (!folder_.find(u"data"))
            return;
        const QString path = folder_.path(DataFile::builtName(u".results.lock"));
        if (path.isEmpty())
            return;
        lock_ = std::make_unique<ResultsLock>(path);
    }
    // A lock not had within 5000 ms is given up on, and the hold continues without it.
    lock_->take(5000);
}

FileTournamentStore::ResultsLock::~ResultsLock()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool FileTournamentStore::ResultsLock::open()
{
    if (descriptor_ >= 0)
        return true;
    const QByteArray name = QFile::encodeName(path_);
    // Non-blocking, so that a FIFO put in its place is never waited for; only a regular file is
    // kept. A read-only one (a read-only data folder) locks as well.
    int descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    // If the read-write open fails, a read-only descriptor is tried, since flock works on either.
    if (descriptor < 0)
        descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return false;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return false;
    }
    descriptor_ = descriptor;
    return true;
}

bool FileTournamentStore::ResultsLock::take(int timeoutMs)
{
    if (taken_)
        return true;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (!open())
            return false;
        if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
            // A lock on a file that was removed or replaced since it was opened keeps no one out:
            // the others lock the file now at the path. Open that one and lock again.
            struct stat locked {};
            struct stat atPath {};
            const QByteArray name = QFile::encodeName(path_);
            if (::fstat(descriptor_, &locked) == 0 && ::stat(name.constData(), &atPath) == 0
                && locked.st_dev == atPath.st_dev && locked.st_ino == atPath.st_ino) {
                taken_ = true;
                return true;
            }
            ::close(descriptor_);
            // Clearing the descriptor makes the next open() reopen the file now at the path.
            descriptor_ = -1;
            continue;
        }
        // EWOULDBLOCK means another holder has the lock and EINTR an interrupted call; both are
        // retried every 2 ms until the timeout, and any other error gives up.
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (waited.elapsed() >= timeoutMs)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void FileTournamentStore::ResultsLock::release()
{
    if (!taken_)
        return;
    ::flock(descriptor_, LOCK_UN);
    // The descriptor stays open for the next hold; only the lock is released.
    taken_ = false;
}

bool FileTournamentStore::setValues(const std::vector<KeyChange> &changes)
{
    held_.reset();
    std::vector<SettingChange> settingChanges;
    for (const KeyChange &change : changes)
        settingChanges.push_back({QString(change.key.section), QString(change.key.key), change.value});
    return settings_.change(settingChanges);
}

} // namespace trophalia
