/*
 * Caches the parsed rosters behind a file stamp. current() compares the path, size, modification
 * time and metadata-change time of data\rosters.txt with the stamp of the last read, and reparses
 * only when they differ. Each read yields a new immutable RosterData, shared with callers, holding
 * the records and their upper-cased names for searches.
 */
#include "core/info/rostersnapshot.h"

#include <QDateTime>
#include <QFileInfo>

namespace trophalia {

std::shared_ptr<const RosterData> RosterData::from(std::vector<RosterRecord> records)
{
    auto data = std::make_shared<RosterData>();
    data->records = std::move(records);
    // upperNames is filled in step with records, so index i of both belongs to the same player.
    data->upperNames.reserve(data->records.size());
    for (const RosterRecord &record : data->records)
        data->upperNames.push_back(record.PlayerName.toUpper());
    return data;
}

RosterSnapshot::RosterSnapshot(AppFolder folder) : folder_(std::move(folder)) {}

RosterSnapshot::Stamp RosterSnapshot::stampNow() const
{
    Stamp stamp;
    const auto path = folder_.find(RosterFile::builtName());
    if (!path)
        return stamp;
    const QFileInfo info(*path);
    stamp.path = *path;
    stamp.size = info.size();
    stamp.modified = info.lastModified().toMSecsSinceEpoch();
    stamp.changed = info.metadataChangeTime().toMSecsSinceEpoch();
    return stamp;
}

std::shared_ptr<const RosterData> RosterSnapshot::current()
{
    Stamp now = stampNow();
    // data_ is null only before the first call, so the first call always builds data, even when
    // the file is missing.
    if (data_ && now == stamp_)
        return data_;
    std::vector<RosterRecord> records;
    if (!now.path.isEmpty()) {
        if (const auto bytes = folder_.readFile(RosterFile::builtName()))
            records = RosterFile::parse(*bytes);
        else
            now = Stamp(); // unreadable: try again next time
    }
    // While the file stays missing, the default stamp matches again and the empty data is reused.
    // After an unreadable read, the real stamp of the next call differs, so the read is retried.
    stamp_ = std::move(now);
    data_ = RosterData::from(std::move(records));
    return data_;
}

} // namespace trophalia
