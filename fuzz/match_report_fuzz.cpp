// Match reports are added to results\ by hand or downloaded: reading any bytes must be safe, and
// the reader must keep to its 51 event places.
#include "core/info/matchreport.h"
#include "core/info/rosterfile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace trophalia;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const MatchReport report = MatchReport::parse(bytes);
    if (report.events.size() > static_cast<std::size_t>(MatchReport::kEventPlaces))
        __builtin_trap();
    for (const MatchEvent &event : report.events) {
        if (!event.isGoal() && !event.isSubstitution())
            __builtin_trap();
    }
    // The same bytes as a rosters file: records of fourteen fields.
    const auto records = RosterFile::parse(bytes);
    if (records.size() > size / RosterFile::kFieldsPerRecord + 1)
        __builtin_trap();
    return 0;
}
