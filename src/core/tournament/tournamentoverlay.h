#pragma once

#include "core/tournament/tournamentstore.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace trophalia {

// What an overlay's writes change against the store below it: the results files whose bytes
// differ, whole, and the stage keys whose value differs, each in the order the overlay first met
// them.
struct TournamentChanges
{
    std::vector<std::pair<QString, QByteArray>> files;
    std::vector<KeyChange> keys;

    bool empty() const { return files.empty() && keys.empty(); }

    // Writes the changes to `store`: each results file whole, then the keys in one go. The steps
    // that failed, as TournamentStore names them.
    QStringList applyTo(TournamentStore &store) const;
};

// A store that reads through to another and keeps its own writes in memory: the store below never
// changes through it. The tournament's rules run on it exactly as on the files, so what a screen
// would show after opening, or what a command would leave, can be worked out first, and then
// thrown away or applied as a whole (changes().applyTo(...)).
//
// What it reads from below it reads once: the overlay sees one moment of the store below.
class TournamentOverlay : public TournamentStore
{
public:
    explicit TournamentOverlay(const TournamentStore &below);

    const AppFolder &folder() const override { return below_.folder(); }
    std::optional<QByteArray> readFile(const QString &fileName) const override;
    // Always kept: nothing on disk can refuse it.
    bool writeFile(const QString &fileName, const QByteArray &bytes) override;
    std::optional<QString> value(const StageKey &key) const override;
    bool setValue(const StageKey &key, const std::optional<QString> &value) override;

    TournamentChanges changes() const;

private:
    // A results file as last written here, or as read from below. Names are matched without
    // regard to letter case, as on disk.
    struct File
    {
        QString name;
        std::optional<QByteArray> below;
        std::optional<QByteArray> bytes;
        bool written = false;
    };
    struct Key
    {
        StageKey key;
        std::optional<QString> below;
        std::optional<QString> value;
        bool written = false;
    };

    File &file(const QString &fileName) const;
    Key &entry(const StageKey &key) const;

    const TournamentStore &below_;
    mutable std::vector<File> files_;
    mutable std::vector<Key> keys_;
};

} // namespace trophalia
