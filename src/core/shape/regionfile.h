#pragma once

#include "core/shape/regiondata.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace trophalia {

// An error as the shaping code reports it to its caller: a number, the source that raised it and
// a message. Callers go on without a shape.
struct ShapeError
{
    std::int32_t number = 0;
    QString source;
    QString description;
};

// Error numbers of the shaping code itself.
inline constexpr std::int32_t kShapeBadTarget = static_cast<std::int32_t>(0x800409D0u);
inline constexpr std::int32_t kShapeRegionData = static_cast<std::int32_t>(0x800409D1u);
inline constexpr std::int32_t kShapeRegionSize = static_cast<std::int32_t>(0x800409D2u);

// Numbers of file errors, as the program has always reported them.
inline constexpr std::int32_t kFileNotFound = 53;
inline constexpr std::int32_t kDeviceIoError = 57;
inline constexpr std::int32_t kDiskFull = 61;
inline constexpr std::int32_t kInputPastEnd = 62;
inline constexpr std::int32_t kPathFileAccessError = 75;

struct RegionFileLoad
{
    // The rectangles, when the file held well-formed region data.
    std::optional<std::vector<RegionRect>> rects;
    // Set when the file could not be read (missing, empty, unreadable). Bytes that are not region
    // data are not an error: the window simply gets no shape.
    std::optional<ShapeError> error;
};

// Reads a region file. `readSource` names the reader in a reported error.
RegionFileLoad loadRegionDataFromFile(const QString &file, const QString &readSource);

// Writes the rectangles as a region file, whole and atomically.
std::optional<ShapeError> saveRegionDataToFile(const QString &file, const std::vector<RegionRect> &rects);

} // namespace trophalia
