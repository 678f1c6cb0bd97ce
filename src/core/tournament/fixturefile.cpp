#include "core/tournament/fixturefile.h"

#include "core/tournament/datafile.h"
#include "core/tournament/fieldreader.h"

#include <algorithm>

namespace trophalia {

using namespace Qt::StringLiterals;

QString GroupFixtures::title() const
{
    // The caption's last character names the group, for example "GROUP A" gives "Group A"; an
    // empty caption gives "Group ".
    return u"Group "_s + caption.right(1);
}

Fixture GroupFixtures::fixture(int number) const
{
    // The range is asserted only in debug builds; callers must pass 1 to 6.
    Q_ASSERT(number >= 1 && number <= 6);
    // Example: fixture 3 uses pairing {2, 4}, so teams[1] is home, teams[3] away, and the slot is
    // matches[2].
    const Pairing pairing = kGroupPairings[static_cast<std::size_t>(number - 1)];
    const FixtureSlot &slot = matches[static_cast<std::size_t>(number - 1)];
    return {teams[static_cast<std::size_t>(pairing.home - 1)], teams[static_cast<std::size_t>(pairing.away - 1)],
            slot.stadium, slot.kickOff};
}

std::array<Fixture, 6> GroupFixtures::fixtures() const
{
    std::array<Fixture, 6> all;
    for (int k = 1; k <= 6; ++k)
        all[static_cast<std::size_t>(k - 1)] = fixture(k);
    return all;
}

QString FixtureFile::groupFileName(QStringView letter)
{
    return u"group"_s + letter.toString() + u".txt"_s;
}

GroupFixtures FixtureFile::parseGroup(QByteArrayView bytes)
{
    FieldReader reader(bytes);
    GroupFixtures group;
    group.caption = reader.nextOrEmpty();
    for (QString &team : group.teams)
        team = reader.nextOrEmpty();
    for (FixtureSlot &slot : group.matches) {
        slot.stadium = reader.nextOrEmpty();
        slot.kickOff = KickOffText(reader.nextOrEmpty());
    }
    return group;
}

std::vector<FixtureSlot> FixtureFile::parseKnockout(QByteArrayView bytes, int matches)
{
    FieldReader reader(bytes);
    // A negative count gives an empty list.
    std::vector<FixtureSlot> list(static_cast<std::size_t>(std::max(matches, 0)));
    for (FixtureSlot &slot : list) {
        slot.stadium = reader.nextOrEmpty();
        slot.kickOff = KickOffText(reader.nextOrEmpty());
    }
    return list;
}

std::optional<GroupFixtures> FixtureFile::readGroup(const AppFolder &folder, QStringView letter)
{
    const auto bytes = DataFile::read(folder, groupFileName(letter));
    if (!bytes)
        return std::nullopt;
    return parseGroup(*bytes);
}

std::optional<std::vector<FixtureSlot>> FixtureFile::readKnockout(const AppFolder &folder, KnockoutStage stage)
{
    const KnockoutFiles files = knockoutFiles(stage);
    const auto bytes = DataFile::read(folder, files.fixtureFile);
    if (!bytes)
        return std::nullopt;
    // The number of slots read comes from the stage's entry in knockoutFiles.
    return parseKnockout(*bytes, files.matches);
}

} // namespace trophalia
