#pragma once

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

namespace trophalia {

// Writes `bytes` as the whole new content of the file at `path`: into a temporary file in the same
// folder, which then replaces the old file. A crash, a kill or a full disk leaves the old file as
// it was, never a truncated one. Creates a missing file (not a missing folder).
// Returns QFileDevice::NoError, or the error that stopped the write.
QFileDevice::FileError writeWholeFile(const QString &path, QByteArrayView bytes);

} // namespace trophalia
