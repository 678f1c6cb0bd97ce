#include "core/tournament/datafile.h"

#include "core/content/contentfile.h"
#include "platform/wholefile.h"

#include <QFileInfo>

namespace trophalia {

using namespace Qt::StringLiterals;

QString DataFile::builtName(QStringView fileName)
{
    return u"data\\"_s + fileName.toString();
}

std::optional<QByteArray> DataFile::read(const AppFolder &folder, QStringView fileName)
{
    return folder.readFile(builtName(fileName));
}

bool DataFile::write(const AppFolder &folder, QStringView fileName, const QByteArray &bytes)
{
    const QString path = folder.path(builtName(fileName));
    if (path.isEmpty())
        return false;
    // A file that already holds these bytes is left alone: every score change clears the later
    // stages' files, which are nearly always cleared already, and each real write syncs to disk.
    if (QFileInfo(path).size() == bytes.size()) {
        if (const auto current = ContentFile::bytes(path, ContentFile::Kind::Text); current && *current == bytes)
            return true;
    }
    return platform::writeWholeFile(path, bytes) == QFileDevice::NoError;
}

bool DataFile::replace(const AppFolder &folder, QStringView fileName, const QByteArray &bytes)
{
    const QString path = folder.path(builtName(fileName));
    return !path.isEmpty() && platform::writeWholeFile(path, bytes) == QFileDevice::NoError;
}

} // namespace trophalia
