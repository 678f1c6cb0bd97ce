/*
 * Turns a Scene of parts and posed layers into a looping movie file and into QPainter previews,
 * and supplies the shape and pose helpers the movies are built from. movie() defines every part
 * once as a shape with id index + 1. Then, for each frame, it asks every layer for its pose: it
 * places layer i at depth i + 1 on frame 0, and afterwards writes a move record only when that
 * layer's matrix or colour transform has changed. buildShape turns a part's path into edges whose
 * fill side depends on winding and nesting, and preview draws with odd-even filling to match.
 */
#include "animgen/scene.h"

#include "swfwriter/displaytags.h"
#include "swfwriter/shapetags.h"
#include "swfwriter/swfwriter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace trophalia::animgen {

using tools::ColorTransform;

// Each factory sets only the fields its kind uses; the rest keep their defaults.
Fill Fill::solid(const QColor &c)
{
    Fill f;
    f.kind = Kind::Solid;
    f.color = c;
    return f;
}

Fill Fill::linear(QPointF from, QPointF to, Stops stops)
{
    Fill f;
    f.kind = Kind::Linear;
    f.from = from;
    f.to = to;
    f.stops = std::move(stops);
    return f;
}

Fill Fill::radial(QPointF centre, double radius, Stops stops)
{
    Fill f;
    f.kind = Kind::Radial;
    f.from = centre;
    f.radius = radius;
    f.stops = std::move(stops);
    return f;
}

namespace {

// Compares all eight multiply and add terms. The result decides whether a layer's colour must be
// written again.
bool sameColor(const ColorTransform &a, const ColorTransform &b)
{
    return a.mulR == b.mulR && a.mulG == b.mulG && a.mulB == b.mulB && a.mulA == b.mulA && a.addR == b.addR &&
           a.addG == b.addG && a.addB == b.addB && a.addA == b.addA;
}

// A default-constructed ColorTransform counts as identity, so frame 0 leaves out the colour
// transform when a pose asks for none.
bool isIdentity(const ColorTransform &c)
{
    return sameColor(c, ColorTransform{});
}

// A part's outline split at each move, one closed sub-path each.
std::vector<QPainterPath> subpaths(const QPainterPath &path)
{
    std::vector<QPainterPath> result;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            result.emplace_back(QPointF(e.x, e.y));
        } else if (e.isLineTo()) {
            result.back().lineTo(e.x, e.y);
        } else if (e.isCurveTo()) {
            const auto c2 = path.elementAt(i + 1);
            const auto end = path.elementAt(i + 2);
            result.back().cubicTo(QPointF(e.x, e.y), QPointF(c2.x, c2.y), QPointF(end.x, end.y));
            i += 2;
        }
    }
    // Drops sub-paths with fewer than three elements, such as a lone move or a single line, which
    // enclose no area.
    std::erase_if(result, [](const QPainterPath &p) { return p.elementCount() < 3; });
    return result;
}

double signedArea(const QPolygonF &poly)
{
    double area = 0;
    for (qsizetype i = 0; i < poly.size(); ++i) {
        const QPointF a = poly[i];
        const QPointF b = poly[(i + 1) % poly.size()];
        // Shoelace formula over the closed polygon, wrapping the last vertex back to the first.
        // The square (0,0), (1,0), (1,1), (0,1) gives terms 0, 1, 1, 0 and an area of +1.
        area += a.x() * b.y() - b.x() * a.y();
    }
    return area / 2;
}

// The shape of one part. Every edge carries the fill on the side where the part is filled: the
// inside of an outer outline, the outside of a hole (an outline inside an odd number of others).
tools::ShapeBuilder buildShape(const Part &part)
{
    tools::ShapeBuilder shape;
    // Style index 0 stands for no fill, and below for no line. A part of kind None, or one without
    // a stroke, keeps it.
    int fill = 0;
    switch (part.fill.kind) {
    case Fill::Kind::None:
        break;
    case Fill::Kind::Solid:
        fill = shape.addFill(tools::FillStyle::solid(part.fill.color));
        break;
    case Fill::Kind::Linear:
        fill = shape.addFill(tools::FillStyle::linear(part.fill.from, part.fill.to, part.fill.stops));
        break;
    case Fill::Kind::Radial:
        fill = shape.addFill(tools::FillStyle::radial(part.fill.from, part.fill.radius, part.fill.stops));
        break;
    }
    const int line = part.lineWidth > 0 ? shape.addLine(tools::LineStyle{part.lineWidth, part.lineColor}) : 0;

    // Outlines are flattened to polygons only for the nesting and winding tests; the edges
    // themselves are written from the curved outlines.
    const std::vector<QPainterPath> outlines = subpaths(part.path);
    std::vector<QPolygonF> polygons;
    for (const QPainterPath &outline : outlines)
        polygons.push_back(outline.toFillPolygon());
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        int depth = 0;
        for (std::size_t j = 0; j < polygons.size(); ++j) {
            // depth counts the other outlines that contain this outline's first vertex, so nesting
            // is judged from that one point. An outline inside one other outline is a hole; inside
            // two, it is filled again.
            if (j != i && !polygons[i].isEmpty() && polygons[j].containsPoint(polygons[i].first(), Qt::OddEvenFill))
                ++depth;
        }
        const bool outer = depth % 2 == 0;
        // In the movie's y-down space a positive area runs clockwise: its inside is on the right.
        const bool insideRight = signedArea(polygons[i]) > 0;
        // An outer outline has the fill on its inside and a hole has it on its outside. The fill
        // goes in the second style slot when that side is on the right, otherwise in the first,
        // with 0 in the other slot. A clockwise hole, with positive area, therefore gets the fill
        // on its left.
        const bool fillRight = insideRight == outer;
        shape.setStyles(fillRight ? 0 : fill, fillRight ? fill : 0, line);
        shape.path(outlines[i]);
    }
    return shape;
}

QColor transformed(const QColor &c, const ColorTransform &t)
{
    // Applies a colour transform as v·mul + add, rounded and clamped to 0..255. A channel of 200
    // with a multiplier of 1.35 gives 270, which is clamped to 255.
    auto channel = [](int v, double mul, int add) { return std::clamp(static_cast<int>(std::lround(v * mul + add)), 0, 255); };
    return QColor(channel(c.red(), t.mulR, t.addR), channel(c.green(), t.mulG, t.addG),
                  channel(c.blue(), t.mulB, t.addB), channel(c.alpha(), t.mulA, t.addA));
}

QBrush previewBrush(const Fill &fill, const ColorTransform &t)
{
    switch (fill.kind) {
    case Fill::Kind::None:
        return Qt::NoBrush;
    case Fill::Kind::Solid:
        return transformed(fill.color, t);
    case Fill::Kind::Linear:
    case Fill::Kind::Radial: {
        QGradient gradient = fill.kind == Fill::Kind::Linear
                               ? static_cast<QGradient>(QLinearGradient(fill.from, fill.to))
                               : static_cast<QGradient>(QRadialGradient(fill.from, fill.radius));
        // Stop ratios of 0..255 become the 0..1 positions QGradient takes. Every stop colour is
        // transformed, so a layer's brightness and alpha reach gradients too.
        for (const auto &[ratio, colour] : fill.stops)
            gradient.setColorAt(ratio / 255.0, transformed(colour, t));
        return gradient;
    }
    }
    return Qt::NoBrush;
}

} // namespace

Scene::Scene(QSize size, double frameRate, int frames, QColor background)
    : size_(size), rate_(frameRate), frames_(frames), background_(background)
{
}

int Scene::addPart(Part part)
{
    parts_.push_back(std::move(part));
    // The returned index is what addLayer takes; movie() writes the part as shape id index + 1.
    return static_cast<int>(parts_.size()) - 1;
}

int Scene::addLayer(int part, std::function<Pose(double t)> pose)
{
    layers_.push_back(Layer{part, std::move(pose)});
    return static_cast<int>(layers_.size()) - 1;
}

Pose Scene::poseAt(const Layer &layer, int frame) const
{
    // t = frame / frames never reaches 1. With 30 frames the last is at t ≈ 0.967, so the loop
    // does not show its starting pose twice. A layer without a pose function stays at the default
    // pose.
    return layer.pose ? layer.pose(static_cast<double>(frame) / frames_) : Pose{};
}

QByteArray Scene::movie() const
{
    tools::SwfWriter writer(8, size_, rate_);
    writer.setBackgroundColor(background_);
    for (std::size_t i = 0; i < parts_.size(); ++i)
        tools::defineShape(writer, static_cast<std::uint16_t>(i + 1), buildShape(parts_[i]), 3);

    // shown holds the pose last written for each layer, so later frames can skip layers that have
    // not changed.
    std::vector<Pose> shown(layers_.size());
    for (int frame = 0; frame < frames_; ++frame) {
        for (std::size_t i = 0; i < layers_.size(); ++i) {
            const Pose pose = poseAt(layers_[i], frame);
            tools::Placement placement;
            placement.depth = static_cast<std::uint16_t>(i + 1);
            if (frame == 0) {
                // Frame 0 puts every layer's shape in place; part + 1 matches the shape ids
                // defined above.
                placement.character = static_cast<std::uint16_t>(layers_[i].part + 1);
                placement.matrix = pose.matrix;
                if (!isIdentity(pose.color))
                    placement.colorTransform = pose.color;
            } else {
                const bool moved = pose.matrix != shown[i].matrix;
                const bool recoloured = !sameColor(pose.color, shown[i].color);
                // An unchanged layer writes nothing. A changed one writes a move record carrying
                // only the matrix or colour that differs.
                if (!moved && !recoloured)
                    continue;
                placement.move = true;
                if (moved)
                    placement.matrix = pose.matrix;
                if (recoloured)
                    placement.colorTransform = pose.color;
            }
            tools::place(writer, placement);
            // shown is updated only when a record was written, so comparisons are always made
            // against what the movie last received.
            shown[i] = pose;
        }
        writer.showFrame();
    }
    return writer.finish(true);
}

QImage Scene::preview(int frame) const
{
    QImage image(size_, QImage::Format_ARGB32_Premultiplied);
    image.fill(background_);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Layer &layer : layers_) {
        const Pose pose = poseAt(layer, frame);
        const Part &part = parts_[static_cast<std::size_t>(layer.part)];
        painter.setTransform(pose.matrix);
        painter.setBrush(previewBrush(part.fill, pose.color));
        // The pen colour goes through the same colour transform as the fill.
        if (part.lineWidth > 0)
            painter.setPen(QPen(transformed(part.lineColor, pose.color), part.lineWidth, Qt::SolidLine, Qt::RoundCap,
                                Qt::RoundJoin));
        else
            painter.setPen(Qt::NoPen);
        QPainterPath path = part.path;
        // Odd-even filling matches buildShape, where an outline inside an odd number of others is
        // a hole.
        path.setFillRule(Qt::OddEvenFill);
        painter.drawPath(path);
    }
    return image;
}

QPainterPath ellipse(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath circle(QPointF centre, double r)
{
    return ellipse(centre, r, r);
}

QPainterPath polygon(const std::vector<QPointF> &points)
{
    QPainterPath path;
    path.moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    path.closeSubpath();
    return path;
}

QPainterPath rect(double x, double y, double w, double h)
{
    return polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

QPainterPath star(QPointF centre, double outer, double inner, int points, double rotationDeg)
{
    std::vector<QPointF> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between the outer and inner radii, 180/points degrees apart. With the
        // default of -90, the first outer point is straight up in y-down space, and 5 points give
        // ten corners 36° apart.
        const double angle = (rotationDeg + 180.0 * i / points) * std::numbers::pi / 180.0;
        const double r = i % 2 == 0 ? outer : inner;
        corners.emplace_back(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    }
    return polygon(corners);
}

Part filled(QPainterPath path, const QColor &color)
{
    return Part{std::move(path), Fill::solid(color), 0, {}};
}

Part filled(QPainterPath path, Fill fill)
{
    return Part{std::move(path), std::move(fill), 0, {}};
}

Part stroked(QPainterPath path, double width, const QColor &color)
{
    return Part{std::move(path), Fill::none(), width, color};
}

QTransform at(double x, double y, double rotationDeg, double sx, double sy)
{
    QTransform t;
    // QTransform applies these to points in reverse order: it scales about the origin, then
    // rotates, then moves to (x, y).
    t.translate(x, y);
    t.rotate(rotationDeg);
    t.scale(sx, sy);
    return t;
}

ColorTransform alpha(double a)
{
    // Only alpha is multiplied; the colour channels pass through unchanged.
    ColorTransform c;
    c.mulA = a;
    return c;
}

ColorTransform brightness(double factor, double a)
{
    ColorTransform c;
    // The same factor scales red, green and blue, so hue stays the same while values above 1
    // lighten.
    c.mulR = c.mulG = c.mulB = factor;
    c.mulA = a;
    return c;
}

} // namespace trophalia::animgen
