/*
 * Reads a movie's character definitions into a Dictionary: shapes, morph shapes, bitmaps, fonts,
 * texts, sprites and video streams, each kept by id, where a repeated id is ignored. A shape goes
 * through three steps. readStyles fills its style arrays, and OutlineReader turns the SHAPE
 * records into edges carrying style indices and a group number. buildParts then chains those edges
 * into one filled path per fill style and one stroked path per line style. Limits caps styles,
 * edges per shape and in total, bitmap sides and pixels; the totals live in the dictionary and
 * grow with every accepted definition.
 */
#include "movie/moviecharacters.h"

#include "movie/swfreader.h"

#include <QBuffer>
#include <QImageReader>

#include <zlib.h>

#include <algorithm>
#include <cmath>

namespace trophalia::movie {
namespace {

// --- styles -------------------------------------------------------------------------------

QGradientStops readGradient(SwfReader &r, bool alpha, int *spread)
{
    *spread = static_cast<int>(r.ub(2));
    r.ub(2); // interpolation mode: linear RGB is drawn as normal RGB
    // A 4-bit count allows at most 15 stops; reading stops early when the reader fails.
    const int count = static_cast<int>(r.ub(4));
    QGradientStops stops;
    for (int i = 0; i < count && r.ok(); ++i) {
        const double ratio = r.u8() / 255.0;
        stops.append({ratio, alpha ? r.rgba() : r.rgb()});
    }
    return stops;
}

void normaliseStops(QGradientStops &stops)
{
    // A stable sort keeps stops of equal ratio in file order. An empty list gets one transparent
    // stop, so code that takes first() always has one.
    std::stable_sort(stops.begin(), stops.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    if (stops.isEmpty())
        stops.append({0.0, QColor(0, 0, 0, 0)});
}

bool readFill(SwfReader &r, int version, FillStyle &fill)
{
    const int type = r.u8();
    const bool alpha = version >= 3;
    // 0x00 is solid, 0x10 linear, 0x12 and 0x13 radial (0x13 adds a focal point), and 0x40–0x43
    // bitmap. Any other type fails the whole style list.
    switch (type) {
    case 0x00:
        fill.type = FillStyle::Type::Solid;
        fill.color = alpha ? r.rgba() : r.rgb();
        break;
    case 0x10:
    case 0x12:
    case 0x13:
        fill.type = type == 0x10 ? FillStyle::Type::Linear : FillStyle::Type::Radial;
        fill.matrix = r.matrix();
        fill.stops = readGradient(r, alpha, &fill.spread);
        normaliseStops(fill.stops);
        if (type == 0x13)
            fill.focal = std::clamp(r.fixed8(), -1.0, 1.0);
        break;
    case 0x40:
    case 0x41:
    case 0x42:
    case 0x43:
        fill.type = FillStyle::Type::Bitmap;
        fill.bitmapId = r.u16();
        fill.matrix = r.matrix();
        // Among the bitmap codes, 0x40 and 0x42 repeat and 0x40 and 0x41 smooth; 0x43 does
        // neither.
        fill.repeat = type == 0x40 || type == 0x42;
        fill.smooth = type == 0x40 || type == 0x41;
        break;
    default:
        return false;
    }
    return r.ok();
}

Qt::PenCapStyle capStyle(std::uint32_t v)
{
    // Values 0 and 3 both give round caps, and the same holds for joins below.
    return v == 1 ? Qt::FlatCap : v == 2 ? Qt::SquareCap : Qt::RoundCap;
}

Qt::PenJoinStyle joinStyle(std::uint32_t v)
{
    return v == 1 ? Qt::BevelJoin : v == 2 ? Qt::MiterJoin : Qt::RoundJoin;
}

// LINESTYLE2's flags; returns whether a fill style follows instead of a colour.
bool readLineFlags(SwfReader &r, LineStyle &line)
{
    line.cap = capStyle(r.ub(2));
    const std::uint32_t join = r.ub(2);
    line.join = joinStyle(join);
    const bool hasFill = r.ub(1);
    r.ub(3 + 5 + 1); // scaling, hinting, reserved, no-close
    r.ub(2);         // end cap: drawn with the start cap
    // The miter limit is present only for miter joins, and is never below 1.
    if (join == 2)
        line.miter = std::max(1.0, r.fixed8());
    return hasFill;
}

bool readStyles(SwfReader &r, int version, std::vector<FillStyle> &fills, std::vector<LineStyle> &lines)
{
    const int fillCount = r.count(version >= 2);
    // The cap counts the styles already in the arrays, so styles added by later style records
    // share one kMaxStyles.
    if (fillCount + fills.size() > static_cast<std::size_t>(Limits::kMaxStyles))
        return false;
    for (int i = 0; i < fillCount; ++i) {
        FillStyle fill;
        if (!readFill(r, version, fill))
            return false;
        fills.push_back(std::move(fill));
    }
    const int lineCount = r.count(version >= 2);
    if (lineCount + lines.size() > static_cast<std::size_t>(Limits::kMaxStyles))
        return false;
    // Unlike fills, the line loop also ends when the reader fails, and the final r.ok() then
    // refuses the list.
    for (int i = 0; i < lineCount && r.ok(); ++i) {
        LineStyle line;
        line.width = r.u16();
        if (version >= 4) {
            line.hasFill = readLineFlags(r, line);
            if (line.hasFill) {
                if (!readFill(r, version, line.fill))
                    return false;
                // A line drawn with a fill still gets a plain colour: the solid colour, or else
                // the first gradient stop. A bitmap fill has no stops, so it gives black.
                line.color = line.fill.type == FillStyle::Type::Solid ? line.fill.color
                             : line.fill.stops.isEmpty()             ? QColor(Qt::black)
                                                                     : line.fill.stops.first().second;
            } else {
                line.color = r.rgba();
            }
        } else {
            // Versions 1 and 2 store lines as RGB, and version 3 as RGBA.
            line.color = version >= 3 ? r.rgba() : r.rgb();
        }
        lines.push_back(line);
    }
    return r.ok();
}

// --- outlines -----------------------------------------------------------------------------

// Reads SHAPE records into edges. Style indices become indices into `fills`/`lines`; new
// styles records append to them (when `styleVersion` is not 0). Glyphs have no style arrays:
// every filled edge belongs to fill 0.
class OutlineReader
{
public:
    // Null `fills` and `lines` mean a glyph, where any non-zero fill index maps to fill 0 and
    // lines are ignored.
    OutlineReader(SwfReader &r, int styleVersion, std::vector<FillStyle> *fills, std::vector<LineStyle> *lines)
        : r_(r), version_(styleVersion), fills_(fills), lines_(lines)
    {
    }

    // Returns true on a clean end record. It returns false when a new style list fails or
    // `maxEdges` would be exceeded, keeping the edges read so far in `edges`. When the data runs
    // out, it returns whether any edge was read.
    bool read(std::vector<Edge> &edges, int maxEdges)
    {
        // The widths of the style indices that follow; a new style list replaces them.
        int fillBits = static_cast<int>(r_.ub(4));
        int lineBits = static_cast<int>(r_.ub(4));
        double x = 0;
        double y = 0;
        int fill0 = -1;
        int fill1 = -1;
        int line = -1;
        int fillBase = 0;
        int lineBase = 0;
        int fillCount = fills_ ? static_cast<int>(fills_->size()) : 0;
        int lineCount = lines_ ? static_cast<int>(lines_->size()) : 0;
        int group = 0;
        // Indices are 1-based within the current group's styles. With fillBase 3 and fillCount 5,
        // index 2 gives 4, index 3 gives -1, and 0 means no fill.
        auto resolveFill = [&](std::uint32_t index) {
            if (index == 0)
                return -1;
            if (!fills_)
                return 0; // glyph
            return static_cast<int>(index) <= fillCount - fillBase ? fillBase + static_cast<int>(index) - 1 : -1;
        };
        auto resolveLine = [&](std::uint32_t index) {
            if (index == 0 || !lines_)
                return -1;
            return static_cast<int>(index) <= lineCount - lineBase ? lineBase + static_cast<int>(index) - 1 : -1;
        };
        while (r_.ok()) {
            // A first bit of 0 starts a style-change record; all five flags at 0 end the outline.
            if (r_.ub(1) == 0) {
                const std::uint32_t flags = r_.ub(5);
                if (flags == 0 || !r_.ok())
                    return r_.ok();
                if (flags & 0x01) {
                    // A move is absolute, with `n` bits per coordinate.
                    const int n = static_cast<int>(r_.ub(5));
                    x = r_.sb(n);
                    y = r_.sb(n);
                }
                // The raw indices are held until the optional new style list has been read, so
                // they resolve against that new group.
                std::uint32_t raw0 = 0, raw1 = 0, rawLine = 0;
                if (flags & 0x02)
                    raw0 = r_.ub(fillBits);
                if (flags & 0x04)
                    raw1 = r_.ub(fillBits);
                if (flags & 0x08)
                    rawLine = r_.ub(lineBits);
                // Morphs and glyphs pass version 0 or no arrays, so this flag adds no styles for
                // them.
                if ((flags & 0x10) && version_ >= 2 && fills_ && lines_) {
                    fillBase = static_cast<int>(fills_->size());
                    lineBase = static_cast<int>(lines_->size());
                    if (!readStyles(r_, version_, *fills_, *lines_))
                        return false;
                    fillCount = static_cast<int>(fills_->size());
                    lineCount = static_cast<int>(lines_->size());
                    fillBits = static_cast<int>(r_.ub(4));
                    lineBits = static_cast<int>(r_.ub(4));
                    // A new group keeps buildParts from chaining edges across style lists, because
                    // indices before and after refer to different arrays.
                    ++group;
                    fill0 = fill1 = line = -1;
                }
                if (flags & 0x02)
                    fill0 = resolveFill(raw0);
                if (flags & 0x04)
                    fill1 = resolveFill(raw1);
                if (flags & 0x08)
                    line = resolveLine(rawLine);
                continue;
            }
            Edge e;
            e.from = QPointF(x, y);
            e.fill0 = fill0;
            e.fill1 = fill1;
            e.line = line;
            e.group = group;
            const bool straight = r_.ub(1);
            // The 4-bit value gives coordinate widths from 2 to 17 bits.
            const int n = static_cast<int>(r_.ub(4)) + 2;
            if (straight) {
                double dx = 0;
                double dy = 0;
                // A general line carries both deltas; otherwise the next bit picks a vertical (dy)
                // or horizontal (dx) line.
                if (r_.ub(1)) {
                    dx = r_.sb(n);
                    dy = r_.sb(n);
                } else if (r_.ub(1)) {
                    dy = r_.sb(n);
                } else {
                    dx = r_.sb(n);
                }
                x += dx;
                y += dy;
                e.to = QPointF(x, y);
                // A straight edge gets its midpoint as control point. A morph that blends it with
                // a curved edge then bends it smoothly from straight.
                e.control = (e.from + e.to) / 2;
            } else {
                // A curve stores the control point relative to the current point, and then the
                // anchor relative to the control point.
                const double cx = x + r_.sb(n);
                const double cy = y + r_.sb(n);
                x = cx + r_.sb(n);
                y = cy + r_.sb(n);
                e.curve = true;
                e.control = QPointF(cx, cy);
                e.to = QPointF(x, y);
            }
            // An edge cut short by the end of data is dropped, not stored half read.
            if (!r_.ok())
                break;
            if (static_cast<int>(edges.size()) >= maxEdges)
                return false;
            edges.push_back(e);
        }
        // A shape cut short keeps the edges read so far.
        return !edges.empty();
    }

private:
    SwfReader &r_;
    int version_;
    std::vector<FillStyle> *fills_;
    std::vector<LineStyle> *lines_;
};

QPainterPath glyphPath(const std::vector<Edge> &edges)
{
    QPainterPath path;
    // Glyphs fill by odd-even; edges without a fill on either side are skipped.
    path.setFillRule(Qt::OddEvenFill);
    bool open = false;
    for (const Edge &e : edges) {
        if (e.fill0 < 0 && e.fill1 < 0)
            continue;
        // A new subpath starts only when the edge does not continue from where the last one ended.
        if (!open || path.currentPosition() != e.from) {
            path.moveTo(e.from);
            open = true;
        }
        if (e.curve)
            path.quadTo(e.control, e.to);
        else
            path.lineTo(e.to);
    }
    return path;
}

// --- bitmaps ------------------------------------------------------------------------------

// Inflates at most `limit` bytes.
QByteArray inflateBounded(QByteArrayView data, qsizetype limit)
{
    QByteArray out;
    z_stream s{};
    if (inflateInit(&s) != Z_OK)
        return out;
    // The buffer starts at 1 MiB (or `limit`, if smaller) and doubles up to `limit`. With a limit
    // of 3 MiB it grows 1, 2, then 3 MiB, so a small stream never allocates the whole limit.
    out.resize(std::min<qsizetype>(limit, 1 << 20));
    s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    // zlib's counts are `uInt`, so at most 0x7FFFFFFF input bytes are offered.
    s.avail_in = static_cast<uInt>(std::min<qsizetype>(data.size(), 0x7FFFFFFF));
    qsizetype produced = 0;
    while (produced < limit) {
        if (produced == out.size())
            out.resize(std::min<qsizetype>(limit, out.size() * 2));
        s.next_out = reinterpret_cast<Bytef *>(out.data() + produced);
        s.avail_out = static_cast<uInt>(out.size() - produced);
        const int status = ::inflate(&s, Z_NO_FLUSH);
        produced = out.size() - static_cast<qsizetype>(s.avail_out);
        // Z_STREAM_END and every error end the loop alike, and the caller gets what was produced
        // so far. The loop also ends once `limit` bytes exist, even if more data would follow.
        if (status != Z_OK)
            break;
    }
    inflateEnd(&s);
    // Trims the unused tail of the last doubling; a failed inflateInit gives an empty array.
    out.resize(produced);
    return out;
}

QByteArray cleanJpeg(QByteArrayView data)
{
    QByteArray bytes = data.toByteArray();
    // Some writers put an end marker and a start marker before the image, or between tables and
    // image; the decoder wants one stream.
    const qsizetype at = bytes.indexOf(QByteArrayView("\xFF\xD9\xFF\xD8", 4));
    // Only the first such pair is removed.
    if (at >= 0)
        bytes.remove(at, 4);
    return bytes;
}

std::optional<QImage> decodeImage(const QByteArray &bytes)
{
    // Movies hold JPEG, and from version 8 on PNG and GIF: no other decoder gets to see the bytes.
    QByteArray format;
    // The format comes from the leading bytes and content detection is switched off below, so the
    // reader is bound to that one decoder.
    if (bytes.startsWith("\xFF\xD8"))
        format = "jpeg";
    else if (bytes.startsWith("\x89PNG"))
        format = "png";
    else if (bytes.startsWith("GIF8"))
        format = "gif";
    else
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    // The size comes from the header, so an oversized image is refused before any pixels are
    // decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > Limits::kMaxBitmapSide || size.height() > Limits::kMaxBitmapSide)
        return std::nullopt;
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    return image;
}

} // namespace

// --- parts --------------------------------------------------------------------------------

std::vector<ShapePart> buildParts(const std::vector<Edge> &edges)
{
    // Works one group at a time; the edges of a group sit next to each other, as OutlineReader
    // gives them increasing group numbers.
    std::vector<ShapePart> parts;
    // Endpoints are matched after rounding to 1/16 unit: (10.02, 5) and (10.0, 5) both give (160,
    // 80).
    auto key = [](QPointF p) { return std::pair<qint64, qint64>(std::llround(p.x() * 16), std::llround(p.y() * 16)); };
    std::size_t begin = 0;
    while (begin < edges.size()) {
        const int group = edges[begin].group;
        std::size_t end = begin;
        while (end < edges.size() && edges[end].group == group)
            ++end;

        std::map<int, std::vector<Edge>> fills;
        std::map<int, QPainterPath> lines;
        for (std::size_t i = begin; i < end; ++i) {
            const Edge &e = edges[i];
            // An edge with the same fill on both sides is no boundary. It goes forward to fill1
            // and reversed to fill0, so the edges of each fill can chain end to start.
            if (e.fill0 != e.fill1) {
                if (e.fill1 >= 0)
                    fills[e.fill1].push_back(e);
                if (e.fill0 >= 0) {
                    Edge reversed = e;
                    std::swap(reversed.from, reversed.to);
                    fills[e.fill0].push_back(reversed);
                }
            }
            if (e.line >= 0) {
                QPainterPath &path = lines[e.line];
                // A line path continues its subpath when the edge starts where the previous one
                // ended, and otherwise moves.
                if (path.elementCount() == 0 || path.currentPosition() != e.from)
                    path.moveTo(e.from);
                if (e.curve)
                    path.quadTo(e.control, e.to);
                else
                    path.lineTo(e.to);
            }
        }
        // For each unused edge, it follows unused edges whose start matches the current end, until
        // it is back at the start or stuck. Either way the subpath is closed.
        for (auto &[style, list] : fills) {
            std::multimap<std::pair<qint64, qint64>, std::size_t> starts;
            for (std::size_t i = 0; i < list.size(); ++i)
                starts.emplace(key(list[i].from), i);
            std::vector<bool> used(list.size(), false);
            QPainterPath path;
            for (std::size_t first = 0; first < list.size(); ++first) {
                if (used[first])
                    continue;
                const auto startKey = key(list[first].from);
                path.moveTo(list[first].from);
                std::size_t cur = first;
                while (true) {
                    used[cur] = true;
                    const Edge &e = list[cur];
                    if (e.curve)
                        path.quadTo(e.control, e.to);
                    else
                        path.lineTo(e.to);
                    const auto endKey = key(e.to);
                    if (endKey == startKey)
                        break;
                    auto [lo, hi] = starts.equal_range(endKey);
                    std::size_t next = list.size();
                    // Entries of edges already used are erased as they are met, so each lookup
                    // skips them only once.
                    while (lo != hi) {
                        if (!used[lo->second]) {
                            next = lo->second;
                            starts.erase(lo);
                            break;
                        }
                        lo = starts.erase(lo);
                    }
                    if (next == list.size())
                        break;
                    cur = next;
                }
                path.closeSubpath();
            }
            // Parts come out in order: a group's fills by ascending style index, then its lines,
            // then the next group.
            parts.push_back({path, style, false});
        }
        for (auto &[style, path] : lines)
            parts.push_back({path, style, true});
        begin = end;
    }
    return parts;
}

ShapeDef MorphDef::at(double ratio) const
{
    // The ratio is clamped to 0..1, and a point moves linearly: from (0,0) to (8,4) at 0.25 it
    // gives (2,1).
    ratio = std::clamp(ratio, 0.0, 1.0);
    auto mix = [ratio](double a, double b) { return a + (b - a) * ratio; };
    auto mixPoint = [&](QPointF a, QPointF b) { return QPointF(mix(a.x(), b.x()), mix(a.y(), b.y())); };
    auto mixColor = [&](const QColor &a, const QColor &b) {
        return QColor(static_cast<int>(std::lround(mix(a.red(), b.red()))),
                      static_cast<int>(std::lround(mix(a.green(), b.green()))),
                      static_cast<int>(std::lround(mix(a.blue(), b.blue()))),
                      static_cast<int>(std::lround(mix(a.alpha(), b.alpha()))));
    };
    auto mixMatrix = [&](const QTransform &a, const QTransform &b) {
        return QTransform(mix(a.m11(), b.m11()), mix(a.m12(), b.m12()), mix(a.m21(), b.m21()), mix(a.m22(), b.m22()),
                          mix(a.dx(), b.dx()), mix(a.dy(), b.dy()));
    };
    auto mixFill = [&](const FillStyle &a, const FillStyle &b) {
        FillStyle f = a;
        f.color = mixColor(a.color, b.color);
        f.matrix = mixMatrix(a.matrix, b.matrix);
        // Only stops present in both fills are mixed. Extra stops of the start fill stay as they
        // are, and extra stops of the end fill are dropped. Sorting again restores order after
        // ratios cross.
        for (qsizetype i = 0; i < f.stops.size() && i < b.stops.size(); ++i)
            f.stops[i] = {mix(a.stops[i].first, b.stops[i].first), mixColor(a.stops[i].second, b.stops[i].second)};
        normaliseStops(f.stops);
        return f;
    };
    ShapeDef shape;
    shape.bounds = bounds;
    // Styles and edges pair up by index; anything beyond the shorter list is dropped.
    for (std::size_t i = 0; i < startFills.size() && i < endFills.size(); ++i)
        shape.fills.push_back(mixFill(startFills[i], endFills[i]));
    for (std::size_t i = 0; i < startLines.size() && i < endLines.size(); ++i) {
        LineStyle l = startLines[i];
        l.width = mix(startLines[i].width, endLines[i].width);
        l.color = mixColor(startLines[i].color, endLines[i].color);
        if (l.hasFill)
            l.fill = mixFill(startLines[i].fill, endLines[i].fill);
        shape.lines.push_back(l);
    }
    std::vector<Edge> edges;
    edges.reserve(startEdges.size());
    for (std::size_t i = 0; i < startEdges.size() && i < endEdges.size(); ++i) {
        Edge e = startEdges[i];
        const Edge &b = endEdges[i];
        e.from = mixPoint(e.from, b.from);
        e.control = mixPoint(e.control, b.control);
        e.to = mixPoint(e.to, b.to);
        // An edge curved on either side is drawn curved through the mixed control point; a
        // straight side supplies its midpoint.
        e.curve = e.curve || b.curve;
        edges.push_back(e);
    }
    shape.parts = buildParts(edges);
    return shape;
}

// --- timelines ----------------------------------------------------------------------------

TimelineDef TimelineDef::fromTags(const std::vector<Tag> &tags, const QByteArray &body)
{
    TimelineDef def;
    std::vector<Tag> current;
    for (const Tag &tag : tags) {
        switch (tag.code) {
        case kTagShowFrame:
            // A frame holds the kept tags since the previous ShowFrame.
            def.frames.push_back(std::move(current));
            current.clear();
            break;
        case kTagFrameLabel: {
            SwfReader r(QByteArrayView(body).sliced(tag.offset, tag.length));
            // A label is lowercased and maps to the frame being built, so a label before the first
            // ShowFrame names frame 0.
            def.labels.emplace(r.string().toLower(), static_cast<int>(def.frames.size()));
            break;
        }
        case kTagPlaceObject:
        case kTagPlaceObject2:
        case kTagPlaceObject3:
        case kTagRemoveObject:
        case kTagRemoveObject2:
        case kTagDoAction:
            current.push_back(tag);
            break;
        default:
            // Every other tag is dropped from the frames; only whether any of them is a sound tag
            // is kept.
            def.hasSound = def.hasSound || isSoundTag(tag.code);
            break;
        }
    }
    // A timeline with no ShowFrame at all keeps its tags as one frame. Otherwise tags after the
    // last ShowFrame are dropped.
    if (def.frames.empty() && !current.empty())
        def.frames.push_back(std::move(current));
    return def;
}

// --- dictionary ---------------------------------------------------------------------------

template <typename Map>
static const typename Map::mapped_type *findIn(const Map &map, std::uint16_t id)
{
    const auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

const ShapeDef *Dictionary::shape(std::uint16_t id) const { return findIn(shapes_, id); }
const MorphDef *Dictionary::morph(std::uint16_t id) const { return findIn(morphs_, id); }
const BitmapDef *Dictionary::bitmap(std::uint16_t id) const { return findIn(bitmaps_, id); }
const FontDef *Dictionary::font(std::uint16_t id) const { return findIn(fonts_, id); }
const TextDef *Dictionary::text(std::uint16_t id) const { return findIn(texts_, id); }
const SpriteDef *Dictionary::sprite(std::uint16_t id) const { return findIn(sprites_, id); }
const VideoDef *Dictionary::video(std::uint16_t id) const { return findIn(videos_, id); }

// A refused count is not charged. With 10 edges left, a definition of 20 is refused and the 10
// stay available.
bool Dictionary::budgetEdges(qsizetype count)
{
    if (totalEdges_ + count > Limits::kMaxTotalEdges)
        return false;
    totalEdges_ += count;
    return true;
}

bool Dictionary::budgetPixels(qint64 count)
{
    // One bitmap may not exceed kMaxBitmapPixels, and all bitmaps together not kMaxTotalPixels.
    if (count > Limits::kMaxBitmapPixels || totalPixels_ + count > Limits::kMaxTotalPixels)
        return false;
    totalPixels_ += count;
    return true;
}

void Dictionary::build(const MovieData &movie)
{
    // One pass over the top-level tags. Video frames are collected from both the top level and the
    // sprites, and attached after the loop, so a frame before its stream's definition still
    // counts.
    const QByteArray &body = movie.body();
    // Video frames by stream and frame number, from the main timeline and the sprites'; the
    // first of each number counts.
    std::map<std::uint16_t, std::map<int, video::FrameBytes>> videoFrames;
    auto noteVideoFrame = [&](const Tag &tag) {
        if (tag.length < 4)
            return;
        // Each frame starts with a 16-bit stream id and frame number. The bytes after them are
        // kept only as an offset and length into the body.
        SwfReader r(QByteArrayView(body).sliced(tag.offset, 4));
        const std::uint16_t stream = r.u16();
        const int number = r.u16();
        videoFrames[stream].emplace(number, video::FrameBytes{tag.offset + 4, tag.length - 4});
    };
    for (const Tag &tag : movie.tags()) {
        const QByteArrayView data = movie.tagBody(tag);
        switch (tag.code) {
        case kTagDefineShape:
        case kTagDefineShape2:
        case kTagDefineShape3:
        case kTagDefineShape4:
            readShape(tag.code, data);
            break;
        case kTagDefineMorphShape:
        case kTagDefineMorphShape2:
            readMorph(tag.code, data);
            break;
        case kTagJpegTables:
            // Only the first JPEGTables tag is kept, and DefineBits images all share it.
            if (jpegTables_.isEmpty())
                jpegTables_ = data.toByteArray();
            break;
        case kTagDefineBits:
        case kTagDefineBitsJpeg2:
        case kTagDefineBitsJpeg3:
        case kTagDefineBitsJpeg4:
        case kTagDefineBitsLossless:
        case kTagDefineBitsLossless2:
            readBitmap(tag.code, data);
            break;
        case kTagDefineFont:
        case kTagDefineFont2:
        case kTagDefineFont3:
            readFont(tag.code, data);
            break;
        case kTagDefineText:
        case kTagDefineText2:
            readText(tag.code, data);
            break;
        case kTagDefineSprite: {
            // A sprite needs its 16-bit id and two more bytes; its tags follow those 4 bytes.
            if (tag.length < 4)
                break;
            SwfReader r(data);
            const std::uint16_t id = r.u16();
            if (sprites_.count(id))
                break;
            // The base offset is tag.offset + 4, so inner tags carry offsets into the whole body.
            // fromTags and noteVideoFrame slice `body` with them.
            const auto tags = MovieData::readTags(data.sliced(4), tag.offset + 4);
            sprites_.emplace(id, SpriteDef{TimelineDef::fromTags(tags, body)});
            for (const Tag &inner : tags) {
                if (inner.code == kTagVideoFrame)
                    noteVideoFrame(inner);
            }
            break;
        }
        case kTagDefineVideoStream: {
            SwfReader r(data);
            const std::uint16_t id = r.u16();
            r.u16(); // frame count: only the frames found count
            VideoDef video;
            const int width = r.u16();
            const int height = r.u16();
            video.size = QSize(width, height);
            // Only the low bit of the flags byte is used.
            video.smoothing = r.u8() & 0x01;
            video.codec = r.u8();
            // A stream cut short is not stored, and frames found for its id are then dropped.
            if (r.ok())
                videos_.emplace(id, std::move(video));
            break;
        }
        case kTagVideoFrame:
            noteVideoFrame(tag);
            break;
        default:
            break;
        }
    }
    for (auto &[id, video] : videos_) {
        if (auto it = videoFrames.find(id); it != videoFrames.end())
            video.frames = std::move(it->second);
    }
}

bool Dictionary::readShape(int code, QByteArrayView body)
{
    // The tag code gives the style version 1–4, which decides alpha colours, extended line styles
    // and whether new style lists are allowed.
    const int version = code == kTagDefineShape ? 1 : code == kTagDefineShape2 ? 2 : code == kTagDefineShape3 ? 3 : 4;
    SwfReader r(body);
    const std::uint16_t id = r.u16();
    if (shapes_.count(id))
        return false;
    ShapeDef shape;
    shape.bounds = r.rect();
    if (version == 4) {
        r.rect(); // edge bounds
        const std::uint8_t flags = r.u8();
        // In version 4, flag 0x04 selects winding fill; otherwise the shape's default rule stays.
        if (flags & 0x04)
            shape.rule = Qt::WindingFill;
    }
    if (!r.ok() || !readStyles(r, version, shape.fills, shape.lines))
        return false;
    std::vector<Edge> edges;
    // The cap is the per-shape limit or what the total still leaves, whichever is smaller.
    const auto budget = static_cast<int>(
        std::min<qint64>(Limits::kMaxEdgesPerShape, Limits::kMaxTotalEdges - totalEdges_));
    OutlineReader outline(r, version, &shape.fills, &shape.lines);
    // The result is not checked: an outline cut short or over the cap still gives the edges read.
    outline.read(edges, budget);
    if (!budgetEdges(static_cast<qsizetype>(edges.size())))
        return false;
    shape.parts = buildParts(edges);
    for (ShapePart &part : shape.parts) {
        part.path.setFillRule(shape.rule);
        // The area is the union of control-point rectangles, so it also covers how far curves'
        // control points reach.
        shape.area |= part.path.controlPointRect();
    }
    shapes_.emplace(id, std::move(shape));
    return true;
}

bool Dictionary::readMorph(int code, QByteArrayView body)
{
    SwfReader r(body);
    const std::uint16_t id = r.u16();
    if (morphs_.count(id))
        return false;
    MorphDef morph;
    // The bounds are the union of the start and end bounds; DefineMorphShape2 adds two more
    // rectangles and a flags byte, which are skipped.
    morph.bounds = r.rect().united(r.rect());
    if (code == kTagDefineMorphShape2) {
        r.rect();
        r.rect();
        r.u8();
    }
    const std::uint32_t offset = r.u32();
    // The offset counts from the byte after it. If it ends at byte 30 and holds 200, the end edges
    // start at byte 230.
    const qsizetype endEdgesAt = r.bytePos() + offset;
    // Each field comes as a start and end pair. A solid fill only sets the colours and keeps the
    // default type. Focal gradients (0x13) and unknown types fail the morph.
    auto readMorphFill = [&](FillStyle &a, FillStyle &b) {
        const int type = r.u8();
        if (type == 0x00) {
            a.color = r.rgba();
            b.color = r.rgba();
        } else if (type == 0x10 || type == 0x12) {
            a.type = b.type = type == 0x10 ? FillStyle::Type::Linear : FillStyle::Type::Radial;
            a.matrix = r.matrix();
            b.matrix = r.matrix();
            const int count = r.u8() & 0x0F;
            for (int i = 0; i < count && r.ok(); ++i) {
                const double ra = r.u8() / 255.0;
                const QColor ca = r.rgba();
                const double rb = r.u8() / 255.0;
                const QColor cb = r.rgba();
                a.stops.append({ra, ca});
                b.stops.append({rb, cb});
            }
            normaliseStops(a.stops);
            normaliseStops(b.stops);
        } else if (type >= 0x40 && type <= 0x43) {
            a.type = b.type = FillStyle::Type::Bitmap;
            a.bitmapId = b.bitmapId = r.u16();
            a.matrix = r.matrix();
            b.matrix = r.matrix();
            a.repeat = b.repeat = type == 0x40 || type == 0x42;
            a.smooth = b.smooth = type == 0x40 || type == 0x41;
        } else {
            return false;
        }
        return r.ok();
    };
    const int fillCount = r.count(true);
    // A morph's style lists start empty, so the count is compared with the limit alone.
    if (fillCount > Limits::kMaxStyles)
        return false;
    for (int i = 0; i < fillCount; ++i) {
        FillStyle a;
        FillStyle b;
        if (!readMorphFill(a, b))
            return false;
        morph.startFills.push_back(a);
        morph.endFills.push_back(b);
    }
    const int lineCount = r.count(true);
    if (lineCount > Limits::kMaxStyles)
        return false;
    for (int i = 0; i < lineCount && r.ok(); ++i) {
        LineStyle a;
        LineStyle b;
        a.width = r.u16();
        b.width = r.u16();
        if (code == kTagDefineMorphShape2) {
            // The flags are read once into the start style and copied to the end style.
            a.hasFill = b.hasFill = readLineFlags(r, a);
            b.cap = a.cap;
            b.join = a.join;
            b.miter = a.miter;
            if (a.hasFill) {
                if (!readMorphFill(a.fill, b.fill))
                    return false;
                a.color = a.fill.color;
                b.color = b.fill.color;
                // A solid-filled line keeps only its colour and is drawn as a plain line; gradient
                // and bitmap fills keep hasFill.
                a.hasFill = b.hasFill = a.fill.type != FillStyle::Type::Solid;
                morph.startLines.push_back(a);
                morph.endLines.push_back(b);
                continue;
            }
        }
        a.color = r.rgba();
        b.color = r.rgba();
        morph.startLines.push_back(a);
        morph.endLines.push_back(b);
    }
    if (!r.ok())
        return false;
    const auto budget = static_cast<int>(
        std::min<qint64>(Limits::kMaxEdgesPerShape, Limits::kMaxTotalEdges - totalEdges_));
    std::vector<FillStyle> noFills;
    std::vector<LineStyle> noLines;
    // Start edges index the morph's styles; new styles records are not allowed in morphs.
    std::vector<FillStyle> fills = morph.startFills;
    std::vector<LineStyle> lines = morph.startLines;
    OutlineReader(r, 0, &fills, &lines).read(morph.startEdges, budget);
    if (endEdgesAt < 0 || endEdgesAt > body.size())
        return false;
    SwfReader end(body.sliced(endEdgesAt));
    // End edges are read with empty style arrays, so all their indices become -1. at() takes
    // styles and indices from the start edges.
    OutlineReader(end, 0, &noFills, &noLines).read(morph.endEdges, budget);
    // Both outlines had the same cap, so together they may hold up to twice it; the total limit
    // then decides.
    if (!budgetEdges(static_cast<qsizetype>(morph.startEdges.size() + morph.endEdges.size())))
        return false;
    morphs_.emplace(id, std::move(morph));
    return true;
}

bool Dictionary::readBitmap(int code, QByteArrayView body)
{
    SwfReader r(body);
    const std::uint16_t id = r.u16();
    if (!r.ok() || bitmaps_.count(id))
        return false;
    QImage image;
    if (code == kTagDefineBitsLossless || code == kTagDefineBitsLossless2) {
        const bool alpha = code == kTagDefineBitsLossless2;
        const int format = r.u8();
        const int width = r.u16();
        const int height = r.u16();
        if (!r.ok() || width == 0 || height == 0 || width > Limits::kMaxBitmapSide || height > Limits::kMaxBitmapSide)
            return false;
        // Format 3 carries a colour table of 1 to 256 entries; format 4 exists only without alpha.
        const int tableSize = format == 3 ? r.u8() + 1 : 0;
        if (!r.ok() || (format != 3 && format != 4 && format != 5) || (format == 4 && alpha))
            return false;
        const int entry = alpha ? 4 : 3;
        // Rows are padded to 4 bytes. With width 5, format 3 gives 8 and format 4 gives 12; format
        // 5 rows are always whole words.
        const qsizetype stride = format == 3 ? (width + 3) & ~3 : format == 4 ? (width * 2 + 3) & ~3 : width * 4;
        // For example, format 3 with alpha, 16 entries and 5×2 pixels: 16*4 + 8*2 = 80 bytes. Less
        // data after inflating refuses the bitmap.
        const qsizetype expected = static_cast<qsizetype>(tableSize) * entry + stride * height;
        if (!budgetPixels(static_cast<qint64>(width) * height))
            return false;
        const QByteArray raw = inflateBounded(r.rest(), expected);
        if (raw.size() < expected)
            return false;
        image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return false;
        const auto *bytes = reinterpret_cast<const std::uint8_t *>(raw.constData());
        std::vector<QRgb> table(static_cast<std::size_t>(tableSize));
        for (int i = 0; i < tableSize; ++i) {
            const std::uint8_t *c = bytes + i * entry;
            const int a = alpha ? c[3] : 255;
            // Channels are clamped to alpha, so each entry is a valid premultiplied pixel.
            table[static_cast<std::size_t>(i)] = qRgba(std::min<int>(c[0], a), std::min<int>(c[1], a),
                                                        std::min<int>(c[2], a), a);
        }
        const std::uint8_t *pixels = bytes + static_cast<qsizetype>(tableSize) * entry;
        for (int y = 0; y < height; ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            const std::uint8_t *row = pixels + stride * y;
            for (int x = 0; x < width; ++x) {
                if (format == 3) {
                    const int index = row[x];
                    // Indices beyond the table give a transparent pixel.
                    line[x] = index < tableSize ? table[static_cast<std::size_t>(index)] : 0;
                } else if (format == 4) {
                    const int v = (row[2 * x] << 8) | row[2 * x + 1];
                    // Big-endian 16 bits with 5 bits per channel, scaled to 0..255: 31 gives 255
                    // and 16 gives 131.
                    line[x] = qRgb(((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31, (v & 31) * 255 / 31);
                } else {
                    const std::uint8_t *p = row + 4 * x;
                    // Format 5 stores alpha first; without alpha that byte is ignored and the
                    // pixel is opaque.
                    const int a = alpha ? p[0] : 255;
                    line[x] = qRgba(std::min<int>(p[1], a), std::min<int>(p[2], a), std::min<int>(p[3], a), a);
                }
            }
        }
    } else {
        QByteArray jpeg;
        QByteArrayView alphaData;
        if (code == kTagDefineBits) {
            QByteArray tables = jpegTables_;
            // The tables' end marker and the image's start marker are dropped, so tables and image
            // join into one JPEG stream.
            if (tables.endsWith("\xFF\xD9"))
                tables.chop(2);
            QByteArray data = r.rest().toByteArray();
            if (data.startsWith("\xFF\xD8") && !tables.isEmpty())
                data.remove(0, 2);
            jpeg = cleanJpeg(tables + data);
        } else if (code == kTagDefineBitsJpeg2) {
            jpeg = cleanJpeg(r.rest());
        } else {
            // The JPEG data's length comes first, and the compressed alpha is everything after the
            // image; DefineBitsJpeg4 has two more bytes, which are skipped.
            const std::uint32_t alphaOffset = r.u32();
            if (code == kTagDefineBitsJpeg4)
                r.u16();
            jpeg = cleanJpeg(r.bytes(alphaOffset));
            alphaData = r.rest();
        }
        // An alpha offset past the end of the tag fails the reader here and refuses the bitmap.
        if (!r.ok())
            return false;
        const auto decoded = decodeImage(jpeg);
        if (!decoded || !budgetPixels(static_cast<qint64>(decoded->width()) * decoded->height()))
            return false;
        image = decoded->convertToFormat(QImage::Format_ARGB32);
        // The separate alpha is used only when the decoded image has none of its own, and only
        // with exactly one byte per pixel; otherwise the image keeps the decoder's alpha.
        if (!alphaData.isEmpty() && !decoded->hasAlphaChannel()) {
            const qsizetype count = static_cast<qsizetype>(image.width()) * image.height();
            const QByteArray alpha = inflateBounded(alphaData, count);
            if (alpha.size() == count) {
                for (int y = 0; y < image.height(); ++y) {
                    auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
                    const auto *a = reinterpret_cast<const std::uint8_t *>(alpha.constData()) +
                                    static_cast<qsizetype>(y) * image.width();
                    for (int x = 0; x < image.width(); ++x)
                        line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), a[x]);
                }
            }
        }
        // The straight-alpha pixels set above become premultiplied here, as the lossless path
        // writes them.
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    bitmaps_.emplace(id, BitmapDef{image});
    return true;
}

bool Dictionary::readFont(int code, QByteArrayView body)
{
    SwfReader r(body);
    const std::uint16_t id = r.u16();
    if (!r.ok() || fonts_.count(id))
        return false;
    FontDef font;
    std::vector<qsizetype> offsets;
    qsizetype tableStart = 0;
    qsizetype glyphsEnd = body.size();
    if (code == kTagDefineFont) {
        tableStart = r.bytePos();
        const int first = r.u16();
        // The first offset also gives the table's size at 2 bytes per entry: a first offset of 8
        // means 4 glyphs.
        const int count = first / 2;
        offsets.push_back(first);
        for (int i = 1; i < count && r.ok(); ++i)
            offsets.push_back(r.u16());
    } else {
        const std::uint8_t flags = r.u8();
        r.u8(); // language
        // The name's length byte is followed by the name, which is skipped.
        r.skip(r.u8());
        const int count = r.u16();
        const bool wide = flags & 0x08;
        tableStart = r.bytePos();
        for (int i = 0; i < count && r.ok(); ++i)
            offsets.push_back(wide ? r.u32() : r.u16());
        // The code table offset marks where glyph data ends; without it glyphs run to the end of
        // the tag.
        if (count > 0 && r.remaining() >= (wide ? 4 : 2)) {
            const qsizetype codeTable = wide ? r.u32() : r.u16();
            glyphsEnd = std::min(glyphsEnd, tableStart + codeTable);
        }
        // DefineFont3 uses an em of 20480 and DefineFont2 1024; DefineFont keeps FontDef's
        // default.
        font.emSize = code == kTagDefineFont3 ? 20480 : 1024;
    }
    if (!r.ok())
        return false;
    qsizetype edgeCount = 0;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const qsizetype from = tableStart + offsets[i];
        // Each glyph runs to the next offset, and the last to glyphsEnd. A bad range gives an
        // empty path but keeps its slot, so glyph indices stay aligned.
        const qsizetype to = i + 1 < offsets.size() ? tableStart + offsets[i + 1] : glyphsEnd;
        std::vector<Edge> edges;
        if (from >= 0 && from < to && to <= body.size()) {
            SwfReader glyph(body.sliced(from, to - from));
            // Edges of earlier glyphs of this font are taken off the cap, since they are charged
            // only after the loop.
            const auto budget = static_cast<int>(std::min<qint64>(
                Limits::kMaxEdgesPerShape, Limits::kMaxTotalEdges - totalEdges_ - edgeCount));
            OutlineReader(glyph, 0, nullptr, nullptr).read(edges, budget);
        }
        edgeCount += static_cast<qsizetype>(edges.size());
        font.glyphs.push_back(glyphPath(edges));
    }
    // The whole font is charged at once and refused if the total would be exceeded.
    if (!budgetEdges(edgeCount))
        return false;
    fonts_.emplace(id, std::move(font));
    return true;
}

bool Dictionary::readText(int code, QByteArrayView body)
{
    SwfReader r(body);
    const std::uint16_t id = r.u16();
    if (!r.ok() || texts_.count(id))
        return false;
    TextDef text;
    text.bounds = r.rect();
    text.matrix = r.matrix();
    const int glyphBits = r.u8();
    const int advanceBits = r.u8();
    // ub() cannot read more than 32 bits, so wider fields refuse the text.
    if (glyphBits > 32 || advanceBits > 32)
        return false;
    // Font, colour and height carry over from record to record, and so do the pen position and
    // advance.
    TextRun style;
    double x = 0;
    double y = 0;
    qsizetype glyphTotal = 0;
    while (r.ok()) {
        const std::uint8_t flags = r.u8();
        if (flags == 0 || !r.ok())
            break;
        // Font id and height share flag 0x08 but sit at different places in the record, hence two
        // reads.
        if (flags & 0x08)
            style.fontId = r.u16();
        if (flags & 0x04)
            style.color = code == kTagDefineText2 ? r.rgba() : r.rgb();
        if (flags & 0x01)
            x = r.s16();
        if (flags & 0x02)
            y = r.s16();
        if (flags & 0x08)
            style.height = r.u16();
        const int count = r.u8();
        TextRun run = style;
        run.glyphs.clear();
        for (int i = 0; i < count && r.ok(); ++i) {
            TextGlyph g;
            g.index = static_cast<int>(r.ub(glyphBits));
            g.pos = QPointF(x, y);
            // The pen moves by each advance. From x 100 with advances 20 and 25, glyphs sit at 100
            // and 120 and x ends at 145.
            x += r.sb(advanceBits);
            run.glyphs.push_back(g);
        }
        // Each record's glyph entries are padded to a whole byte.
        r.align();
        // The count is added before the failure check, so a cut-short run is still charged.
        glyphTotal += count;
        if (!r.ok())
            break;
        text.runs.push_back(std::move(run));
    }
    // Each glyph is charged as one edge to the shared total.
    if (!budgetEdges(glyphTotal))
        return false;
    texts_.emplace(id, std::move(text));
    return true;
}

} // namespace trophalia::movie
