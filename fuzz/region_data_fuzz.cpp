// Region files come from disk and may be damaged: decoding any bytes must be safe.
#include "core/shape/regiondata.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (const auto rects = trophalia::decodeRegionData(bytes)) {
        const QRegion region = trophalia::toQRegion(*rects);
        (void)region.boundingRect();
    }
    return 0;
}
