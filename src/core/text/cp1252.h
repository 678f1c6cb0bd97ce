#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace trophalia {

// The content's text files are single-byte Windows-1252 text.
QString decodeCp1252(QByteArrayView bytes);

// Characters without a Windows-1252 byte become '?'.
QByteArray encodeCp1252(QStringView text);

} // namespace trophalia
