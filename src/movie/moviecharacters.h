#pragma once

#include "movie/moviedata.h"
#include "movie/video/videodef.h"

#include <QColor>
#include <QGradientStops>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>

#include <map>
#include <memory>
#include <vector>

namespace trophalia::movie {

// Limits that keep hostile files cheap.
struct Limits
{
    static constexpr int kMaxBitmapSide = 8192;
    static constexpr qint64 kMaxBitmapPixels = 8192LL * 8192; // one bitmap
    static constexpr qint64 kMaxTotalPixels = 48LL * 1024 * 1024; // all bitmaps of a movie
    static constexpr int kMaxEdgesPerShape = 100000;
    static constexpr qint64 kMaxTotalEdges = 2000000; // all shapes, glyphs and morphs of a movie
    static constexpr int kMaxStyles = 4096;           // per shape
    static constexpr int kMaxNesting = 16;            // sprites inside sprites
    static constexpr int kMaxObjects = 20000;         // everything on the stage at once
    static constexpr int kMaxGotoHops = 16;           // gotos chained within one frame
    static constexpr int kMaxTagsPerStep = 100000;    // placements and actions run in one step
    static constexpr qint64 kMaxDrawWork = 4000000;   // outline points (and bitmap pixels / 16) a frame draws
};

struct FillStyle
{
    enum class Type { Solid, Linear, Radial, Bitmap };
    Type type = Type::Solid;
    QColor color = Qt::black;
    QGradientStops stops;
    int spread = 0; // 0 pad, 1 reflect, 2 repeat
    double focal = 0;
    QTransform matrix; // gradient square or bitmap pixels to shape twips
    std::uint16_t bitmapId = 0;
    bool repeat = true;
    bool smooth = true;
};

struct LineStyle
{
    double width = 20; // twips
    QColor color = Qt::black;
    bool hasFill = false;
    FillStyle fill;
    Qt::PenCapStyle cap = Qt::RoundCap;
    Qt::PenJoinStyle join = Qt::RoundJoin;
    double miter = 3;
};

// One edge of a shape's outline in twips, with the styles on either side.
struct Edge
{
    QPointF from, control, to;
    bool curve = false;
    int fill0 = -1, fill1 = -1, line = -1; // indices into the shape's style arrays, -1 none
    int group = 0;                          // new-styles records start a new group
};

// A drawable piece of a shape: an area of one fill or the strokes of one line style.
struct ShapePart
{
    QPainterPath path;
    int style = 0;
    bool line = false;
};

struct ShapeDef
{
    QRectF bounds;
    QRectF area; // what its outlines cover (before line widths), whatever the bounds say
    std::vector<FillStyle> fills;
    std::vector<LineStyle> lines;
    std::vector<ShapePart> parts;
    Qt::FillRule rule = Qt::OddEvenFill;
};

struct MorphDef
{
    QRectF bounds;
    std::vector<FillStyle> startFills, endFills;
    std::vector<LineStyle> startLines, endLines;
    std::vector<Edge> startEdges, endEdges;

    // The shape at `ratio` (0 start, 1 end).
    ShapeDef at(double ratio) const;
};

struct BitmapDef
{
    QImage image; // premultiplied ARGB
};

struct FontDef
{
    std::vector<QPainterPath> glyphs;
    double emSize = 1024; // glyph units per em
};

struct TextGlyph
{
    int index = 0;
    QPointF pos; // twips
};

struct TextRun
{
    std::uint16_t fontId = 0;
    QColor color = Qt::black;
    double height = 240; // twips
    std::vector<TextGlyph> glyphs;
};

struct TextDef
{
    QRectF bounds;
    QTransform matrix;
    std::vector<TextRun> runs;
};

// A timeline's frames: the control tags of each frame (placements, removals, actions).
struct TimelineDef
{
    std::vector<std::vector<Tag>> frames;
    std::map<QByteArray, int> labels;
    bool hasSound = false; // stream or event sound tags among its own
    int frameCount() const { return static_cast<int>(frames.size()); }

    // Sorts `tags` (of `body`) into frames; tags after the last ShowFrame form a frame of their
    // own only when the timeline would otherwise be empty.
    static TimelineDef fromTags(const std::vector<Tag> &tags, const QByteArray &body);
};

struct SpriteDef
{
    TimelineDef timeline;
};

using video::VideoDef;

// Everything a movie defines, by character id.
class Dictionary
{
public:
    // Reads every definition among `tags` (a movie's top-level tags).
    void build(const MovieData &movie);

    const ShapeDef *shape(std::uint16_t id) const;
    const MorphDef *morph(std::uint16_t id) const;
    const BitmapDef *bitmap(std::uint16_t id) const;
    const FontDef *font(std::uint16_t id) const;
    const TextDef *text(std::uint16_t id) const;
    const SpriteDef *sprite(std::uint16_t id) const;
    const VideoDef *video(std::uint16_t id) const;

    // Parsers, usable alone (tests, fuzzing). Each returns false on a tag it cannot use.
    bool readShape(int code, QByteArrayView body);
    bool readMorph(int code, QByteArrayView body);
    bool readBitmap(int code, QByteArrayView body);
    bool readFont(int code, QByteArrayView body);
    bool readText(int code, QByteArrayView body);

    qint64 totalPixels() const { return totalPixels_; }

private:
    bool budgetEdges(qsizetype count);
    bool budgetPixels(qint64 count);

    std::map<std::uint16_t, ShapeDef> shapes_;
    std::map<std::uint16_t, MorphDef> morphs_;
    std::map<std::uint16_t, BitmapDef> bitmaps_;
    std::map<std::uint16_t, FontDef> fonts_;
    std::map<std::uint16_t, TextDef> texts_;
    std::map<std::uint16_t, SpriteDef> sprites_;
    std::map<std::uint16_t, VideoDef> videos_;
    QByteArray jpegTables_;
    qint64 totalEdges_ = 0;
    qint64 totalPixels_ = 0;
};

// Turns an edge list into drawable parts: per group, the areas of each fill (edges joined into
// closed outlines) and then the strokes of each line style.
std::vector<ShapePart> buildParts(const std::vector<Edge> &edges);

} // namespace trophalia::movie
