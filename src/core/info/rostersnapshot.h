#pragma once

#include "core/content/appfolder.h"
#include "core/info/rosterfile.h"

#include <QString>

#include <memory>
#include <vector>

namespace trophalia {

// The players of data\rosters.txt as one screen sees them, with what its searches need ready.
struct RosterData
{
    std::vector<RosterRecord> records; // file order
    std::vector<QString> upperNames;   // each record's PlayerName, upper-cased

    static std::shared_ptr<const RosterData> from(std::vector<RosterRecord> records);
};

// The rosters file as it stands now, for a screen that looks at it at every keystroke. Each call
// of current() checks the file on disk (its path, size and times) and reads it again only when it
// changed, so a file replaced while the screen is open is seen at the next action, and a search
// over tens of thousands of players does not parse the file at every key. A missing or unreadable
// file gives no players.
class RosterSnapshot
{
public:
    explicit RosterSnapshot(AppFolder folder);

    std::shared_ptr<const RosterData> current();

private:
    struct Stamp
    {
        QString path;
        qint64 size = -1;
        qint64 modified = 0; // milliseconds since the epoch
        qint64 changed = 0;
        bool operator==(const Stamp &) const = default;
    };
    Stamp stampNow() const;

    AppFolder folder_;
    Stamp stamp_;
    std::shared_ptr<const RosterData> data_;
};

} // namespace trophalia
