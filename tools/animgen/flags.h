#pragma once

#include "animgen/scene.h"

#include <QString>

#include <vector>

namespace trophalia::animgen {

inline constexpr double kFlagWidth = 220;
inline constexpr double kFlagHeight = 140;

struct FlagPart
{
    QPainterPath path;
    QColor color;
};

// The flag of one of the eight teams, bottom part first.
std::vector<FlagPart> flagParts(const QString &team);

} // namespace trophalia::animgen
