/*
 * Turns a shape's parts into QPainter calls: each part is a stroke with a line style or an area
 * with a fill style, and fills become solid colours, gradient brushes or bitmaps under the colour
 * transform. paintOrCopy sits in front of paint: shapes small enough on screen go through the
 * ShapeCache, painted directly on their first use and from the second drawn once into a picture
 * and then copied, while each path charges the shared DrawBudget and draws nothing once it
 * refuses.
 */
#include "movie/shapepainter.h"

#include "movie/shapecache.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace trophalia::movie {
namespace {

QGradient::Spread spread(int mode)
{
    // Mode 1 reflects, 2 repeats, and any other value pads with the end colours.
    return mode == 1 ? QGradient::ReflectSpread : mode == 2 ? QGradient::RepeatSpread : QGradient::PadSpread;
}

// A solid or gradient fill as a brush in the shape's twips.
QBrush brush(const FillStyle &fill, const ColorTransform &cx)
{
    if (fill.type == FillStyle::Type::Solid || fill.stops.isEmpty())
        return QBrush(cx.apply(fill.color));
    // A gradient whose matrix cannot be inverted is painted as its last stop's colour instead.
    if (!fill.matrix.isInvertible())
        return QBrush(cx.apply(fill.stops.last().second));
    QGradientStops stops = fill.stops;
    for (auto &stop : stops)
        stop.second = cx.apply(stop.second);
    // Both gradients are laid out from -16384 to 16384 around the origin; the matrix set on the
    // brush maps that square into the shape, and `focal` moves the radial focus along x as a
    // fraction of the radius.
    QGradient gradient = fill.type == FillStyle::Type::Linear
                             ? static_cast<QGradient>(QLinearGradient(-16384, 0, 16384, 0))
                             : static_cast<QGradient>(QRadialGradient(QPointF(0, 0), 16384,
                                                                      QPointF(fill.focal * 16384, 0)));
    gradient.setStops(stops);
    gradient.setSpread(spread(fill.spread));
    QBrush b(gradient);
    b.setTransform(fill.matrix);
    return b;
}

} // namespace

QImage colorTransformed(const QImage &source, const ColorTransform &cx, DrawBudget &budget)
{
    // The pixel loop is charged one unit per 16 pixels, so a 64 by 64 bitmap costs 256; when
    // refused, the bitmap is drawn untransformed.
    if (cx.isIdentity() || !budget.spend(static_cast<qint64>(source.width()) * source.height() / 16))
        return source;
    QImage image = source.copy();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = cx.applyPremultiplied(line[x]);
    }
    return image;
}

ShapePainter::ShapePainter(const Dictionary &dict, DrawBudget &budget, ShapeCache *cache)
    : dict_(dict), budget_(budget), cache_(cache)
{
}

void ShapePainter::paintOrCopy(QPainter &p, std::uint16_t id, const ShapeDef &shape, const QTransform &m,
                               const ColorTransform &cx)
{
    // The mean scale turns line widths into pixels; the pad, at least 2 pixels or half the widest
    // stroke plus 2, keeps strokes and antialiasing inside the bounds.
    const double scale = std::sqrt(std::abs(m.determinant()));
    double pad = 2;
    for (const LineStyle &line : shape.lines)
        pad = std::max(pad, line.width * scale / 2 + 2);
    const QRectF device = m.mapRect(shape.area).adjusted(-pad, -pad, pad, pad);
    if (!cache_ || !device.isValid() || device.width() > ShapeCache::kMaxSide
        || device.height() > ShapeCache::kMaxSide) {
        if (budget_.spend(DrawBudget::shapeWork(shape)))
            paint(p, shape, m, cx);
        return;
    }
    const ShapeCache::Key key = ShapeCache::keyOf(id, m, cx);
    ShapeCache::Entry &entry = cache_->use(key);
    // The first drawing with a given key paints directly, so a shape drawn only once never pays
    // for a picture.
    if (entry.uses < 2) {
        if (budget_.spend(DrawBudget::shapeWork(shape)))
            paint(p, shape, m, cx);
        return;
    }
    // Pictures hang off the whole-pixel part of the translation, so one picture serves wherever
    // the shape moves within the same phase.
    const QPointF whole(std::floor(m.dx()), std::floor(m.dy()));
    QImage picture = entry.picture;
    QPoint offset = entry.offset;
    if (picture.isNull()) {
        if (!budget_.spend(DrawBudget::shapeWork(shape)))
            return;
        // Drawn at the middle of the key's half of a pixel, whole pixels around it.
        const QPointF phase((key.phaseX + 0.5) / 2, (key.phaseY + 0.5) / 2);
        // The device bounds moved so the origin sits at the phase point: phase 1 puts it at 0.75
        // of a pixel, phase 0 at 0.25, so any real offset in that half is at most a quarter pixel
        // away.
        const QRectF local = device.translated(-m.dx() + phase.x(), -m.dy() + phase.y());
        // The picture spans whole pixels from the floor of the local bounds to their ceiling, and
        // `offset` records where it starts relative to the origin.
        offset = QPoint(int(std::floor(local.left())), int(std::floor(local.top())));
        const QSize size(int(std::ceil(local.right())) - offset.x(), int(std::ceil(local.bottom())) - offset.y());
        picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
        if (picture.isNull())
            return;
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        paint(painter, shape,
              QTransform(m.m11(), m.m12(), m.m21(), m.m22(), phase.x() - offset.x(), phase.y() - offset.y()), cx);
        painter.end();
        entry.picture = picture;
        entry.offset = offset;
        cache_->account(entry); // may let the entry go: the local copy serves this drawing
    } else if (!budget_.spend(1)) {
        return;
    }
    p.save();
    // The picture already holds the shape's scale and rotation, so it is drawn in plain device
    // pixels.
    p.setWorldTransform(QTransform());
    p.drawImage(QPointF(whole.x() + offset.x(), whole.y() + offset.y()), picture);
    p.restore();
}

void ShapePainter::paint(QPainter &p, const ShapeDef &shape, const QTransform &m, const ColorTransform &cx)
{
    const double scale = std::sqrt(std::abs(m.determinant()));
    for (const ShapePart &part : shape.parts) {
        p.setWorldTransform(m);
        if (part.line) {
            if (part.style < 0 || part.style >= static_cast<int>(shape.lines.size()))
                continue;
            const LineStyle &line = shape.lines[static_cast<std::size_t>(part.style)];
            QPen pen(line.hasFill ? brush(line.fill, cx) : QBrush(cx.apply(line.color)), line.width);
            if (line.width * scale < 1.0) {
                pen.setWidthF(1.0); // hairlines stay visible at any scale
                pen.setCosmetic(true);
            }
            pen.setCapStyle(line.cap);
            pen.setJoinStyle(line.join);
            pen.setMiterLimit(line.miter);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawPath(part.path);
            continue;
        }
        if (part.style < 0 || part.style >= static_cast<int>(shape.fills.size()))
            continue;
        const FillStyle &fill = shape.fills[static_cast<std::size_t>(part.style)];
        p.setPen(Qt::NoPen);
        if (fill.type != FillStyle::Type::Bitmap) {
            p.setBrush(brush(fill, cx));
            p.drawPath(part.path);
            continue;
        }
        const BitmapDef *bitmap = dict_.bitmap(fill.bitmapId);
        if (!bitmap || !fill.matrix.isInvertible())
            continue;
        // The colour transform is baked into a copy of the bitmap, which falls back to the
        // untransformed bitmap when the budget runs out.
        const QImage image = colorTransformed(bitmap->image, cx, budget_);
        p.setRenderHint(QPainter::SmoothPixmapTransform, fill.smooth);
        // Repeating bitmaps tile through a brush; others are drawn once in the fill's space,
        // clipped to the part's path, leaving the area outside the image empty.
        if (fill.repeat) {
            QBrush b(image);
            b.setTransform(fill.matrix);
            p.setBrush(b);
            p.drawPath(part.path);
        } else {
            p.save();
            p.setClipPath(part.path, Qt::IntersectClip);
            p.setWorldTransform(fill.matrix * m);
            p.drawImage(QPointF(0, 0), image);
            p.restore();
        }
    }
}

} // namespace trophalia::movie
