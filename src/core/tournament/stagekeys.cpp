#include "core/tournament/stagekeys.h"

namespace trophalia {

using namespace Qt::StringLiterals;

std::vector<StageKey> StageKeys::all()
{
    std::vector<StageKey> keys;
    keys.push_back({u"1/16"_s, u"Complete"_s});
    for (int n = 1; n <= 8; ++n)
        keys.push_back({u"1/16"_s, u"P"_s + QString::number(n)});
    keys.push_back({u"1/8"_s, u"Complete"_s});
    for (int n = 1; n <= 4; ++n)
        keys.push_back({u"1/8"_s, u"P"_s + QString::number(n)});
    keys.push_back({u"semi"_s, u"Complete"_s});
    for (const QString &key : {u"P1W"_s, u"P1L"_s, u"P2W"_s, u"P2L"_s, u"P1"_s, u"P2"_s})
        keys.push_back({u"semi"_s, key});
    keys.push_back({u"fina"_s, u"P1"_s});
    return keys;
}

std::optional<QString> StageKeys::value(const SettingsStore &store, const QString &section, const QString &key)
{
    // Two different defaults tell an absent key from any stored value.
    const QString first = store.get(section, key, u"\u0001"_s);
    if (first == u"\u0001" && store.get(section, key, u"\u0002"_s) == u"\u0002")
        return std::nullopt;
    return first;
}

bool StageKeys::save(SettingsStore &store, const QString &section, const QString &key, const QString &value)
{
    if (StageKeys::value(store, section, key) == value)
        return true;
    return store.save(section, key, value);
}

bool StageKeys::remove(SettingsStore &store, const QString &section, const QString &key)
{
    if (!StageKeys::value(store, section, key))
        return true;
    return store.remove(section, key);
}

void StageKeys::save(SettingsStore &store, const QString &section, const QString &key, const QString &value,
                     QStringList &failures)
{
    if (!save(store, section, key, value))
        failures << u"save "_s + section + u'/' + key;
}

void StageKeys::remove(SettingsStore &store, const QString &section, const QString &key, QStringList &failures)
{
    if (!remove(store, section, key))
        failures << u"delete "_s + section + u'/' + key;
}

} // namespace trophalia
