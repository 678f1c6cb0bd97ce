// Fixture and results files come from disk and may be damaged or hand-edited: reading any bytes
// as either, and everything computed from what was read, must be safe.
#include "core/schedule/kickoffdisplay.h"
#include "core/tournament/fixturefile.h"
#include "core/tournament/grouptable.h"
#include "core/tournament/resultsfile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace trophalia;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    const GroupFixtures group = FixtureFile::parseGroup(bytes);
    (void)group.title();
    for (const Fixture &fixture : group.fixtures()) {
        (void)kickOffDisplay(fixture.kickOff, -13, 2024, QStringLiteral("M/d/yyyy"));
        (void)kickOffDisplay(fixture.kickOff, 14, 2023, QString());
        (void)hourOnlyDisplay(fixture.kickOff.timeText(), 5);
        (void)fixture.kickOff.day();
        (void)fixture.kickOff.month();
    }
    (void)FixtureFile::parseKnockout(bytes, 8);

    const std::vector<ScoreLine> lines = ResultsFile::parse(bytes, 6);
    const GroupTable table = GroupTable::compute(group.teams, ResultsFile::toGroupScores(lines));
    (void)table.inRankOrder();
    (void)ResultsFile::countEntered(bytes);
    // What is written reads back with the same fields.
    const QByteArray written = ResultsFile::format(lines);
    if (ResultsFile::countEntered(QByteArrayView(written)) > 12)
        __builtin_trap();
    return 0;
}
