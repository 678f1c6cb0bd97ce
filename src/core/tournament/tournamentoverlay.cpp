/*
 * Keeps an overlay's writes in memory entries, each seeded from the store below when first
 * touched, and reports as changes only the entries whose written value differs from that seed.
 */
#include "core/tournament/tournamentoverlay.h"

#include <algorithm>

namespace trophalia {

QStringList TournamentChanges::applyTo(TournamentStore &store) const
{
    QStringList failures;
    for (const auto &[name, bytes] : files)
        store.write(name, bytes, failures);
    // Keys are applied only when there are any, so an overlay that changed only files makes no
    // settings save.
    if (!keys.empty())
        store.change(keys, failures);
    return failures;
}

TournamentOverlay::TournamentOverlay(const TournamentStore &below) : below_(below) {}

TournamentOverlay::File &TournamentOverlay::file(const QString &fileName) const
{
    // Names are trimmed, then matched case-insensitively, so "Semi.res " and "semi.res" share one
    // entry, stored under the first spelling met.
    const QString name = fileName.trimmed();
    const auto found = std::find_if(files_.begin(), files_.end(), [&](const File &file) {
        return file.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (found != files_.end())
        return *found;
    // The bytes read below serve twice: as the entry's baseline and as its current value, until a
    // write replaces the latter.
    const std::optional<QByteArray> below = below_.readFile(name);
    return files_.emplace_back(File{name, below, below, false});
}

TournamentOverlay::Key &TournamentOverlay::entry(const StageKey &key) const
{
    const auto same = [&](const Key &entry) {
        return entry.key.section.compare(key.section, Qt::CaseInsensitive) == 0
            && entry.key.key.compare(key.key, Qt::CaseInsensitive) == 0;
    };
    const auto found = std::find_if(keys_.begin(), keys_.end(), same);
    if (found != keys_.end())
        return *found;
    const std::optional<QString> below = below_.value(key);
    return keys_.emplace_back(Key{key, below, below, false});
}

std::optional<QByteArray> TournamentOverlay::readFile(const QString &fileName) const
{
    return file(fileName).bytes;
}

bool TournamentOverlay::writeFile(const QString &fileName, const QByteArray &bytes)
{
    File &written = file(fileName);
    written.bytes = bytes;
    written.written = true;
    return true;
}

std::optional<QString> TournamentOverlay::value(const StageKey &key) const
{
    return entry(key).value;
}

bool TournamentOverlay::setValue(const StageKey &key, const std::optional<QString> &value)
{
    Key &written = entry(key);
    written.value = value;
    written.written = true;
    return true;
}

TournamentChanges TournamentOverlay::changes() const
{
    TournamentChanges changes;
    for (const File &file : files_) {
        // A file written back to the bytes it had below is not a change, and a file only read
        // never is.
        if (file.written && file.bytes != file.below)
            changes.files.emplace_back(file.name, *file.bytes);
    }
    for (const Key &key : keys_) {
        if (key.written && key.value != key.below)
            changes.keys.push_back({key.key, key.value});
    }
    return changes;
}

} // namespace trophalia
