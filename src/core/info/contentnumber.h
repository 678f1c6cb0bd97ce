#pragma once

#include <QStringView>
#include <QtGlobal>

namespace trophalia {

// Integer fields of the content's information files (rosters, match reports): the whole number
// a field begins with (leading blanks ignored, an optional sign), else 0. A number that does not
// fit the field's width reads as 0 too, like one that cannot be read at all.
int contentInt(QStringView field);
qint16 contentInt16(QStringView field);

} // namespace trophalia
