#pragma once

#include "movie/bitreader.h"
#include "movie/colortransform.h"

#include <QColor>
#include <QRectF>
#include <QTransform>

namespace trophalia::movie {

// Reads the fields of movie tags: the bit fields and numbers of BitReader, and the records tags
// are made of (colours, rectangles, matrices, colour transforms, fixed point numbers).
class SwfReader : public BitReader
{
public:
    using BitReader::BitReader;

    double fb(int count) { return sb(count) / 65536.0; }
    // Byte-aligned fixed point numbers.
    double fixed8() { return s16() / 256.0; }
    // A count of style entries: one byte, 0xFF meaning a 16-bit count follows (when `extended`).
    int count(bool extended);

    QColor rgb();
    QColor rgba();
    QRectF rect();        // twips
    QTransform matrix();  // translation in twips
    ColorTransform cxform(bool withAlpha);
};

} // namespace trophalia::movie
