#include "core/shape/regionfile.h"

#include "core/content/wholefile.h"

#include <QFile>

namespace trophalia {
namespace {

using namespace Qt::StringLiterals;

// Region files of real windows are a few kilobytes; anything far larger is damage.
constexpr qint64 kMaxRegionFileBytes = 64 * 1024 * 1024;

ShapeError fileError(QFileDevice::FileError error, const QString &source, bool writing)
{
    switch (error) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return {kPathFileAccessError, source, u"Path/File access error"_s};
    case QFileDevice::ResourceError:
        return writing ? ShapeError{kDiskFull, source, u"Disk full"_s}
                       : ShapeError{kDeviceIoError, source, u"Device I/O error"_s};
    default:
        return {kDeviceIoError, source, u"Device I/O error"_s};
    }
}

} // namespace

RegionFileLoad loadRegionDataFromFile(const QString &file, const QString &readSource)
{
    RegionFileLoad result;
    QFile in(file);
    if (file.isEmpty() || !in.exists()) {
        result.error = ShapeError{kFileNotFound, readSource, u"File not found"_s};
        return result;
    }
    if (!in.open(QIODevice::ReadOnly)) {
        result.error = fileError(in.error(), readSource, false);
        return result;
    }
    if (in.size() > kMaxRegionFileBytes)
        return result; // not region data
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        result.error = fileError(in.error(), readSource, false);
        return result;
    }
    if (bytes.isEmpty()) {
        result.error = ShapeError{kInputPastEnd, readSource, u"Input past end of file"_s};
        return result;
    }
    result.rects = decodeRegionData(bytes);
    return result;
}

std::optional<ShapeError> saveRegionDataToFile(const QString &file, const std::vector<RegionRect> &rects)
{
    const QString source = u"TransForm"_s;
    const QByteArray data = encodeRegionData(rects);
    if (data.size() < 1)
        return ShapeError{kShapeRegionSize, source, u"Unable to determine size of region in SaveRegionDataToFile"_s};
    if (const auto error = writeWholeFile(file, data); error != QFileDevice::NoError)
        return fileError(error, source, true);
    return std::nullopt;
}

} // namespace trophalia
