#pragma once

#include "core/settings/settingsstore.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace trophalia {

// A settings entry of the stage state: section "1/16", "1/8", "semi" or "fina", and its key.
struct StageKey
{
    QString section;
    QString key;

    QString name() const { return section + u'/' + key; } // "1/8/Complete"
};

// The stage-state entries of the settings store. Saves and deletes go to the store only when they
// change something: every score change repeats the same few steps, and each real write of the
// store syncs it to disk under its lock.
class StageKeys
{
public:
    // Every stage-state key the program reads or writes, in a fixed order.
    static std::vector<StageKey> all();

    // The stored value, or nothing when the key is absent (an empty value is a value).
    static std::optional<QString> value(const SettingsStore &store, const QString &section, const QString &key);

    // False when the store could not be written.
    static bool save(SettingsStore &store, const QString &section, const QString &key, const QString &value);
    static bool remove(SettingsStore &store, const QString &section, const QString &key);
    // The same, a failure added to `failures` as the step that could not be done ("save
    // semi/P1W", "delete 1/8/P2").
    static void save(SettingsStore &store, const QString &section, const QString &key, const QString &value,
                     QStringList &failures);
    static void remove(SettingsStore &store, const QString &section, const QString &key, QStringList &failures);
};

} // namespace trophalia
