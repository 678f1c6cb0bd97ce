// Match reports are added to results\ by hand or downloaded: reading any bytes must be safe, and
// the reader must keep to its 51 event places.
#include "core/info/matchreport.h"
#include "core/info/matchreportview.h"
#include "core/info/rosterfile.h"
#include "core/info/stadiumpage.h"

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
    // The report as its screen shows it, with the same bytes as its rosters: one line-up line a
    // slot at most, and no more goal or substitution lines than events.
    const MatchReportView view = MatchReportView::build(u"Mexico", u"Japan", report, records);
    if (view.goals.size() + view.substitutions.size() > 2 * report.events.size())
        __builtin_trap();
    (void)view.goalsText();
    (void)view.substitutionsText();
    // The same bytes as a stadium's matches.txt.
    StadiumPage page;
    page.parseMatches(bytes);
    return 0;
}
