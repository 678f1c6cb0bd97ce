#pragma once

#include <QString>

namespace trophalia {

// The stages after the groups, with their fixture and results files. The file set still names the
// stages of larger tournaments; this one plays the semifinals and the final.
enum class KnockoutStage {
    LastSixteen,
    QuarterFinals,
    Semifinals,
    ThirdPlace,
    Final,
};

struct KnockoutFiles
{
    QString fixtureFile; // "semi.txt"
    QString resultsFile; // "semi.res"
    int matches = 0;     // lines of both files
};

KnockoutFiles knockoutFiles(KnockoutStage stage);

} // namespace trophalia
