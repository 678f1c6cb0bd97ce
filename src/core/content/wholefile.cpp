#include "core/content/wholefile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace trophalia {

QFileDevice::FileError writeWholeFile(const QString &path, QByteArrayView bytes)
{
    // A save follows a link and renames the new file over the link's target: over the device
    // itself for a link to a device. Only a regular file is replaced.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return QFileDevice::OpenError;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.error() != QFileDevice::NoError ? file.error() : QFileDevice::OpenError;
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        return error != QFileDevice::NoError ? error : QFileDevice::WriteError;
    }
    if (!file.commit())
        return file.error() != QFileDevice::NoError ? file.error() : QFileDevice::WriteError;
    return QFileDevice::NoError;
}

} // namespace trophalia
