#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace trophalia {

// The program's built-in pictures as its resources keep them: the pixels as they are shown, so
// that no picture is decoded at start (decoding the menu's PNG pictures cost more than drawing
// the whole menu). Made at build time from the PNG pictures (tools/rawpicture).
//
// Layout: "TRPX", the number 0x01020304 in the writer's byte order, then width, height, bytes per
// line and whether the picture has see-through parts (0 or 1) as 32-bit numbers in that order,
// then the rows: 32-bit pixels 0xAARRGGBB in the same byte order, premultiplied (AA = FF
// throughout in an opaque picture).

// The picture's pixels in that layout.
QByteArray encodeRawPicture(const QImage &image);

// The picture that `bytes` hold, sharing them where they are aligned for 32-bit pixels (they must
// then outlive the picture and its copies); a null picture when they do not hold one, are cut
// short, or come from a machine of the other byte order.
QImage decodeRawPicture(QByteArrayView bytes);

} // namespace trophalia
