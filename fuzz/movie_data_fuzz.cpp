// Movie files come from content folders: reading any bytes must be safe.
#include "movie/moviedata.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (const auto movie = trophalia::movie::MovieData::fromBytes(bytes)) {
        for (const auto &tag : movie->tags())
            (void)movie->tagBody(tag).size();
    }
    return 0;
}
