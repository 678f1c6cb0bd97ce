// The rosters file is edited outside the program: reading any bytes in its dialect (tabs as
// blanks, records of 14 fields across lines) must be safe.
#include "core/tournament/fieldreader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace trophalia;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    FieldReader reader(bytes, FieldSyntax::Rosters);
    qsizetype fields = 0;
    while (const auto field = reader.next()) {
        (void)field->toInt();
        if (++fields > static_cast<qsizetype>(size) + 1)
            __builtin_trap(); // every field consumes input, except one at the very end
    }
    return 0;
}
