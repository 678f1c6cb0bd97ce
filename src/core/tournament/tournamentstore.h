#pragma once

#include "core/content/appfolder.h"
#include "core/settings/settingsstore.h"
#include "core/tournament/stagekeys.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace trophalia {

// A stage key set to a value, or deleted when the value holds nothing.
struct KeyChange
{
    StageKey key;
    std::optional<QString> value;
};

// Where the tournament keeps what it records: its results files in the data folder, by their plain
// file names ("semi.res"), and the stage keys in the settings. The fixture files it only reads,
// from the content folder. The stages' rules read and write through this interface alone, so they
// run the same on the files themselves (FileTournamentStore) and on an overlay that keeps their
// writes in memory (TournamentOverlay).
class TournamentStore
{
public:
    virtual ~TournamentStore() = default;

    // The content folder, for the fixture files.
    virtual const AppFolder &folder() const = 0;

    // A results file's bytes; nothing when it is missing or cannot be read.
    virtual std::optional<QByteArray> readFile(const QString &fileName) const = 0;
    // Writes the file whole. False when it could not be written.
    virtual bool writeFile(const QString &fileName, const QByteArray &bytes) = 0;

    // The key's stored value; nothing when it is absent (an empty value is a value).
    virtual std::optional<QString> value(const StageKey &key) const = 0;
    // Stores the value, or deletes the key when it holds nothing. False when the store could not
    // be written.
    virtual bool setValue(const StageKey &key, const std::optional<QString> &value) = 0;
    // Several keys at once, in order. False when the store could not be written.
    virtual bool setValues(const std::vector<KeyChange> &changes);

    // While held, the store may answer the reads of keys from what it read first (one moment of
    // the store, as a change that reads many keys wants) instead of going back to disk for each.
    // Its own writes are still seen. A store that reads cheaply ignores it.
    virtual void holdReads(bool hold) { (void)hold; }

    // The stored value, or the key's default while it is absent.
    QString get(const StageKey &key) const { return value(key).value_or(QString(key.defaultValue)); }

    // The same steps with each failure added to `failures` as the step that could not be done:
    // "write data\semi.res", or "save " or "delete " and the key's name. The rules run every step
    // even when an earlier one failed.
    void write(const QString &fileName, const QByteArray &bytes, QStringList &failures);
    void save(const StageKey &key, const QString &value, QStringList &failures);
    void remove(const StageKey &key, QStringList &failures);
    void change(const std::vector<KeyChange> &changes, QStringList &failures);

    // "save " and the key's name (StageKey::name), or "delete " and the name.
    static QString stepName(const KeyChange &change);
};

// The tournament's own files and the settings store. A write that changes nothing is not made:
// every score change repeats the same few steps, and each real write syncs to disk.
class FileTournamentStore : public TournamentStore
{
public:
    FileTournamentStore(AppFolder folder, SettingsStore settings);
    ~FileTournamentStore() override;

    const AppFolder &folder() const override { return folder_; }
    std::optional<QByteArray> readFile(const QString &fileName) const override;
    // Whole and atomic: a failed or interrupted write leaves the old file as it was. A missing file
    // is created, a missing data folder is not. Held, a write comes from a change that read the
    // file under the lock and writes only the files it changed (TournamentOverlay), so the file is
    // not read again to compare.
    bool writeFile(const QString &fileName, const QByteArray &bytes) override;
    std::optional<QString> value(const StageKey &key) const override;
    bool setValue(const StageKey &key, const std::optional<QString> &value) override;
    // In one save of the settings file.
    bool setValues(const std::vector<KeyChange> &changes) override;
    // Held, the settings file is read once, at the first key read, and the tournament's lock file
    // in the data folder keeps the changes of other programs (a second copy, trophalia-cli) out
    // until it is released, so that a change read from the files and written back never loses one
    // of theirs. A lock that cannot be had within a few seconds (a read-only folder, a hung
    // program) is done without. Holds nest: the lock is released with the outermost hold.
    //
    // The lock is an flock(2) on data\.results.lock, opened once and kept open: taking and
    // releasing it costs a system call each, and the kernel releases it when its holder dies, so a
    // killed program never leaves it taken.
    void holdReads(bool hold) override;

private:
    // The lock file, opened at the first hold that finds the data folder and kept open.
    class ResultsLock
    {
    public:
        explicit ResultsLock(QString path) : path_(std::move(path)) {}
        ~ResultsLock();
        ResultsLock(const ResultsLock &) = delete;
        ResultsLock &operator=(const ResultsLock &) = delete;

        // Waits up to `timeoutMs` for the lock. False when it could not be had.
        bool take(int timeoutMs);
        void release();

    private:
        bool open();

        QString path_;
        int descriptor_ = -1;
        bool taken_ = false;
    };
    void takeLock();

    AppFolder folder_;
    SettingsStore settings_;
    int holds_ = 0;
    mutable std::optional<SettingsSnapshot> held_;
    std::unique_ptr<ResultsLock> lock_;
};

} // namespace trophalia
