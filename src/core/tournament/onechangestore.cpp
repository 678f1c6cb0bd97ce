/*
 * Wraps a store so that between begin and end every read and write goes to an in-memory overlay
 * over it, and the outermost end writes the gathered changes to the store below at once. Nested
 * begin/end pairs only count depth; reads of the store below stay held for the whole gathering.
 */
#include "core/tournament/onechangestore.h"

namespace trophalia {

OneChangeStore::OneChangeStore(std::shared_ptr<TournamentStore> below) : below_(std::move(below)) {}

void OneChangeStore::begin()
{
    // Only the outermost begin holds reads and creates the overlay; inner ones just count.
    if (depth_++ > 0)
        return;
    below_->holdReads(true);
    overlay_ = std::make_unique<TournamentOverlay>(*below_);
}

QStringList OneChangeStore::end()
{
    // An end without a begin returns no failures and leaves depth at 0, so it never goes negative.
    if (depth_ == 0 || --depth_ > 0)
        return {};
    const TournamentChanges changes = overlay_->changes();
    overlay_.reset();
    // Written while the store below is still held (its lock keeps other writers out).
    const QStringList failures = changes.applyTo(*below_);
    // Released only after the changes are applied, so nothing reads a half-written state in
    // between.
    below_->holdReads(false);
    return failures;
}

std::optional<QByteArray> OneChangeStore::readFile(const QString &fileName) const
{
    return current().readFile(fileName);
}

bool OneChangeStore::writeFile(const QString &fileName, const QByteArray &bytes)
{
    return current().writeFile(fileName, bytes);
}

std::optional<QString> OneChangeStore::value(const StageKey &key) const
{
    return current().value(key);
}

bool OneChangeStore::setValue(const StageKey &key, const std::optional<QString> &value)
{
    return current().setValue(key, value);
}

bool OneChangeStore::setValues(const std::vector<KeyChange> &changes)
{
    return current().setValues(changes);
}

void OneChangeStore::holdReads(bool hold)
{
    below_->holdReads(hold);
}

} // namespace trophalia
