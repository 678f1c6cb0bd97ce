#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>
#include <vector>

namespace trophalia {

// One settings entry of the stage state: its section (one per stage), its key, and the value its
// readers take while it is absent. Sections and keys are matched without regard to letter case, as
// every setting is.
struct StageKey
{
    QLatin1StringView section;
    QLatin1StringView key;
    QLatin1StringView defaultValue;

    // "1/8/Complete": how trophalia-cli names the key.
    QString name() const;

    bool operator==(const StageKey &other) const { return section == other.section && key == other.key; }
};

// Every entry of the stage state, each declared once with its default. The stages depend on each
// other through these keys: the group stage opens the semifinals, the semifinals open the final.
// Their values are texts; "Yes" and "No" are compared exactly.
struct StageKeys
{
    static constexpr QLatin1StringView kYes{"Yes"};
    static constexpr QLatin1StringView kNo{"No"};

    // "1/16" "Complete": the group stage is complete and locked.
    static constexpr StageKey GroupStageComplete{QLatin1StringView("1/16"), QLatin1StringView("Complete"), kNo};
    // "1/16" "P1" to "P8": the slots of a last sixteen, never written; the reset deletes them.
    static constexpr std::array<StageKey, 8> LastSixteen{{
        {QLatin1StringView("1/16"), QLatin1StringView("P1"), {}},
        {QLatin1StringView("1/16"), QLatin1StringView("P2"), {}},
        {QLatin1StringView("1/16"), QLatin1StringView("P3"), {}},
        {QLatin1StringView("1/16"), QLatin1StringView("P4"), {}},
        {QLatin1StringView("1/16"), QLatin1StringView("P5"), {}},
        {QLatin1StringView("1/16"), QLatin1StringView("P6"), {}},
        {QLatin1StringView("1/16"), QLatin1StringView("P7"), {}},
        {QLatin1StringView("1/16"), QLatin1StringView("P8"), {}},
    }};

    // "1/8" "Complete": the semifinals may be played. The group stage sets it once its count
    // reaches 24 values; in a tournament of three groups the quarter-finals set it once they are
    // complete.
    static constexpr StageKey SemifinalsOpen{QLatin1StringView("1/8"), QLatin1StringView("Complete"), kNo};
    // "1/8" "P1" to "P4": the semifinalists by slot, P1 (home) against P2 and P3 (home) against P4,
    // each the winner of the quarter-final of the same number.
    static constexpr std::array<StageKey, 4> Semifinalists{{
        {QLatin1StringView("1/8"), QLatin1StringView("P1"), {}},
        {QLatin1StringView("1/8"), QLatin1StringView("P2"), {}},
        {QLatin1StringView("1/8"), QLatin1StringView("P3"), {}},
        {QLatin1StringView("1/8"), QLatin1StringView("P4"), {}},
    }};

    // "semi" "Complete": the final may be played (all four semifinal values entered).
    static constexpr StageKey FinalOpen{QLatin1StringView("semi"), QLatin1StringView("Complete"), kNo};
    // "semi" "P1W" and "P2W": the winner of semifinal 1 and of semifinal 2, the finalists.
    static constexpr std::array<StageKey, 2> SemifinalWinners{{
        {QLatin1StringView("semi"), QLatin1StringView("P1W"), {}},
        {QLatin1StringView("semi"), QLatin1StringView("P2W"), {}},
    }};
    // "semi" "P1L" and "P2L": the loser of semifinal 1 and of semifinal 2.
    static constexpr std::array<StageKey, 2> SemifinalLosers{{
        {QLatin1StringView("semi"), QLatin1StringView("P1L"), {}},
        {QLatin1StringView("semi"), QLatin1StringView("P2L"), {}},
    }};
    // "semi" "P1" and "P2": never written; the group stage's cascades delete them.
    static constexpr std::array<StageKey, 2> SemifinalSlots{{
        {QLatin1StringView("semi"), QLatin1StringView("P1"), {}},
        {QLatin1StringView("semi"), QLatin1StringView("P2"), {}},
    }};

    // "fina" "P1": the champion.
    static constexpr StageKey Champion{QLatin1StringView("fina"), QLatin1StringView("P1"), {}};

    // Every entry, in the order trophalia-cli lists them.
    static std::vector<StageKey> all();
};

} // namespace trophalia
