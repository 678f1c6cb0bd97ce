#pragma once

#include "swfwriter/swfwriter.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <cstdint>
#include <utility>
#include <vector>

namespace trophalia::tools {

// A fill of a shape. Coordinates are pixels of the shape's own space.
struct FillStyle
{
    enum class Kind { Solid, Linear, Radial, FocalRadial, RepeatingBitmap, ClippedBitmap };
    enum class Spread { Pad = 0, Reflect = 1, Repeat = 2 };
    Kind kind = Kind::Solid;
    QColor color;
    std::vector<std::pair<int, QColor>> stops; // ratio 0..255, colour
    Spread spread = Spread::Pad;
    double focal = 0; // -1..1 along the gradient's axis
    std::uint16_t bitmapId = 0;
    bool smoothed = true;
    QTransform matrix; // as written in the file (gradient square or bitmap pixels to twips)

    static FillStyle solid(const QColor &color);
    // A gradient from `from` (ratio 0) to `to` (ratio 255), with stops in between.
    static FillStyle linear(QPointF from, QPointF to, std::vector<std::pair<int, QColor>> stops);
    static FillStyle radial(QPointF centre, double radius, std::vector<std::pair<int, QColor>> stops);
    static FillStyle focalRadial(QPointF centre, double radius, double focal,
                                 std::vector<std::pair<int, QColor>> stops);
    // A bitmap drawn with `placement` (bitmap pixels to shape pixels).
    static FillStyle bitmap(std::uint16_t bitmapId, const QTransform &placement, bool repeating, bool smoothed = true);
};

struct LineStyle
{
    double width = 1; // pixels
    QColor color = Qt::black;
};

// Builds the outline records of a shape: choose styles, then move and draw edges. Points are in
// pixels of the shape's space (written as twips). Styles are numbered from 1 in the order added
// to the current group; 0 means none.
class ShapeBuilder
{
public:
    int addFill(const FillStyle &fill);
    int addLine(const LineStyle &line);
    // Starts a new group of styles (a new-styles record): later addFill/addLine calls number
    // from 1 again. Needs DefineShape2 or later.
    void newStyles();

    // Styles for the edges that follow: fill on the left (fill0), fill on the right (fill1), line.
    void setStyles(int fill0, int fill1, int line);
    void moveTo(QPointF p);
    void lineTo(QPointF p);
    void curveTo(QPointF control, QPointF anchor);

    // A closed rectangle or polygon drawn with the current styles.
    void rect(const QRectF &r);
    void polygon(const std::vector<QPointF> &points);
    // A path's outlines (cubic segments become one quadratic each).
    void path(const QPainterPath &path);

    QRectF bounds() const { return bounds_; }

    // The tag body of DefineShape `version` (1 to 4) with the id `id`.
    QByteArray defineShape(std::uint16_t id, int version = 3) const;
    // The glyph outline as a font of `fontVersion` holds it: no styles, one fill bit.
    QByteArray glyphShape(int fontVersion = 2) const;

    static std::uint16_t tagCode(int version);

private:
    struct Record
    {
        enum Type { Style, Line, Curve } type;
        bool newStyles = false;
        bool hasMove = false, hasFill0 = false, hasFill1 = false, hasLine = false;
        int fill0 = 0, fill1 = 0, line = 0;
        int x = 0, y = 0, cx = 0, cy = 0; // absolute twips
        int group = 0;
    };
    struct Group
    {
        std::vector<FillStyle> fills;
        std::vector<LineStyle> lines;
    };
    Record &pendingStyle();
    void touch(QPointF p);
    QByteArray records(int version, bool glyph) const;

    std::vector<Group> groups_ = {Group{}};
    std::vector<Record> records_;
    int penX_ = 0, penY_ = 0;
    int fill0_ = 0, fill1_ = 0, line_ = 0;
    QRectF bounds_;
    bool hasBounds_ = false;
};

// Writes DefineShape `version` for `shape` under `id`.
void defineShape(SwfWriter &writer, std::uint16_t id, const ShapeBuilder &shape, int version = 3);

// An embedded font: glyph outlines in a 1024-unit em square (y down, baseline at 0).
struct FontGlyph
{
    char16_t code = 0;
    ShapeBuilder outline;
    double advance = 1024;
};

// DefineFont (version 1, glyphs only) or DefineFont2 / DefineFont3 (with codes and advances).
// DefineFont3 glyphs are written at 20 times the resolution, as that tag expects.
void defineFont(SwfWriter &writer, std::uint16_t id, const QString &name, const std::vector<FontGlyph> &glyphs,
                int version = 2);

// One run of static text: glyph indices into the font, each followed by its advance in pixels.
struct TextRun
{
    std::uint16_t fontId = 0;
    double height = 12; // pixels
    QColor color = Qt::black;
    QPointF origin; // baseline start, pixels
    std::vector<std::pair<int, double>> glyphs;
};

// DefineText (version 1, RGB colours) or DefineText2 (RGBA).
void defineText(SwfWriter &writer, std::uint16_t id, const QRectF &bounds, const std::vector<TextRun> &runs,
                int version = 1, const QTransform &matrix = QTransform());

} // namespace trophalia::tools
