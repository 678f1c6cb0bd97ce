#include "gui/widgets/filefollower.h"

#include <QDir>
#include <QList>
#include <QPointer>

namespace trophalia {

namespace {

// Every follower of the program, for OwnWrites.
QList<FileFollower *> &followers()
{
    static QList<FileFollower *> all;
    return all;
}

int ownWritesDepth = 0;

// Runs `step` on every follower alive, also when a step deletes or adds followers.
template <typename Step>
void forEachFollower(Step step)
{
    QList<QPointer<FileFollower>> alive;
    for (FileFollower *follower : followers())
        alive << follower;
    for (const QPointer<FileFollower> &follower : alive) {
        if (follower)
            step(*follower);
    }
}

} // namespace

FileFollower::OwnWrites::OwnWrites()
{
    if (ownWritesDepth++ == 0)
        forEachFollower([](FileFollower &follower) { follower.look(); });
}

FileFollower::OwnWrites::~OwnWrites()
{
    if (--ownWritesDepth == 0)
        forEachFollower([](FileFollower &follower) { follower.acknowledge(); });
}

FileFollower::FileFollower(QStringList folders, Fingerprint fingerprint, QObject *parent)
    : QObject(parent), folders_(std::move(folders)), fingerprint_(std::move(fingerprint))
{
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &FileFollower::look);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { settle_.start(); });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { settle_.start(); });
    watchFolders();
    acknowledged_ = fingerprint_();
    followers() << this;
}

FileFollower::~FileFollower()
{
    followers().removeAll(this);
}

void FileFollower::watchFolders()
{
    const QStringList watched = watcher_.directories();
    const QStringList watchedFiles = watcher_.files();
    for (const QString &folder : folders_) {
        const QString path = QDir(folder).absolutePath();
        if (!QDir(path).exists())
            continue;
        if (!watched.contains(path))
            watcher_.addPath(path);
        // A file rewritten in place (a hand edit, some sync tools) changes nothing in its folder:
        // the files are watched too, again after each rename that replaced one.
        const QStringList files = QDir(path).entryList(QDir::Files | QDir::Hidden);
        for (const QString &file : files.mid(0, kMostFilesWatched)) {
            const QString filePath = path + u'/' + file;
            if (!watchedFiles.contains(filePath))
                watcher_.addPath(filePath);
        }
    }
}

void FileFollower::acknowledge()
{
    watchFolders();
    acknowledged_ = fingerprint_();
}

void FileFollower::look()
{
    settle_.stop();
    watchFolders();
    QByteArray now = fingerprint_();
    if (now == acknowledged_)
        return;
    acknowledged_ = std::move(now);
    Q_EMIT changed();
}

} // namespace trophalia
