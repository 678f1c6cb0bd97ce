/*
 * Reads and writes region files, turning each failure into a ShapeError number and message.
 * loadRegionDataFromFile reads through ContentFile and maps each failure kind to an error. It
 * passes the bytes to decodeRegionData, so bytes that fail to decode leave both result fields
 * empty. saveRegionDataToFile encodes the rectangles and writes them whole with
 * platform::writeWholeFile. Both report file failures through fileError.
 */
#include "core/shape/regionfile.h"

#include "core/content/contentfile.h"
#include "platform/wholefile.h"

namespace trophalia {
namespace {

using namespace Qt::StringLiterals;

// The writing flag changes only a resource error: disk full when writing, device I/O when reading.
// Open and permission errors become path/file access, and every other error becomes device I/O.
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
    const ContentFile::Read read = ContentFile::read(file, ContentFile::Kind::Region);
    switch (read.failure) {
    case ContentFile::Failure::None:
        break;
    case ContentFile::Failure::Missing:
        result.error = ShapeError{kFileNotFound, readSource, u"File not found"_s};
        return result;
    case ContentFile::Failure::NotARegularFile:
        // A path that is not a regular file is reported as an open failure, giving the access
        // error number.
        result.error = fileError(QFileDevice::OpenError, readSource, false);
        return result;
    case ContentFile::Failure::TooLarge:
        // Neither rects nor error is set, so the caller treats an oversized file like bytes that
        // are not region data.
        return result; // not region data
    case ContentFile::Failure::CannotOpen:
    case ContentFile::Failure::CannotRead:
        result.error = fileError(read.error, readSource, false);
        return result;
    }
    // An empty file is an error here instead of reaching decodeRegionData, which would reject it
    // silently.
    if (read.bytes.isEmpty()) {
        result.error = ShapeError{kInputPastEnd, readSource, u"Input past end of file"_s};
        return result;
    }
    // A failed decode leaves rects empty and error unset.
    result.rects = decodeRegionData(read.bytes);
    return result;
}

std::optional<ShapeError> saveRegionDataToFile(const QString &file, const std::vector<RegionRect> &rects)
{
    // Save errors always carry this fixed source, while load errors carry the caller's readSource.
    const QString source = u"TransForm"_s;
    const QByteArray data = encodeRegionData(rects);
    if (data.size() < 1)
        return ShapeError{kShapeRegionSize, source, u"Unable to determine size of region in SaveRegionDataToFile"_s};
    if (const auto error = platform::writeWholeFile(file, data); error != QFileDevice::NoError)
        return fileError(error, source, true);
    return std::nullopt;
}

} // namespace trophalia
