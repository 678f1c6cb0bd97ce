#pragma once

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

namespace trophalia {

// Writes `bytes` as the whole new content of the file at `path`: into a temporary file in the same
// folder, which then replaces the old file. A crash, a kill or a full disk leaves the old file as
// it was, never a truncated one. Creates a missing file (not a missing folder). Writes only over a
// regular file once links are followed: a folder, FIFO, socket or device there, or a link to one,
// is left alone and the write fails.
// Returns QFileDevice::NoError, or the error that stopped the write.
QFileDevice::FileError writeWholeFile(const QString &path, QByteArrayView bytes);

} // namespace trophalia
