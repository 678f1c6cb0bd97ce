/*
 * Reads the day and month of a stored kick-off text as integers, with 0 for a part that is not a
 * number.
 */
#include "core/tournament/kickofftext.h"

namespace trophalia {
namespace {

int number(const QString &part)
{
    bool ok = false;
    const int value = part.toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

int KickOffText::day() const
{
    return number(text_.mid(0, 2));
}

int KickOffText::month() const
{
    return number(text_.mid(3, 2));
}

} // namespace trophalia
