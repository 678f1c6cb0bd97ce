#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace trophalia {

// Follows files that other programs may change while a window shows them (trophalia-cli, a second
// copy of the program, a sync tool). It watches the folders that hold them, since every write
// replaces a file by a rename and a watch on the file itself then goes quiet; after a change it
// waits a moment for the writes to settle and then compares what the window follows (its
// `fingerprint`: the bytes of the files it shows, for instance) with what the window last
// acknowledged (the files in the folders are watched as well, for writers that rewrite a file in
// place). Only a difference is told, so the window's own writes, acknowledged right after
// they are made, cause no reload.
class FileFollower : public QObject
{
    Q_OBJECT

public:
    using Fingerprint = std::function<QByteArray()>;

    // How long the follower waits after a change in a folder before it looks.
    static constexpr int kSettleMs = 150;
    // The files of one folder watched one by one, at most.
    static constexpr qsizetype kMostFilesWatched = 100;

    // Follows `folders` (missing ones are skipped; they are tried again at each acknowledge).
    FileFollower(QStringList folders, Fingerprint fingerprint, QObject *parent = nullptr);
    ~FileFollower() override;

    // Held around the program's own writes (a key press, an unlock, an evaluation): every follower
    // of the program looks first, so that a change another program made just before is told and
    // not taken for the program's own, and acknowledges once the writes are done. Nested ones
    // belong to the outermost.
    class OwnWrites
    {
    public:
        OwnWrites();
        ~OwnWrites();
        OwnWrites(const OwnWrites &) = delete;
        OwnWrites &operator=(const OwnWrites &) = delete;
    };

    // What is on disk now is what the window shows: a window calls it after it has shown what it
    // read, and after its own writes.
    void acknowledge();

    // Looks now instead of waiting for the watcher (also what a settled change runs).
    void look();

Q_SIGNALS:
    // What the window follows differs from what it last acknowledged.
    void changed();

private:
    void watchFolders();

    QStringList folders_;
    Fingerprint fingerprint_;
    QByteArray acknowledged_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
};

} // namespace trophalia
