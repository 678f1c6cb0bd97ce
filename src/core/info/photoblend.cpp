/*
 * Fades a photo box: blendOver mixes two same-size images per channel, and PhotoFadeFrames holds
 * the shown and source pictures and the counter that sets each step's opacity.
 */
#include "core/info/photoblend.h"

#include <QPainter>

#include <algorithm>

namespace trophalia {

void blendOver(QImage &destination, const QImage &source, int alpha)
{
    // A size mismatch or a null destination leaves the destination unchanged.
    if (destination.size() != source.size() || destination.isNull())
        return;
    alpha = std::clamp(alpha, 0, 255);
    const int keep = 255 - alpha;
    // Both images are brought to RGB32, so each scan line can be read as QRgb values.
    if (destination.format() != QImage::Format_RGB32)
        destination = destination.convertToFormat(QImage::Format_RGB32);
    const QImage from = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    // Adding 127 before dividing rounds to the nearest value. s 200, d 100, alpha 128 gives 38427
    // / 255 = 150.
    const auto mix = [alpha, keep](int s, int d) { return (s * alpha + d * keep + 127) / 255; };
    for (int y = 0; y < destination.height(); ++y) {
        auto *out = reinterpret_cast<QRgb *>(destination.scanLine(y));
        const auto *in = reinterpret_cast<const QRgb *>(from.constScanLine(y));
        for (int x = 0; x < destination.width(); ++x) {
            const QRgb s = in[x];
            const QRgb d = out[x];
            out[x] = qRgb(mix(qRed(s), qRed(d)), mix(qGreen(s), qGreen(d)), mix(qBlue(s), qBlue(d)));
        }
    }
}

PhotoFadeFrames::PhotoFadeFrames(QSize size, QColor background)
    : background_(background), shown_(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32)
{
    // The size is at least 1 by 1, so neither image is null, and both start as the background
    // colour.
    shown_.fill(background_);
    source_ = shown_;
}

bool PhotoFadeFrames::setSourcePicture(const QImage &picture)
{
    if (picture.isNull())
        return false;
    QImage stretched(size(), QImage::Format_RGB32);
    stretched.fill(background_);
    QPainter painter(&stretched);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size()), picture);
    painter.end();
    source_ = std::move(stretched);
    return true;
}

bool PhotoFadeFrames::step()
{
    // From 0, the first step blends at 1/255 and the 240th at 240/255. After that the counter
    // stays at 241 and finished() holds.
    counter_ = std::min(counter_, kPhotoFadeSteps) + 1;
    blendOver(shown_, source_, counter_);
    return !finished();
}

} // namespace trophalia
