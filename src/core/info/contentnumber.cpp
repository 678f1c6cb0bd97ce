/*
 * Reads integer fields through the tournament score reader, then narrows the result to the field's
 * width.
 */
#include "core/info/contentnumber.h"

#include "core/tournament/scoretext.h"

#include <limits>

namespace trophalia {

namespace {

template <typename T>
T narrowed(qint64 value)
{
    // Out of range gives 0 rather than a wrapped value: 40000 read as qint16 becomes 0.
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        return 0;
    return static_cast<T>(value);
}

} // namespace

int contentInt(QStringView field)
{
    return narrowed<int>(scoreValue(field));
}

qint16 contentInt16(QStringView field)
{
    return narrowed<qint16>(scoreValue(field));
}

} // namespace trophalia
