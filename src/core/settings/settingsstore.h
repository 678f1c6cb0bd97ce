#pragma once

#include "core/settings/settingnames.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace trophalia {

// One change of a batch: `value` stored under section and key, or the key removed when `value`
// holds nothing.
struct SettingChange
{
    QString section;
    QString key;
    std::optional<QString> value;
};

// The settings file's entries as read at one moment: what several reads in a row would give, for
// one read of the file.
class SettingsSnapshot
{
public:
    // As SettingsStore::find answered when the snapshot was taken.
    std::optional<QString> find(const QString &section, const QString &key) const;

private:
    friend class SettingsStore;
    static QString entryName(const QString &section, const QString &key);

    QHash<QString, QString> values_;
};

// The per-user store of the program's text settings, addressed by section and key, all under the
// application name QUINTARO. Section and key names are compared without regard to letter case.
//
// On disk it is one INI-style text file in UTF-8 that a person can read and edit; a line that is
// not UTF-8 (a hand edit in Latin-1) is read as Windows-1252 and written back as UTF-8 at the next
// save, every other line as it was. Every read goes to the file, so a second running copy of the
// program sees a change at its next read; every save or remove rewrites the file whole and
// atomically under a lock file before it returns, so two copies writing at the same moment never
// corrupt it and the last write wins. Lines the store does not understand (comments, stray text)
// are kept as they are. A file that is no text at all (NUL bytes) is set aside by the next save.
class SettingsStore
{
public:
    static constexpr const char *kApplication = "QUINTARO";

    // The store of the current user: $XDG_CONFIG_HOME/QUINTARO/QUINTARO.ini, with
    // ~/.config in place of an unset XDG_CONFIG_HOME.
    SettingsStore();
    explicit SettingsStore(const QString &filePath);

    static QString defaultFilePath();
    const QString &filePath() const { return filePath_; }

    // The stored text, even when empty; `defaultValue` when the file, the section or the key is
    // absent, or when the file cannot be read.
    QString get(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    // The stored text, even when empty; nothing when the file, the section or the key is absent,
    // or when the file cannot be read.
    std::optional<QString> find(const QString &section, const QString &key) const;

    // Every entry, read once; empty when the file is missing or cannot be read.
    SettingsSnapshot snapshot() const;

    // Stores the value, creating the section and the key when absent. Returns false when the file
    // could not be written; nothing is changed then.
    bool save(const QString &section, const QString &key, const QString &value);

    // Removes the key; an absent key or section is not an error. Returns false only when the file
    // could not be written.
    bool remove(const QString &section, const QString &key);

    // Stores and removes in one rewrite of the file, in order, under one lock. Returns false when
    // the file could not be written; nothing is changed then.
    bool change(const std::vector<SettingChange> &changes);

    // The same for one of the program's named settings, read with its own default.
    QString get(const Setting &setting) const
    {
        return get(QString(setting.section), QString(setting.key), QString(setting.defaultValue));
    }
    bool save(const Setting &setting, const QString &value)
    {
        return save(QString(setting.section), QString(setting.key), value);
    }

private:
    template <typename Edit>
    bool modify(Edit edit);

    QString filePath_;
};

} // namespace trophalia
