#pragma once

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

namespace trophalia::platform {

// Writes `bytes` as the whole new content of the file at `path`: into a new file in the same
// folder, synced to disk, which then replaces the old file. A crash, a kill or a full disk leaves
// the old file as it was, never a truncated one. Creates a missing file (not a missing folder); a
// file that replaces another keeps its permissions. Writes only over a regular file once links
// are followed, and only over one that may be written: a folder, FIFO, socket or device there, or
// a link to one, and a read-only file, are left alone and the write fails.
// Returns QFileDevice::NoError, or the error that stopped the write.
QFileDevice::FileError writeWholeFile(const QString &path, QByteArrayView bytes);

} // namespace trophalia::platform
