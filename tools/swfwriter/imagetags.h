#pragma once

#include "swfwriter/swfwriter.h"

#include <QImage>

#include <cstdint>

namespace trophalia::tools {

// DefineBitsLossless (no alpha, 32-bit format 5) or DefineBitsLossless2 (with alpha) of `image`.
void defineBitsLossless(SwfWriter &writer, std::uint16_t id, const QImage &image, bool withAlpha);
// DefineBitsLossless with an 8-bit colour table (format 3); `image` is converted to at most 256
// colours.
void defineBitsLosslessIndexed(SwfWriter &writer, std::uint16_t id, const QImage &image, bool withAlpha);
// DefineBitsJPEG2: a whole JPEG stream of `image`.
void defineBitsJpeg2(SwfWriter &writer, std::uint16_t id, const QImage &image, int quality = 90);
// DefineBitsJPEG3: the JPEG of `image` and its alpha channel, zlib-compressed.
void defineBitsJpeg3(SwfWriter &writer, std::uint16_t id, const QImage &image, int quality = 90);

} // namespace trophalia::tools
