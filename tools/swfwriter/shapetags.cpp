/*
 * Serialises fills, line styles, shape outlines, font glyph tables and static text into SWF tag
 * bodies through BitWriter. ShapeBuilder collects style groups and records with absolute twip
 * coordinates. Only records() turns these into bit-packed edges, computing deltas from a running
 * pen and the smallest field widths as it goes. defineShape puts the bounds and the first style
 * group in front of those records, and later groups are written inline where newStyles() placed
 * them. defineFont reuses records() in glyph mode for each outline and builds the offset tables
 * around the results, while defineText writes its glyph runs directly.
 */
#include "swfwriter/shapetags.h"

#include "swfwriter/bitwriter.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace trophalia::tools {
namespace {

// Counts the bits needed to hold `value` unsigned: 0 gives 0, 1 gives 1, 4 gives 3 and 255 gives
// 8. The cap at 32 keeps the shift below the type's width.
int unsignedBits(std::uint32_t value)
{
    int bits = 0;
    while (bits < 32 && (value >> bits) != 0)
        ++bits;
    return bits;
}

// Puts a uniform scale and rotation in the 2x2 part, and converts `origin` from pixels to twips
// (times 20) for the translation.
QTransform fileMatrix(double scale, double angle, QPointF origin)
{
    const double c = std::cos(angle) * scale;
    const double s = std::sin(angle) * scale;
    return QTransform(c, s, -s, c, origin.x() * 20.0, origin.y() * 20.0);
}

void writeFill(BitWriter &out, const FillStyle &fill, int version)
{
    // Shape version 3 and later store colours as RGBA; earlier versions store RGB.
    const bool alpha = version >= 3;
    auto colour = [&](const QColor &c) {
        if (alpha)
            out.rgba(c);
        else
            out.rgb(c);
    };
    switch (fill.kind) {
    case FillStyle::Kind::Solid:
        out.u8(0x00);
        colour(fill.color);
        return;
    case FillStyle::Kind::Linear:
    case FillStyle::Kind::Radial:
    case FillStyle::Kind::FocalRadial: {
        // 0x10, 0x12 and 0x13 are the type bytes for linear, radial and focal radial gradients.
        out.u8(fill.kind == FillStyle::Kind::Linear ? 0x10 : fill.kind == FillStyle::Kind::Radial ? 0x12 : 0x13);
        out.matrixTwips(fill.matrix);
        // The stop count goes into a 4-bit field, so any stops after the fifteenth are dropped.
        const int count = std::min<int>(static_cast<int>(fill.stops.size()), 15);
        // These fields make up one byte: 2 bits of spread mode, 2 bits of interpolation mode
        // (always 0 here) and the 4-bit count.
        out.ub(static_cast<std::uint32_t>(fill.spread), 2);
        out.ub(0, 2);
        out.ub(static_cast<std::uint32_t>(count), 4);
        for (int i = 0; i < count; ++i) {
            out.u8(fill.stops[static_cast<std::size_t>(i)].first);
            colour(fill.stops[static_cast<std::size_t>(i)].second);
        }
        if (fill.kind == FillStyle::Kind::FocalRadial)
            out.u16(static_cast<int>(std::lround(fill.focal * 256.0)));
        return;
    }
    case FillStyle::Kind::RepeatingBitmap:
    case FillStyle::Kind::ClippedBitmap:
        // 0x40 is repeating and 0x41 is clipped; adding 0x02 selects the non-smoothed variants,
        // 0x42 and 0x43.
        out.u8((fill.kind == FillStyle::Kind::RepeatingBitmap ? 0x40 : 0x41) | (fill.smoothed ? 0 : 0x02));
        out.u16(fill.bitmapId);
        out.matrixTwips(fill.matrix);
        return;
    }
}

void writeStyleArrays(BitWriter &out, const std::vector<FillStyle> &fills, const std::vector<LineStyle> &lines,
                      int version)
{
    auto count = [&](std::size_t n) {
        // From version 2, a count of 255 or more is written as 0xFF followed by a 16-bit count, so
        // 300 fills give FF and then 300.
        if (n >= 255 && version >= 2) {
            out.u8(0xFF);
            out.u16(static_cast<int>(n));
        } else {
            out.u8(static_cast<int>(std::min<std::size_t>(n, 255)));
        }
    };
    count(fills.size());
    for (const FillStyle &fill : fills)
        writeFill(out, fill, version);
    count(lines.size());
    for (const LineStyle &line : lines) {
        // The width is converted from pixels to twips. Version 4 writes the two flag bytes of the
        // extended line style before the colour.
        out.u16(BitWriter::twips(line.width));
        if (version >= 4) {
            out.u8(0); // round caps and joins, no fill
            out.u8(0);
            out.rgba(line.color);
        } else if (version >= 3) {
            out.rgba(line.color);
        } else {
            out.rgb(line.color);
        }
    }
}

} // namespace

FillStyle FillStyle::solid(const QColor &color)
{
    FillStyle fill;
    fill.color = color;
    return fill;
}

FillStyle FillStyle::linear(QPointF from, QPointF to, std::vector<std::pair<int, QColor>> stops)
{
    FillStyle fill;
    fill.kind = Kind::Linear;
    fill.stops = std::move(stops);
    const QLineF axis(from, to);
    // The gradient square spans 32768 twips, so the scale maps it onto the axis length. From (0,0)
    // to (100,0) is 2000 twips, giving scale 2000/32768 and angle 0, centred at (50,0), which is
    // 1000 twips.
    fill.matrix = fileMatrix(axis.length() * 20.0 / 32768.0, std::atan2(axis.dy(), axis.dx()), axis.center());
    return fill;
}

FillStyle FillStyle::radial(QPointF centre, double radius, std::vector<std::pair<int, QColor>> stops)
{
    FillStyle fill;
    fill.kind = Kind::Radial;
    fill.stops = std::move(stops);
    // A radial gradient's radius is half the square, 16384 twips, so a radius of 50 px gives scale
    // 1000/16384.
    fill.matrix = fileMatrix(radius * 20.0 / 16384.0, 0, centre);
    return fill;
}

FillStyle FillStyle::focalRadial(QPointF centre, double radius, double focal, std::vector<std::pair<int, QColor>> stops)
{
    FillStyle fill = radial(centre, radius, std::move(stops));
    fill.kind = Kind::FocalRadial;
    fill.focal = focal;
    return fill;
}

FillStyle FillStyle::bitmap(std::uint16_t bitmapId, const QTransform &placement, bool repeating, bool smoothed)
{
    FillStyle fill;
    fill.kind = repeating ? Kind::RepeatingBitmap : Kind::ClippedBitmap;
    fill.bitmapId = bitmapId;
    fill.smoothed = smoothed;
    // Every entry is multiplied by 20, so the matrix maps bitmap pixels to twips rather than to
    // shape pixels.
    fill.matrix = QTransform(placement.m11() * 20.0, placement.m12() * 20.0, placement.m21() * 20.0,
                             placement.m22() * 20.0, placement.dx() * 20.0, placement.dy() * 20.0);
    return fill;
}

int ShapeBuilder::addFill(const FillStyle &fill)
{
    groups_.back().fills.push_back(fill);
    // Returns the 1-based index within the current group, so the first fill added after
    // newStyles() is numbered 1 again.
    return static_cast<int>(groups_.back().fills.size());
}

int ShapeBuilder::addLine(const LineStyle &line)
{
    groups_.back().lines.push_back(line);
    return static_cast<int>(groups_.back().lines.size());
}

ShapeBuilder::Record &ShapeBuilder::pendingStyle()
{
    // Reuses the trailing style record, so setStyles and moveTo called back to back share one
    // record; otherwise a new record is tied to the current group.
    if (records_.empty() || records_.back().type != Record::Style) {
        Record r{Record::Style};
        r.group = static_cast<int>(groups_.size()) - 1;
        records_.push_back(r);
    }
    return records_.back();
}

void ShapeBuilder::newStyles()
{
    groups_.push_back(Group{});
    Record r{Record::Style};
    r.newStyles = true;
    r.group = static_cast<int>(groups_.size()) - 1;
    records_.push_back(r);
    // Indices that follow refer to the new group; written in a record of their own.
    Record next{Record::Style};
    next.group = r.group;
    records_.push_back(next);
    fill0_ = fill1_ = line_ = 0;
}

void ShapeBuilder::setStyles(int fill0, int fill1, int line)
{
    Record &r = pendingStyle();
    // All three indices are written every time, including ones that did not change.
    r.hasFill0 = r.hasFill1 = r.hasLine = true;
    r.fill0 = fill0_ = fill0;
    r.fill1 = fill1_ = fill1;
    r.line = line_ = line;
}

void ShapeBuilder::touch(QPointF p)
{
    const QRectF point(p, QSizeF(0, 0));
    // The box grows with each touched point, control points included, so it can extend beyond the
    // curve itself.
    bounds_ = hasBounds_ ? bounds_.united(point) : point;
    hasBounds_ = true;
}

void ShapeBuilder::moveTo(QPointF p)
{
    Record &r = pendingStyle();
    r.hasMove = true;
    // Coordinates are stored as absolute twips; records() turns them into moves and deltas when it
    // serialises.
    r.x = penX_ = BitWriter::twips(p.x());
    r.y = penY_ = BitWriter::twips(p.y());
    touch(p);
}

void ShapeBuilder::lineTo(QPointF p)
{
    Record r{Record::Line};
    r.x = penX_ = BitWriter::twips(p.x());
    r.y = penY_ = BitWriter::twips(p.y());
    records_.push_back(r);
    touch(p);
}

void ShapeBuilder::curveTo(QPointF control, QPointF anchor)
{
    Record r{Record::Curve};
    r.cx = BitWriter::twips(control.x());
    r.cy = BitWriter::twips(control.y());
    r.x = penX_ = BitWriter::twips(anchor.x());
    r.y = penY_ = BitWriter::twips(anchor.y());
    records_.push_back(r);
    touch(control);
    touch(anchor);
}

void ShapeBuilder::rect(const QRectF &r)
{
    // The corners go top-left, top-right, bottom-right, bottom-left, and polygon closes the shape
    // back to the first corner.
    polygon({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

void ShapeBuilder::polygon(const std::vector<QPointF> &points)
{
    // Nothing is written for an empty list. Otherwise a final edge returns to the first point, so
    // a single point yields a zero-length edge.
    if (points.empty())
        return;
    moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        lineTo(points[i]);
    lineTo(points.front());
}

void ShapeBuilder::path(const QPainterPath &path)
{
    QPointF start;
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            // If the pen is not already at the start, the previous subpath is closed with a
            // straight edge back to its start before the next one begins.
            if (current != start)
                lineTo(start);
            moveTo(e);
            start = current = e;
        } else if (e.isLineTo()) {
            lineTo(e);
            current = e;
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPointF c1 = e;
            const QPointF c2 = path.elementAt(i + 1);
            const QPointF end = path.elementAt(i + 2);
            // The single quadratic control point is (3(c1+c2) - start - end)/4. For example, start
            // (0,0), c1 (10,20), c2 (30,20) and end (40,0) give control (20,30).
            curveTo((3.0 * (c1 + c2) - current - end) / 4.0, end);
            current = end;
            i += 2;
        }
    }
    // The last subpath is closed the same way.
    if (current != start)
        lineTo(start);
}

QByteArray ShapeBuilder::records(int version, bool glyph) const
{
    // Glyphs of DefineFont3 keep the builder's units times 20; others are in twips already.
    BitWriter out;
    // Glyph outlines carry no style arrays, so they use one fill bit and no line bits. Shapes size
    // their index fields from the first group's counts; for example, 3 fills need 2 bits.
    int fillBits = glyph ? 1 : unsignedBits(static_cast<std::uint32_t>(groups_.front().fills.size()));
    int lineBits = glyph ? 0 : unsignedBits(static_cast<std::uint32_t>(groups_.front().lines.size()));
    out.ub(static_cast<std::uint32_t>(fillBits), 4);
    out.ub(static_cast<std::uint32_t>(lineBits), 4);
    // Glyphs below version 3 have their stored twips divided by 20. A point at 512 builder units
    // is stored as 10240 and written as 512, while DefineFont3 writes 10240.
    const int divisor = glyph && version < 3 ? 20 : 1;
    auto scaled = [&](int v) { return static_cast<int>(std::lround(static_cast<double>(v) / divisor)); };
    // Running pen position in written units; edges are written as deltas from it.
    int x = 0;
    int y = 0;
    for (const Record &r : records_) {
        switch (r.type) {
        case Record::Style: {
            // New-styles records are written only for non-glyph shapes of version 2 or later.
            const bool newStyles = r.newStyles && !glyph && version >= 2;
            const bool hasLine = r.hasLine && lineBits > 0;
            if (!newStyles && !r.hasMove && !r.hasFill0 && !r.hasFill1 && !hasLine)
                break; // would read as the end of the shape
            // After the type bit 0, the flags come in this order: new styles, line, fill1, fill0,
            // move.
            out.ub(0, 1);
            out.ub(newStyles, 1);
            out.ub(hasLine, 1);
            out.ub(r.hasFill1, 1);
            out.ub(r.hasFill0, 1);
            out.ub(r.hasMove, 1);
            if (r.hasMove) {
                const int mx = scaled(r.x);
                const int my = scaled(r.y);
                // Both coordinates share one width, the larger of the two, stored in a 5-bit
                // field. A move is absolute, so it also resets the pen.
                const int n = std::max(BitWriter::signedBits(mx), BitWriter::signedBits(my));
                out.ub(static_cast<std::uint32_t>(n), 5);
                out.sb(mx, n);
                out.sb(my, n);
                x = mx;
                y = my;
            }
            if (r.hasFill0)
                out.ub(static_cast<std::uint32_t>(glyph ? std::min(r.fill0, 1) : r.fill0), fillBits);
            if (r.hasFill1)
                out.ub(static_cast<std::uint32_t>(glyph ? std::min(r.fill1, 1) : r.fill1), fillBits);
            if (hasLine)
                out.ub(static_cast<std::uint32_t>(r.line), lineBits);
            if (newStyles) {
                const Group &g = groups_[static_cast<std::size_t>(r.group)];
                writeStyleArrays(out, g.fills, g.lines, version);
                // Records after this one use the new group's widths, which are written here just
                // after its arrays.
                fillBits = unsignedBits(static_cast<std::uint32_t>(g.fills.size()));
                lineBits = unsignedBits(static_cast<std::uint32_t>(g.lines.size()));
                out.ub(static_cast<std::uint32_t>(fillBits), 4);
                out.ub(static_cast<std::uint32_t>(lineBits), 4);
            }
            break;
        }
        case Record::Line: {
            const int dx = scaled(r.x) - x;
            const int dy = scaled(r.y) - y;
            x += dx;
            y += dy;
            // The width is stored as n minus 2 in 4 bits, so n is at least 2.
            const int n = std::max({BitWriter::signedBits(dx), BitWriter::signedBits(dy), 2});
            out.ub(1, 1);
            out.ub(1, 1);
            out.ub(static_cast<std::uint32_t>(n - 2), 4);
            // Diagonal edges write both deltas; others write only one. For example, dx 0 and dy 40
            // write the vertical flag and 40, and a zero-length edge writes a vertical 0.
            if (dx != 0 && dy != 0) {
                out.ub(1, 1);
                out.sb(dx, n);
                out.sb(dy, n);
            } else {
                out.ub(0, 1);
                out.ub(dx == 0, 1); // vertical
                out.sb(dx == 0 ? dy : dx, n);
            }
            break;
        }
        case Record::Curve: {
            // The control point is relative to the pen, and the anchor is relative to the control
            // point. Pen (0,0), control (20,30) and anchor (40,0) give 20, 30, 20 and -30.
            const int cdx = scaled(r.cx) - x;
            const int cdy = scaled(r.cy) - y;
            const int adx = scaled(r.x) - scaled(r.cx);
            const int ady = scaled(r.y) - scaled(r.cy);
            x = scaled(r.x);
            y = scaled(r.y);
            const int n = std::max({BitWriter::signedBits(cdx), BitWriter::signedBits(cdy), BitWriter::signedBits(adx),
                                    BitWriter::signedBits(ady), 2});
            out.ub(1, 1);
            out.ub(0, 1);
            out.ub(static_cast<std::uint32_t>(n - 2), 4);
            out.sb(cdx, n);
            out.sb(cdy, n);
            out.sb(adx, n);
            out.sb(ady, n);
            break;
        }
        }
    }
    out.ub(0, 6); // end of shape
    return out.take();
}

QByteArray ShapeBuilder::glyphShape(int fontVersion) const
{
    // Fonts below version 3 have their glyphs scaled down by 20 through records(); version 3 keeps
    // twips.
    return records(fontVersion >= 3 ? 3 : 2, true);
}

std::uint16_t ShapeBuilder::tagCode(int version)
{
    // Version 1 gives DefineShape (2), version 2 DefineShape2 (22) and version 4 DefineShape4
    // (83); any other value falls through to DefineShape3 (32).
    switch (version) {
    case 1:
        return 2;
    case 2:
        return 22;
    case 4:
        return 83;
    default:
        return 32;
    }
}

QByteArray ShapeBuilder::defineShape(std::uint16_t id, int version) const
{
    BitWriter out;
    out.u16(id);
    // The outer bounds grow on each side by half the widest line in any group, so a widest line of
    // 4 px adds 2 px all round.
    double widest = 0;
    for (const Group &g : groups_)
        for (const LineStyle &l : g.lines)
            widest = std::max(widest, l.width);
    const QRectF edges = bounds_;
    out.rect(edges.adjusted(-widest / 2, -widest / 2, widest / 2, widest / 2));
    // Version 4 adds the edge bounds without line width, followed by a flags byte of 0.
    if (version >= 4) {
        out.rect(edges);
        out.u8(0);
    }
    // Only the first group is written here; later groups are written inline by records().
    writeStyleArrays(out, groups_.front().fills, groups_.front().lines, version);
    out.bytes(records(version, false));
    return out.take();
}

void defineShape(SwfWriter &writer, std::uint16_t id, const ShapeBuilder &shape, int version)
{
    writer.tag(ShapeBuilder::tagCode(version), shape.defineShape(id, version));
}

void defineFont(SwfWriter &writer, std::uint16_t id, const QString &name, const std::vector<FontGlyph> &glyphs,
                int version)
{
    std::vector<QByteArray> shapes;
    for (const FontGlyph &g : glyphs)
        shapes.push_back(g.outline.glyphShape(version));
    const auto n = static_cast<int>(glyphs.size());

    BitWriter out;
    out.u16(id);
    if (version <= 1) {
        // Offsets count from the start of the offset table, which takes 2 bytes per glyph. Three
        // shapes of 10, 12 and 8 bytes get offsets 6, 16 and 28.
        int offset = 2 * n;
        for (const QByteArray &s : shapes) {
            out.u16(offset);
            offset += static_cast<int>(s.size());
        }
        for (const QByteArray &s : shapes)
            out.bytes(s);
        writer.tag(10, out.take());
        return;
    }
    qsizetype total = 0;
    for (const QByteArray &s : shapes)
        total += s.size();
    // The test assumes 4-byte entries, the larger table, so wide offsets are chosen whenever
    // narrow ones might overflow 16 bits.
    const bool wide = total + 4 * (n + 1) > 0xFFFF;
    const int entry = wide ? 4 : 2;
    out.u8(0x80 | (wide ? 0x08 : 0) | 0x04); // layout, wide offsets if needed, wide codes
    out.u8(0);
    const QByteArray nameBytes = name.toUtf8();
    out.u8(static_cast<int>(nameBytes.size()));
    out.bytes(nameBytes);
    out.u16(n);
    // The table has n+1 entries: one per glyph and a last one pointing at the code table. Two
    // glyphs of 10 and 12 bytes with 2-byte entries give 6, 16 and 28.
    qsizetype offset = static_cast<qsizetype>(entry) * (n + 1);
    auto putOffset = [&](qsizetype v) {
        if (wide)
            out.u32(static_cast<std::uint32_t>(v));
        else
            out.u16(static_cast<int>(v));
    };
    for (const QByteArray &s : shapes) {
        putOffset(offset);
        offset += s.size();
    }
    putOffset(offset); // code table
    for (const QByteArray &s : shapes)
        out.bytes(s);
    // One 16-bit code per glyph, in the same order as the glyphs.
    for (const FontGlyph &g : glyphs)
        out.u16(g.code);
    // Ascent 880, descent 144 and leading 0 follow, scaled by 20 for version 3 just like the
    // glyphs, so the ascent becomes 17600.
    const double unit = version >= 3 ? 20.0 : 1.0;
    out.u16(static_cast<int>(std::lround(880 * unit)));
    out.u16(static_cast<int>(std::lround(144 * unit)));
    out.u16(0);
    for (const FontGlyph &g : glyphs)
        out.u16(static_cast<int>(std::lround(g.advance * unit)));
    // Each glyph gets an empty bounds rectangle.
    for (int i = 0; i < n; ++i)
        out.rectTwips(0, 0, 0, 0);
    out.u16(0); // no kerning
    // 75 is DefineFont3 and 48 is DefineFont2.
    writer.tag(version >= 3 ? 75 : 48, out.take());
}

void defineText(SwfWriter &writer, std::uint16_t id, const QRectF &bounds, const std::vector<TextRun> &runs,
                int version, const QTransform &matrix)
{
    // Both widths start at 1 and grow to fit the largest glyph index and the largest advance in
    // twips; for example, an advance of 7.5 px is 150 twips.
    int glyphBits = 1;
    int advanceBits = 1;
    for (const TextRun &run : runs)
        for (const auto &[index, advance] : run.glyphs) {
            glyphBits = std::max(glyphBits, unsignedBits(static_cast<std::uint32_t>(index)));
            advanceBits = std::max(advanceBits, BitWriter::signedBits(BitWriter::twips(advance)));
        }
    BitWriter out;
    out.u16(id);
    out.rect(bounds);
    out.matrix(matrix);
    out.u8(glyphBits);
    out.u8(advanceBits);
    for (const TextRun &run : runs) {
        // The text record type bit plus the has-font, has-colour, has-y-offset and has-x-offset
        // flags, so each run restates all of them.
        out.u8(0x80 | 0x08 | 0x04 | 0x02 | 0x01);
        out.u16(run.fontId);
        if (version >= 2)
            out.rgba(run.color);
        else
            out.rgb(run.color);
        out.u16(BitWriter::twips(run.origin.x()));
        out.u16(BitWriter::twips(run.origin.y()));
        out.u16(BitWriter::twips(run.height));
        // A run holds at most 255 glyphs, so any glyphs past that are dropped.
        out.u8(static_cast<int>(std::min<std::size_t>(run.glyphs.size(), 255)));
        for (std::size_t i = 0; i < std::min<std::size_t>(run.glyphs.size(), 255); ++i) {
            out.ub(static_cast<std::uint32_t>(run.glyphs[i].first), glyphBits);
            out.sb(BitWriter::twips(run.glyphs[i].second), advanceBits);
        }
        // Each run's glyph bits end on a byte boundary before the next record starts.
        out.align();
    }
    // A zero byte ends the list of text records.
    out.u8(0);
    // 33 is DefineText2 and 11 is DefineText.
    writer.tag(version >= 2 ? 33 : 11, out.take());
}

} // namespace trophalia::tools
