#pragma once

#include "swfwriter/bitwriter.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QSize>
#include <QTransform>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace trophalia::animgen {

using Stops = std::vector<std::pair<int, QColor>>; // ratio 0..255, colour

// How a part is filled, in the part's own pixel space.
struct Fill
{
    enum class Kind { None, Solid, Linear, Radial };
    Kind kind = Kind::None;
    QColor color;
    QPointF from, to; // Linear: the gradient's ends; Radial: `from` is the centre
    double radius = 0;
    Stops stops;

    static Fill none() { return {}; }
    static Fill solid(const QColor &c);
    static Fill linear(QPointF from, QPointF to, Stops stops);
    static Fill radial(QPointF centre, double radius, Stops stops);
};

// One drawn shape: an outline (any number of closed sub-paths, holes allowed), its fill and an
// optional stroke.
struct Part
{
    QPainterPath path;
    Fill fill;
    double lineWidth = 0; // 0: no stroke
    QColor lineColor;
};

// Where and how a layer stands in one frame.
struct Pose
{
    QTransform matrix;
    tools::ColorTransform color;
};

// A part placed on its own depth; layers stack in the order they were added.
struct Layer
{
    int part = 0;
    std::function<Pose(double t)> pose; // t runs from 0 to 1 over the loop; empty: identity
};

// A looping movie of moving shapes.
class Scene
{
public:
    Scene(QSize size, double frameRate, int frames, QColor background);

    int addPart(Part part);
    // A layer showing `part`; returns its index.
    int addLayer(int part, std::function<Pose(double t)> pose = {});
    int add(Part part, std::function<Pose(double t)> pose = {}) { return addLayer(addPart(std::move(part)), std::move(pose)); }

    QSize size() const { return size_; }
    int frames() const { return frames_; }

    // The movie file: shapes defined once, every layer moved frame by frame, compressed.
    QByteArray movie() const;
    // The frame as drawn by QPainter, to look at while designing.
    QImage preview(int frame) const;

private:
    Pose poseAt(const Layer &layer, int frame) const;

    QSize size_;
    double rate_;
    int frames_;
    QColor background_;
    std::vector<Part> parts_;
    std::vector<Layer> layers_;
};

// Shape helpers, in pixels.
QPainterPath ellipse(QPointF centre, double rx, double ry);
QPainterPath circle(QPointF centre, double r);
QPainterPath polygon(const std::vector<QPointF> &points);
QPainterPath rect(double x, double y, double w, double h);
QPainterPath star(QPointF centre, double outer, double inner, int points, double rotationDeg = -90);

Part filled(QPainterPath path, const QColor &color);
Part filled(QPainterPath path, Fill fill);
Part stroked(QPainterPath path, double width, const QColor &color);

// Pose helpers.
QTransform at(double x, double y, double rotationDeg = 0, double sx = 1, double sy = 1);
tools::ColorTransform alpha(double a);
tools::ColorTransform brightness(double factor, double a = 1);

} // namespace trophalia::animgen
