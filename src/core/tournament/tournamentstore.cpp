#include "core/tournament/tournamentstore.h"

#include "core/tournament/datafile.h"

#include <QLockFile>

namespace trophalia {

using namespace Qt::StringLiterals;

bool TournamentStore::setValues(const std::vector<KeyChange> &changes)
{
    bool written = true;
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
    return DataFile::write(folder_, fileName, bytes);
}

std::optional<QString> FileTournamentStore::value(const StageKey &key) const
{
    if (!holding_)
        return settings_.find(QString(key.section), QString(key.key));
    if (!held_)
        held_ = settings_.snapshot();
    return held_->find(QString(key.section), QString(key.key));
}

bool FileTournamentStore::setValue(const StageKey &key, const std::optional<QString> &value)
{
    if (this->value(key) == value)
        return true;
    held_.reset();
    if (value)
        return settings_.save(QString(key.section), QString(key.key), *value);
    return settings_.remove(QString(key.section), QString(key.key));
}

void FileTournamentStore::holdReads(bool hold)
{
    holding_ = hold;
    held_.reset();
    lock_.reset();
    if (!hold)
        return;
    const QString path = folder_.path(DataFile::builtName(u".results.lock"));
    if (path.isEmpty() || !folder_.find(u"data"))
        return;
    lock_ = std::make_unique<QLockFile>(path);
    // A lock left by a program that was killed is taken over at once (its process is gone).
    lock_->setStaleLockTime(30000);
    if (!lock_->tryLock(5000))
        lock_.reset();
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
