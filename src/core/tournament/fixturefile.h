#pragma once

#include "core/content/appfolder.h"
#include "core/tournament/fixture.h"
#include "core/tournament/knockoutstage.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace trophalia {

// A group fixture file: the caption line, the four team names in positions 1 to 4, and the
// stadium and kick-off of fixtures 1 to 6.
struct GroupFixtures
{
    QString caption;
    std::array<QString, 4> teams;
    std::array<FixtureSlot, 6> matches;

    // "Group " followed by the caption's last character.
    QString title() const;
    // Fixture 1 to 6, its teams taken from the pairing table.
    Fixture fixture(int number) const;
    std::array<Fixture, 6> fixtures() const;
};

// Reader of the fixture files in data\. They are prepared with the tournament and never written by
// the program. A short file gives empty texts for what it lacks.
class FixtureFile
{
public:
    // "group<letter>.txt"
    static QString groupFileName(QStringView letter);

    static GroupFixtures parseGroup(QByteArrayView bytes);
    // `matches` lines of stadium and kick-off, in match order.
    static std::vector<FixtureSlot> parseKnockout(QByteArrayView bytes, int matches);

    // Nothing when the file is missing or unreadable.
    static std::optional<GroupFixtures> readGroup(const AppFolder &folder, QStringView letter);
    static std::optional<std::vector<FixtureSlot>> readKnockout(const AppFolder &folder, KnockoutStage stage);
};

} // namespace trophalia
