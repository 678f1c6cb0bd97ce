/*
 * Reads the file through the kind-limited byte reader, then decodes it from a memory buffer, so
 * the format comes from the bytes; Upright lets the reader apply the orientation tag.
 */
#include "core/content/contentfile.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace trophalia {

QImage ContentFile::picture(const QString &path, Orientation orientation)
{
    const auto data = bytes(path, Kind::Picture);
    if (!data)
        return QImage();
    QBuffer buffer;
    buffer.setData(*data);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    if (orientation == Orientation::Upright)
        reader.setAutoTransform(true);
    return reader.read();
}

} // namespace trophalia
