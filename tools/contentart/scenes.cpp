// Posters, history pictures, skins and the shaped windows' pictures of the sample content.
#include "art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace Qt::StringLiterals;

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;

// Sizes the font in pixels rather than points, so text keeps the same size in the image on any
// screen. Text is bold unless told otherwise.
QFont font(int pixels, bool bold = true, const QString &family = u"DejaVu Sans"_s)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Sets absolute letter spacing on the painter's current font and leaves it set afterwards. That is
// why callers pick a fresh font with font() before they draw ordinary text again.
void spacedText(QPainter &p, const QRectF &box, const QString &text, int flags, double spacing)
{
    QFont f = p.font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    p.setFont(f);
    p.drawText(box, flags, text);
}

// Text with a dark halo, readable on any picture.
void haloText(QPainter &p, const QRectF &box, int flags, const QString &text, const QColor &color)
{
    p.save();
    // Draws the text five times in translucent black, shifted one pixel diagonally each way and
    // two pixels down, and then draws the coloured copy on top. Save and restore keep the caller's
    // pen.
    p.setPen(QColor(0, 0, 0, 150));
    for (const QPointF d : {QPointF(1, 1), QPointF(-1, 1), QPointF(1, -1), QPointF(-1, -1), QPointF(0, 2)})
        p.drawText(box.translated(d), flags, text);
    p.setPen(color);
    p.drawText(box, flags, text);
    p.restore();
}

// Scatters count dots evenly over area, using four rng draws per dot. The order of calls on a
// shared generator therefore decides what every later user of it gets. Alpha falls in 60..219 and
// radius in 0.5..1.6 pixels.
void stars(QPainter &p, QRandomGenerator &rng, const QRectF &area, int count)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        const int alpha = 60 + static_cast<int>(rng.bounded(160));
        p.setBrush(QColor(255, 255, 240, alpha));
        const double r = 0.5 + rng.bounded(1.1);
        p.drawEllipse(at, r, r);
    }
    p.restore();
}

void vignette(QPainter &p, const QRectF &area, int strength)
{
    // The gradient reaches out to 0.55 of the diagonal and stays clear for the inner 55% of that.
    // For 240×180 the diagonal is 300 and the radius 165, so pixels within about 91 of the centre
    // are untouched. The corners, 150 out, get about 80% of strength.
    QRadialGradient edge(area.center(), std::hypot(area.width(), area.height()) * 0.55);
    edge.setColorAt(0.55, QColor(0, 0, 0, 0));
    edge.setColorAt(1, QColor(0, 0, 0, strength));
    p.fillRect(area, edge);
}

// A stadium bowl seen from above the stands, centred on `c`.
void stadiumBowl(QPainter &p, const QPointF &c, double rx, double ry, const QColor &steel, const QColor &crowd,
                 QRandomGenerator &rng)
{
    p.save();
    p.setPen(Qt::NoPen);
    // Outer wall.
    QLinearGradient wall(0, c.y() - ry, 0, c.y() + ry);
    wall.setColorAt(0, steel.lighter(130));
    wall.setColorAt(1, steel.darker(160));
    p.setBrush(wall);
    p.drawEllipse(c, rx, ry);
    // Stands with the crowd.
    p.setBrush(crowd.darker(130));
    // The stands ellipse, 0.9 by 0.84 of the radii, leaves a rim of wall. Crowd dots land between
    // 0.62 and 0.88 of the radii, so they sit on the stands and outside the pitch, which spans
    // 0.56 by 0.5.
    p.drawEllipse(c, rx * 0.9, ry * 0.84);
    for (int i = 0; i < 260; ++i) {
        const double a = rng.bounded(2 * kPi);
        const double t = 0.62 + rng.bounded(0.26);
        const QPointF at(c.x() + std::cos(a) * rx * t, c.y() + std::sin(a) * ry * t * 0.95);
        // pick is 0..3. That gives one chance in four of a white dot, one of a lighter crowd tone
        // and two of the plain crowd colour.
        const int pick = static_cast<int>(rng.bounded(4));
        const QColor dot = pick == 0 ? QColor(0xf0, 0xf0, 0xf0) : pick == 1 ? crowd.lighter(150) : crowd;
        p.setBrush(dot);
        p.drawEllipse(at, 1.1, 0.9);
    }
    // Pitch.
    const double prx = rx * 0.56;
    const double pry = ry * 0.5;
    const QRectF pitch(c.x() - prx, c.y() - pry, 2 * prx, 2 * pry);
    p.setBrush(QColor(0x2f, 0x8a, 0x3e));
    p.drawRoundedRect(pitch, 6, 6);
    // Clipping to the pitch keeps the stripes inside it. Lighter stripes fill the even eighths, i
    // = 0, 2, 4 and 6, with base green between them. Clipping is switched off again before the
    // markings.
    p.setClipRect(pitch);
    for (int i = 0; i < 8; i += 2) {
        p.setBrush(QColor(0x38, 0x9c, 0x48));
        p.drawRect(QRectF(pitch.left() + pitch.width() * i / 8.0, pitch.top(), pitch.width() / 8.0, pitch.height()));
    }
    p.setClipping(false);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(Qt::NoBrush);
    // Markings are inset 4 pixels. Each penalty box is half the inner height tall and 12% of the
    // inner width deep, centred vertically.
    const QRectF lines = pitch.adjusted(4, 4, -4, -4);
    p.drawRect(lines);
    p.drawLine(QPointF(lines.center().x(), lines.top()), QPointF(lines.center().x(), lines.bottom()));
    p.drawEllipse(lines.center(), lines.height() * 0.18, lines.height() * 0.18);
    const double boxH = lines.height() * 0.5;
    p.drawRect(QRectF(lines.left(), lines.center().y() - boxH / 2, lines.width() * 0.12, boxH));
    p.drawRect(QRectF(lines.right() - lines.width() * 0.12, lines.center().y() - boxH / 2, lines.width() * 0.12, boxH));
    p.restore();
}

// The pole runs down from top by height. The lamp head is a 14×6 block just above top, and the
// glow fades from alpha 150 to clear over a 40 pixel radius around it.
void floodlight(QPainter &p, const QPointF &top, double height, const QColor &glowColor)
{
    p.save();
    p.setPen(QPen(QColor(0x70, 0x78, 0x84), 2));
    p.drawLine(top, top + QPointF(0, height));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf6, 0xf6, 0xe6));
    p.drawRect(QRectF(top.x() - 7, top.y() - 4, 14, 6));
    QRadialGradient glow(top, 40);
    QColor inner = glowColor;
    inner.setAlpha(150);
    glow.setColorAt(0, inner);
    glow.setColorAt(1, QColor(glowColor.red(), glowColor.green(), glowColor.blue(), 0));
    p.setBrush(glow);
    p.drawEllipse(top, 40, 40);
    p.restore();
}

// A trophy cup, its bowl centred at `c`, `size` the bowl's width.
void trophy(QPainter &p, const QPointF &c, double size)
{
    p.save();
    const QColor gold(0xe9, 0xb8, 0x3c);
    QLinearGradient metal(c.x() - size / 2, 0, c.x() + size / 2, 0);
    metal.setColorAt(0, gold.darker(170));
    metal.setColorAt(0.35, gold.lighter(150));
    metal.setColorAt(0.55, gold);
    metal.setColorAt(1, gold.darker(190));
    // at() takes coordinates in hundredths of size, measured from c, so the cup scales with size.
    // With size 74 centred at y 60, the plinth's bottom at 116 lands near y 146.
    const double s = size / 100.0;
    auto at = [&](double x, double y) { return QPointF(c.x() + x * s, c.y() + y * s); };
    // Handles.
    p.setPen(QPen(QBrush(metal), 9 * s, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath left;
    left.moveTo(at(-46, -30));
    left.cubicTo(at(-80, -30), at(-80, 20), at(-30, 28));
    QPainterPath right;
    right.moveTo(at(46, -30));
    right.cubicTo(at(80, -30), at(80, 20), at(30, 28));
    p.drawPath(left);
    p.drawPath(right);
    // Bowl, stem and base.
    p.setPen(QPen(gold.darker(220), 1.2 * s));
    p.setBrush(metal);
    // The path runs down the right side, through the stem and foot, across, and back up the left
    // side with x mirrored. The ellipse drawn after it forms the cup's open rim.
    QPainterPath bowl;
    bowl.moveTo(at(-50, -40));
    bowl.lineTo(at(50, -40));
    bowl.cubicTo(at(50, 10), at(25, 40), at(8, 48));
    bowl.lineTo(at(8, 70));
    bowl.cubicTo(at(8, 78), at(26, 80), at(30, 90));
    bowl.lineTo(at(-30, 90));
    bowl.cubicTo(at(-26, 80), at(-8, 78), at(-8, 70));
    bowl.lineTo(at(-8, 48));
    bowl.cubicTo(at(-25, 40), at(-50, 10), at(-50, -40));
    p.drawPath(bowl);
    p.drawEllipse(QRectF(at(-50, -47), at(50, -33)));
    // The plinth spans 90 to 116 hundredths under the foot, and a gold plate is inset on it.
    QLinearGradient wood(0, at(0, 90).y(), 0, at(0, 116).y());
    wood.setColorAt(0, QColor(0x4a, 0x2a, 0x18));
    wood.setColorAt(1, QColor(0x24, 0x14, 0x0c));
    p.setBrush(wood);
    p.drawRect(QRectF(at(-40, 90), at(40, 116)));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawRect(QRectF(at(-22, 98), at(22, 108)));
    // Shine.
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QRectF(at(-34, -30), at(-24, 10)));
    p.restore();
}

// The classic ball: white hexagons and black pentagons, or leather panels for an old one.
void ball(QPainter &p, const QPointF &c, double r, bool leather, double turn = 0)
{
    p.save();
    QPainterPath sphere;
    sphere.addEllipse(c, r, r);
    // The light comes from the upper left: the gradient's centre is moved up and left, and its 1.4
    // r radius reaches the far side.
    QRadialGradient body(c + QPointF(-r * 0.35, -r * 0.4), r * 1.4);
    if (leather) {
        body.setColorAt(0, QColor(0xc8, 0x8a, 0x4e));
        body.setColorAt(1, QColor(0x5a, 0x32, 0x18));
    } else {
        body.setColorAt(0, QColor(0xff, 0xff, 0xff));
        body.setColorAt(1, QColor(0x9a, 0xa4, 0xb4));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(sphere);
    // Every panel line is clipped to the sphere, so shapes that stick out past the rim are cut
    // along it. Clipping ends before the dark outline is drawn.
    p.setClipPath(sphere);
    if (leather) {
        p.setPen(QPen(QColor(0x3a, 0x20, 0x10), r * 0.03));
        p.setBrush(Qt::NoBrush);
        // For leather, five tall ellipses 0.55 r apart make curved seams, and seven short pale
        // strokes across the middle form the lacing.
        for (int i = -2; i <= 2; ++i) {
            p.drawEllipse(QPointF(c.x() + i * r * 0.55, c.y()), r * 0.35, r * 1.1);
        }
        p.setPen(QPen(QColor(0xee, 0xdd, 0xbb), r * 0.025));
        for (int i = -3; i <= 3; ++i)
            p.drawLine(QPointF(c.x() - r * 0.08, c.y() + i * r * 0.08), QPointF(c.x() + r * 0.08, c.y() + i * r * 0.08));
    } else {
        // Pentagons at the centre and around, foreshortened towards the rim.
        auto pentagon = [&](QPointF at, double size, double rot) {
            QPolygonF poly;
            for (int k = 0; k < 5; ++k) {
                // Starting at −π/2 puts the first vertex straight up, since y grows downward on
                // screen. rot turns the whole pentagon.
                const double a = rot + k * 2 * kPi / 5 - kPi / 2;
                poly << at + QPointF(std::cos(a) * size, std::sin(a) * size);
            }
            return poly;
        };
        p.setPen(QPen(QColor(0x30, 0x34, 0x3c), r * 0.02));
        p.setBrush(QColor(0x22, 0x26, 0x2e));
        // One 0.26 r pentagon sits at the centre. Five 0.2 r pentagons sit 0.86 r out along the
        // same five directions, each turned a further π/5. Each seam starts at a vertex of the
        // centre pentagon and runs out to 0.66 r.
        p.drawPolygon(pentagon(c, r * 0.26, turn));
        for (int k = 0; k < 5; ++k) {
            const double a = turn + k * 2 * kPi / 5 - kPi / 2;
            const QPointF at = c + QPointF(std::cos(a) * r * 0.86, std::sin(a) * r * 0.86);
            p.drawPolygon(pentagon(at, r * 0.2, a + kPi / 5));
            // Seams to the neighbours.
            const QPointF from = c + QPointF(std::cos(a) * r * 0.26, std::sin(a) * r * 0.26);
            p.drawLine(from, c + QPointF(std::cos(a) * r * 0.66, std::sin(a) * r * 0.66));
        }
    }
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sphere);
    p.restore();
}

QPainterPath smoothBlob(QRandomGenerator &rng, const QPointF &c, double r, int points)
{
    std::vector<QPointF> pts;
    for (int i = 0; i < points; ++i) {
        const double a = i * 2 * kPi / points;
        const double rr = r * (0.65 + rng.bounded(0.55));
        pts.emplace_back(c.x() + std::cos(a) * rr, c.y() + std::sin(a) * rr * 1.2);
    }
    QPainterPath path;
    const auto mid = [](QPointF a, QPointF b) { return (a + b) / 2; };
    path.moveTo(mid(pts.back(), pts.front()));
    for (std::size_t i = 0; i < pts.size(); ++i)
        path.quadTo(pts[i], mid(pts[i], pts[(i + 1) % pts.size()]));
    path.closeSubpath();
    return path;
}

// Fills the outline white on black with antialiasing off, so every pixel is fully one or the
// other. applyOutline's threshold then never meets an edge shade.
QImage windowMask(const QSize &size, const QPainterPath &outline)
{
    QImage mask(size, QImage::Format_RGB32);
    mask.fill(Qt::black);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillPath(outline, Qt::white);
    return mask;
}

// The host country's outline, as longitude and latitude.
const std::vector<QPointF> &countryOutline()
{
    // Each point is (longitude, latitude) in degrees, listed around the border without repeating
    // the first; drawPolygon closes the ring. The static vector is built once, on the first call.
    static const std::vector<QPointF> outline = {
        {7.20, 53.25}, {7.05, 53.55}, {7.60, 53.70}, {8.10, 53.55}, {8.55, 53.55}, {8.70, 53.88},
        {8.95, 53.90}, {8.85, 54.10}, {8.60, 54.30}, {8.90, 54.50}, {8.65, 54.80}, {8.70, 54.92},
        {9.45, 54.83}, {9.95, 54.78}, {10.05, 54.50}, {10.20, 54.35}, {10.75, 54.30}, {11.10, 54.42},
        {11.05, 54.15}, {10.80, 53.95}, {11.20, 53.95}, {11.50, 54.05}, {12.10, 54.18}, {12.45, 54.45},
        {12.95, 54.45}, {13.15, 54.60}, {13.40, 54.68}, {13.70, 54.45}, {13.70, 54.20}, {14.20, 53.95},
        {14.40, 53.30}, {14.15, 52.85}, {14.60, 52.60}, {14.70, 52.10}, {14.75, 51.60}, {15.02, 51.25},
        {14.95, 51.00}, {14.80, 50.85}, {14.30, 50.90}, {13.90, 50.75}, {13.40, 50.62}, {13.00, 50.45},
        {12.40, 50.28}, {12.15, 50.30}, {12.50, 49.98}, {12.45, 49.70}, {12.90, 49.35}, {13.40, 49.05},
        {13.82, 48.78}, {13.45, 48.57}, {13.02, 48.30}, {12.78, 48.10}, {13.00, 47.62}, {12.80, 47.55},
        {12.20, 47.70}, {11.65, 47.58}, {11.30, 47.40}, {10.90, 47.52}, {10.45, 47.55}, {10.18, 47.30},
        {9.95, 47.55}, {9.55, 47.54}, {8.90, 47.66}, {8.60, 47.68}, {8.20, 47.62}, {7.60, 47.58},
        {7.55, 48.00}, {7.80, 48.60}, {8.20, 48.97}, {7.50, 49.10}, {7.05, 49.12}, {6.70, 49.20},
        {6.40, 49.45}, {6.35, 49.65}, {6.50, 49.80}, {6.12, 50.13}, {6.40, 50.32}, {6.20, 50.50},
        {6.00, 50.76}, {6.08, 51.00}, {5.95, 51.05}, {6.18, 51.30}, {6.05, 51.60}, {6.20, 51.85},
        {6.80, 51.95}, {7.05, 52.25}, {6.70, 52.50}, {7.05, 52.65}, {7.05, 52.95},
    };
    return outline;
}

const std::vector<std::vector<QPointF>> &rivers()
{
    // Each inner list is one open polyline in (longitude, latitude). Wherever it strays past the
    // country outline, it is clipped away when drawn.
    static const std::vector<std::vector<QPointF>> lines = {
        // Rhine
        {{7.60, 47.60}, {7.70, 48.20}, {7.85, 48.65}, {8.35, 49.05}, {8.47, 49.50}, {8.27, 50.00},
         {7.85, 50.10}, {7.60, 50.36}, {7.10, 50.72}, {6.96, 50.94}, {6.77, 51.23}, {6.72, 51.45}, {6.30, 51.82}},
        // Elbe
        {{14.25, 50.86}, {13.74, 51.05}, {13.47, 51.16}, {13.00, 51.56}, {12.65, 51.87}, {11.90, 51.95},
         {11.63, 52.13}, {11.90, 52.60}, {11.75, 53.00}, {10.90, 53.35}, {9.99, 53.55}, {9.30, 53.70}, {8.75, 53.86}},
        // Main
        {{11.35, 50.10}, {10.90, 49.90}, {10.25, 50.05}, {9.93, 49.79}, {9.55, 49.75}, {9.25, 50.00}, {8.68, 50.11},
         {8.27, 50.00}},
        // Danube
        {{8.50, 47.95}, {9.40, 48.15}, {9.99, 48.40}, {10.90, 48.72}, {11.42, 48.76}, {12.10, 49.02},
         {12.90, 48.80}, {13.46, 48.57}},
        // Weser
        {{9.65, 51.40}, {9.45, 51.85}, {9.20, 52.20}, {9.05, 52.55}, {8.80, 53.08}, {8.50, 53.50}},
    };
    return lines;
}

} // namespace

// Makes a shaped window's picture agree with its mask. Pixels outside become pure black, and
// pure-black pixels inside are lifted to nearBlack, so black only ever means outside. Both images
// need the same size and a 32-bit-per-pixel format, because their rows are read as QRgb arrays.
void applyOutline(QImage &image, const QImage &insideMask)
{
    const QRgb nearBlack = qRgb(6, 6, 8);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        const auto *mask = reinterpret_cast<const QRgb *>(insideMask.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A mask pixel counts as inside when its red channel is above 127, which is white in
            // windowMask's two-colour output.
            const bool inside = qRed(mask[x]) > 127;
            if (!inside)
                row[x] = qRgb(0, 0, 0);
            else if ((row[x] & 0xffffff) == 0)
                row[x] = nearBlack;
            else
                row[x] |= 0xff000000u;
        }
    }
}

QImage poster(const Params &params)
{
    const int w = 180;
    const int h = 260;
    // A fixed seed makes the stars and crowd dots repeat exactly for the same parameters. stars()
    // and stadiumBowl() share the generator, so reordering them changes both.
    QRandomGenerator rng(static_cast<quint32>(params.number(u"seed"_s, 7)));
    const QColor tone = params.color(u"tone"_s, QColor(0x1e, 0x3a, 0x6e));
    const QColor accent = params.color(u"accent"_s, QColor(0xf2, 0xb1, 0x34));
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, tone.darker(220));
    sky.setColorAt(0.6, tone);
    sky.setColorAt(1, tone.lighter(130));
    p.fillRect(image.rect(), sky);
    stars(p, rng, QRectF(0, 0, w, 110), 45);
    // Sunburst behind the stadium.
    p.save();
    // The rays fan out from (90, 175) on a 220 radius. There are 18 wedges, each 10° wide and
    // starting every 20°, so wedges and gaps alternate round the full circle. Odd wedges get alpha
    // 26 and even ones 12.
    p.translate(w / 2.0, 175);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 18; ++i) {
        p.setBrush(QColor(accent.red(), accent.green(), accent.blue(), i % 2 ? 26 : 12));
        QPainterPath ray;
        ray.moveTo(0, 0);
        ray.arcTo(QRectF(-220, -220, 440, 440), i * 20.0, 10.0);
        ray.closeSubpath();
        p.drawPath(ray);
    }
    p.restore();
    // The two floodlights stand 22 pixels in from each side, with 60-pixel poles hanging from y
    // 122.
    floodlight(p, QPointF(22, 122), 60, accent.lighter(160));
    floodlight(p, QPointF(158, 122), 60, accent.lighter(160));
    stadiumBowl(p, QPointF(w / 2.0, 182), 78, 42, QColor(0x8a, 0x94, 0xa4), tone.lighter(140), rng);
    // Bands of colour at the foot.
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRect(QRectF(0, 226, w, 4));
    p.setBrush(tone.darker(250));
    p.drawRect(QRectF(0, 230, w, 30));
    // Captions.
    p.setFont(font(10));
    p.setPen(accent);
    spacedText(p, QRectF(0, 12, w, 16), u"TROPHALIA 2005"_s, Qt::AlignHCenter, 2.5);
    const QString city = params.text(u"city"_s).toUpper();
    // Names over 8 characters drop from 25 to 21 pixels; a 9-letter name gets 21, for example,
    // leaving room within the 180 pixel width.
    p.setFont(font(city.size() > 8 ? 21 : 25));
    haloText(p, QRectF(0, 34, w, 34), Qt::AlignHCenter | Qt::AlignVCenter, city, Qt::white);
    p.setFont(font(10, false));
    haloText(p, QRectF(0, 70, w, 16), Qt::AlignHCenter, params.text(u"stadium"_s), QColor(0xe8, 0xee, 0xf4));
    p.setFont(font(9));
    p.setPen(QColor(0xe8, 0xee, 0xf4));
    p.drawText(QRectF(0, 233, w, 24), Qt::AlignCenter, params.text(u"dates"_s));
    // A thin frame.
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the 1-pixel line on whole pixels, 4 pixels in from each edge.
    p.drawRect(QRectF(4.5, 4.5, w - 9, h - 9));
    return image;
}

QImage historyScene(const Params &params)
{
    const int w = 240;
    const int h = 180;
    QRandomGenerator rng(static_cast<quint32>(params.number(u"seed"_s, 3)));
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Any scene value other than trophy, ball or stadium draws the map.
    const QString scene = params.text(u"scene"_s);
    if (scene == u"trophy"_s) {
        QLinearGradient velvet(0, 0, 0, h);
        velvet.setColorAt(0, QColor(0x3a, 0x0e, 0x18));
        velvet.setColorAt(1, QColor(0x12, 0x04, 0x08));
        p.fillRect(image.rect(), velvet);
        QRadialGradient spot(QPointF(w / 2.0, 70), 110);
        spot.setColorAt(0, QColor(255, 230, 170, 110));
        spot.setColorAt(1, QColor(255, 230, 170, 0));
        p.fillRect(image.rect(), spot);
        // The trophy's plinth ends near y 146, above the caption band that starts at 158.
        trophy(p, QPointF(w / 2.0, 60), 74);
    } else if (scene == u"ball"_s) {
        QLinearGradient field(0, 0, 0, h);
        field.setColorAt(0, QColor(0x6f, 0x5a, 0x3a));
        field.setColorAt(0.55, QColor(0x4e, 0x5a, 0x2c));
        field.setColorAt(1, QColor(0x2c, 0x36, 0x18));
        p.fillRect(image.rect(), field);
        p.setPen(QPen(QColor(0x3a, 0x46, 0x1c), 1));
        // Draws 400 grass strokes rooted in y 100..180. Each leans up to 1.5 pixels either way and
        // is 4 to 8 pixels tall.
        for (int i = 0; i < 400; ++i) {
            const double x = rng.bounded(w);
            const double y = 100 + rng.bounded(80);
            p.drawLine(QPointF(x, y), QPointF(x + rng.bounded(3.0) - 1.5, y - 4 - rng.bounded(5)));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        // The shadow sits under the ball and a little to its right; the ball's centre is (120,
        // 105), its radius 48 and its bottom 153.
        p.drawEllipse(QPointF(128, 150), 52, 10);
        ball(p, QPointF(120, 105), 48, true);
    } else if (scene == u"stadium"_s) {
        QLinearGradient sky(0, 0, 0, h);
        sky.setColorAt(0, QColor(0x9c, 0x86, 0x62));
        sky.setColorAt(1, QColor(0xd8, 0xc4, 0x9a));
        p.fillRect(image.rect(), sky);
        // Old grandstand with a gabled roof, flags on top and a crowd.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5a, 0x44, 0x2c));
        QPolygonF roof;
        roof << QPointF(20, 70) << QPointF(120, 40) << QPointF(220, 70) << QPointF(220, 80) << QPointF(20, 80);
        p.drawPolygon(roof);
        p.setBrush(QColor(0x3a, 0x2c, 0x1c));
        p.drawRect(QRectF(20, 80, 200, 50));
        // Places 700 crowd dots within 24..216 by 84..126, just inside the 20..220 by 80..130
        // stand.
        for (int i = 0; i < 700; ++i) {
            const double x = 24 + rng.bounded(192.0);
            const double y = 84 + rng.bounded(42.0);
            p.setBrush(QColor(0xe0, 0xc8, 0x9a, 80 + static_cast<int>(rng.bounded(120))));
            p.drawEllipse(QPointF(x, y), 1.2, 1.2);
        }
        p.setPen(QPen(QColor(0x2a, 0x20, 0x14), 2));
        for (int x = 30; x <= 210; x += 30)
            p.drawLine(QPointF(x, 80), QPointF(x, 130));
        // The middle pole starts at 18 instead of 40, so its pennant stands above the roof's peak
        // at y 40. The pen is switched off for each pennant and restored for the next pole.
        for (const double x : {50.0, 120.0, 190.0}) {
            const double top = x == 120.0 ? 18 : 40;
            p.drawLine(QPointF(x, top), QPointF(x, top + 26));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x8a, 0x2a, 0x22));
            QPolygonF flag;
            flag << QPointF(x, top) << QPointF(x + 16, top + 4) << QPointF(x, top + 9);
            p.drawPolygon(flag);
            p.setPen(QPen(QColor(0x2a, 0x20, 0x14), 2));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6a, 0x70, 0x3a));
        p.drawRect(QRectF(0, 130, w, 50));
        p.setPen(QPen(QColor(0xee, 0xe6, 0xd0, 180), 1.5));
        p.drawLine(QPointF(0, 150), QPointF(w, 150));
    } else { // map
        QLinearGradient paper(0, 0, w, h);
        paper.setColorAt(0, QColor(0xe8, 0xd8, 0xb0));
        paper.setColorAt(1, QColor(0xc8, 0xb0, 0x80));
        p.fillRect(image.rect(), paper);
        // Places four land blobs about 55 pixels apart, each with a random shift. Each smoothBlob
        // call takes nine rng draws.
        for (int i = 0; i < 4; ++i) {
            QColor land(0x9a, 0x8a, 0x5a, 120);
            p.setPen(QPen(QColor(0x6a, 0x58, 0x34), 1));
            p.setBrush(land);
            p.drawPath(smoothBlob(rng, QPointF(40 + i * 55 + rng.bounded(20.0), 60 + rng.bounded(70.0)), 24, 9));
        }
        // Six stops run left to right, about 38 apart with up to 10 of jitter, at random heights
        // in 40..140. The dashed legs join them in order, and the dots go on top.
        std::vector<QPointF> stops;
        for (int i = 0; i < 6; ++i)
            stops.emplace_back(25 + i * 38 + rng.bounded(10.0), 40 + rng.bounded(100.0));
        p.setPen(QPen(QColor(0x8a, 0x1e, 0x1e), 1.6, Qt::DashLine));
        for (std::size_t i = 1; i < stops.size(); ++i)
            p.drawLine(stops[i - 1], stops[i]);
        p.setPen(QPen(QColor(0x4a, 0x10, 0x10), 1));
        p.setBrush(QColor(0xc8, 0x2a, 0x2a));
        for (const QPointF &s : stops)
            p.drawEllipse(s, 3.5, 3.5);
        // Compass rose.
        p.save();
        // Each pass draws one upward spike and then turns 90°, so the four points alternate dark
        // and pale. Save and restore undo the translate and the turns.
        p.translate(205, 145);
        p.setPen(QPen(QColor(0x4a, 0x3a, 0x20), 1));
        for (int k = 0; k < 4; ++k) {
            QPolygonF point;
            point << QPointF(0, -20) << QPointF(4, 0) << QPointF(-4, 0);
            p.setBrush(k % 2 ? QColor(0xe8, 0xd8, 0xb0) : QColor(0x4a, 0x3a, 0x20));
            p.drawPolygon(point);
            p.rotate(90);
        }
        p.restore();
    }
    // Sepia-like frame and caption.
    const QString caption = params.text(u"caption"_s);
    // An empty caption leaves the picture without the dark band.
    if (!caption.isEmpty()) {
        p.fillRect(QRectF(0, h - 22, w, 22), QColor(0, 0, 0, 120));
        p.setFont(font(11));
        p.setPen(QColor(0xf4, 0xe6, 0xc4));
        spacedText(p, QRectF(0, h - 22, w, 22), caption, Qt::AlignCenter, 1.5);
    }
    // The vignette comes last, so it darkens the caption band's corners as well as the scene.
    vignette(p, image.rect(), 120);
    return image;
}

QImage globe(const Params &params)
{
    const int w = 240;
    const int h = 180;
    QRandomGenerator rng(static_cast<quint32>(params.number(u"seed"_s, 11)));
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient space(0, 0, 0, h);
    space.setColorAt(0, QColor(0x08, 0x10, 0x24));
    space.setColorAt(1, QColor(0x14, 0x22, 0x40));
    p.fillRect(image.rect(), space);
    stars(p, rng, image.rect(), 70);
    const QPointF c(w / 2.0, 88);
    const double r = 70;
    QPainterPath sphere;
    sphere.addEllipse(c, r, r);
    QRadialGradient sea(c + QPointF(-22, -26), r * 1.5);
    sea.setColorAt(0, QColor(0x4a, 0x9a, 0xd8));
    sea.setColorAt(1, QColor(0x0e, 0x2e, 0x5e));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawPath(sphere);
    p.save();
    // Land, graticule and shine are clipped to the sphere. Restore lifts the clip before the gold
    // ring, which lies 3 pixels outside the sphere.
    p.setClipPath(sphere);
    // Two continents joined by a narrow land bridge.
    QPainterPath land;
    land.moveTo(c + QPointF(-40, -62));
    land.cubicTo(c + QPointF(-10, -70), c + QPointF(20, -55), c + QPointF(12, -30));
    land.cubicTo(c + QPointF(4, -14), c + QPointF(-14, -12), c + QPointF(-8, 0));
    land.cubicTo(c + QPointF(-4, 6), c + QPointF(4, 8), c + QPointF(14, 12));
    land.cubicTo(c + QPointF(36, 22), c + QPointF(26, 50), c + QPointF(8, 74));
    land.cubicTo(c + QPointF(0, 60), c + QPointF(-8, 30), c + QPointF(-2, 18));
    land.cubicTo(c + QPointF(-20, 10), c + QPointF(-34, -4), c + QPointF(-46, -22));
    land.cubicTo(c + QPointF(-60, -40), c + QPointF(-56, -56), c + QPointF(-40, -62));
    QLinearGradient green(c.x(), c.y() - r, c.x(), c.y() + r);
    green.setColorAt(0, QColor(0x7c, 0xb0, 0x5a));
    green.setColorAt(1, QColor(0x3a, 0x7a, 0x3a));
    p.setBrush(green);
    p.setPen(QPen(QColor(0x2a, 0x5a, 0x2a), 1));
    p.drawPath(land);
    // Graticule.
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    p.setBrush(Qt::NoBrush);
    // Meridians are ellipses r/4, r/2 and 3r/4 wide. Parallels are straight lines at 0, ±r/3 and
    // ±2r/3, about ±23 and ±47 for r 70.
    for (int k = 1; k < 4; ++k)
        p.drawEllipse(c, r * k / 4.0, r);
    for (int k = -2; k <= 2; ++k)
        p.drawLine(QPointF(c.x() - r, c.y() + k * r / 3), QPointF(c.x() + r, c.y() + k * r / 3));
    QRadialGradient shine(c + QPointF(-26, -30), r);
    shine.setColorAt(0, QColor(255, 255, 255, 70));
    shine.setColorAt(0.5, QColor(255, 255, 255, 0));
    // The whole-image fill is held to the sphere by the clip, so the highlight only lands on the
    // globe, and its gradient is already clear halfway out.
    p.fillRect(image.rect(), shine);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xe9, 0xb8, 0x3c), 2));
    p.drawEllipse(c, r + 3, r + 3);
    p.setFont(font(11));
    p.setPen(QColor(0xf4, 0xe6, 0xc4));
    spacedText(p, QRectF(0, h - 20, w, 18), params.text(u"caption"_s, u"TROPHALIA"_s), Qt::AlignCenter, 2);
    return image;
}

QImage skin(const Params &params)
{
    const int w = 500;
    const int h = 300;
    QRandomGenerator rng(static_cast<quint32>(params.number(u"seed"_s, 5)));
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Any style other than noche or cesped draws the oro look.
    const QString style = params.text(u"style"_s);
    // The main menu's controls cover most of the window: keep every skin calm and dark, with
    // its brighter details along the edges.
    if (style == u"noche"_s) {
        QLinearGradient sky(0, 0, 0, h);
        sky.setColorAt(0, QColor(0x04, 0x0a, 0x1e));
        sky.setColorAt(0.75, QColor(0x0a, 0x18, 0x36));
        sky.setColorAt(1, QColor(0x0c, 0x22, 0x2e));
        p.fillRect(image.rect(), sky);
        stars(p, rng, QRectF(0, 0, w, 200), 110);
        // Floodlight beams rising from the corners of the stands.
        for (const auto &[x, angle] : {std::pair{20.0, 34.0}, std::pair{480.0, -34.0}, std::pair{120.0, 12.0},
                                       std::pair{380.0, -12.0}}) {
            p.save();
            // Each beam starts at y 292 and is tilted about that point. Positive angles turn the
            // upward beam clockwise, so the left beams lean towards the centre and the right ones
            // mirror them. The three cones, 70, 50 and 30 wide at the far end, overlap so the glow
            // is brightest along the axis.
            p.translate(x, 292);
            p.rotate(angle);
            for (const double spread : {70.0, 50.0, 30.0}) {
                QLinearGradient beam(0, 0, 0, -320);
                beam.setColorAt(0, QColor(200, 220, 255, 16));
                beam.setColorAt(1, QColor(200, 220, 255, 0));
                QPolygonF cone;
                cone << QPointF(-3, 0) << QPointF(3, 0) << QPointF(spread, -340) << QPointF(-spread, -340);
                p.setPen(Qt::NoPen);
                p.setBrush(beam);
                p.drawPolygon(cone);
            }
            p.restore();
        }
        // The rim of the stands along the foot.
        QPainterPath stand;
        stand.moveTo(0, h);
        stand.lineTo(0, 288);
        // With both control points at 278, the rim dips to y 280.5 at the middle and meets the
        // sides at 288.
        stand.cubicTo(120, 278, 380, 278, w, 288);
        stand.lineTo(w, h);
        stand.closeSubpath();
        p.setPen(QPen(QColor(0x5a, 0x7a, 0xb0, 160), 1.5));
        p.setBrush(QColor(0x04, 0x08, 0x12));
        p.drawPath(stand);
        // The lamps stand at the same four x positions as the beams' origins.
        for (const double x : {20.0, 120.0, 380.0, 480.0})
            floodlight(p, QPointF(x, 290), 10, QColor(0xdd, 0xe8, 0xff));
    } else if (style == u"cesped"_s) {
        p.fillRect(image.rect(), QColor(0x0c, 0x24, 0x14));
        // A pitch in perspective, mown in stripes.
        const double horizon = 40;
        // depth = 1/(1 + 2.6 v) pulls both offsets towards (250, 40). v 0 gives depth 1 and y 360,
        // below the 300-pixel bottom. v 1 gives depth about 0.278 and y about 129, where u ±1
        // lands about 117 pixels either side of centre.
        auto project = [&](double u, double v) { // u across -1..1, v from near (0) to far (1)
            const double depth = 1.0 / (1.0 + v * 2.6);
            return QPointF(w / 2.0 + u * 420 * depth, horizon + (h + 60 - horizon) * depth);
        };
        // The 14 bands alternate shades and span u ±1.6, wider than the pitch's touchlines at ±1.
        for (int i = 0; i < 14; ++i) {
            const double v0 = i / 14.0;
            const double v1 = (i + 1) / 14.0;
            QPolygonF band;
            band << project(-1.6, v0) << project(1.6, v0) << project(1.6, v1) << project(-1.6, v1);
            p.setPen(Qt::NoPen);
            p.setBrush(i % 2 ? QColor(0x1a, 0x4a, 0x26) : QColor(0x16, 0x40, 0x22));
            p.drawPolygon(band);
        }
        p.setPen(QPen(QColor(255, 255, 255, 110), 2));
        p.setBrush(Qt::NoBrush);
        QPolygonF touch;
        // The box starts at v 0.02 and the halfway line lies at v 0.5. The far penalty box spans v
        // 0.84..1 and u ±0.45. It is an open polyline whose missing side lies on the goal line.
        touch << project(-1, 0.02) << project(1, 0.02) << project(1, 1) << project(-1, 1);
        p.drawPolygon(touch);
        p.drawLine(project(-1, 0.5), project(1, 0.5));
        QPolygonF box;
        box << project(-0.45, 1) << project(-0.45, 0.84) << project(0.45, 0.84) << project(0.45, 1);
        p.drawPolyline(box);
        // Centre circle in perspective.
        QPolygonF circle;
        // Takes 49 points, k 0..48, so the last equals the first and the polyline closes. The
        // centre circle is 0.2 wide in u and 0.09 deep in v.
        for (int k = 0; k <= 48; ++k) {
            const double a = k * 2 * kPi / 48;
            circle << project(std::cos(a) * 0.2, 0.5 + std::sin(a) * 0.09);
        }
        p.drawPolyline(circle);
        // Darken the top where the title sits, and the whole towards the edges.
        QLinearGradient shade(0, 0, 0, h);
        shade.setColorAt(0, QColor(0, 0, 0, 215));
        shade.setColorAt(0.45, QColor(0, 0, 0, 130));
        shade.setColorAt(1, QColor(0, 0, 0, 110));
        p.fillRect(image.rect(), shade);
    } else { // oro
        QLinearGradient base(0, 0, w, h);
        base.setColorAt(0, QColor(0x16, 0x12, 0x10));
        base.setColorAt(1, QColor(0x26, 0x1c, 0x14));
        p.fillRect(image.rect(), base);
        // Faint hexagon pattern, like the panels of a ball.
        p.setPen(QPen(QColor(255, 220, 150, 18), 1));
        p.setBrush(Qt::NoBrush);
        const double s = 18;
        for (int row = 0; row < 14; ++row) {
            for (int col = 0; col < 18; ++col) {
                // Odd rows shift half a step right. Columns are 1.75 s (31.5) apart and rows 1.5 s
                // (27) apart, and 18×14 cells overrun the 500×300 image so every edge is covered.
                // The vertices at 30° + k·60° point up and down.
                const QPointF c(col * s * 1.75 + (row % 2 ? s * 0.875 : 0), row * s * 1.5);
                QPolygonF hex;
                for (int k = 0; k < 6; ++k)
                    hex << c + QPointF(std::cos(kPi / 6 + k * kPi / 3) * s, std::sin(kPi / 6 + k * kPi / 3) * s);
                p.drawPolygon(hex);
            }
        }
        // Sweeping golden ribbons.
        for (int i = 0; i < 5; ++i) {
            QPainterPath ribbon;
            // Five ribbons start 14 pixels apart at the left. Their width falls from 5 by 0.7 per
            // ribbon and their middle alpha from 100 by 15, so later ribbons are thinner and
            // fainter.
            const double y0 = 200 + i * 14;
            ribbon.moveTo(-20, y0);
            ribbon.cubicTo(140, y0 - 120 + i * 10, 300, y0 + 60, 520, y0 - 150 + i * 12);
            QLinearGradient gold(0, 0, w, 0);
            gold.setColorAt(0, QColor(0xe9, 0xb8, 0x3c, 0));
            gold.setColorAt(0.5, QColor(0xe9, 0xb8, 0x3c, 100 - i * 15));
            gold.setColorAt(1, QColor(0xff, 0xe0, 0x90, 40));
            p.setPen(QPen(QBrush(gold), 5 - i * 0.7, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(ribbon);
        }
    }
    vignette(p, image.rect(), 170);
    // The painter is ended before the pixel pass below reads and writes the image directly.
    p.end();
    // The main menu keeps its own outline under a skin: draw that outline's gold edge here too.
    const QImage frame(params.text(u"frame"_s));
    if (frame.size() == image.size()) {
        // A pixel is outside when it lies off the frame image or its RGB is pure black, which is
        // what applyOutline writes outside a shape.
        auto outside = [&frame](int x, int y) {
            return x < 0 || y < 0 || x >= frame.width() || y >= frame.height() || (frame.pixel(x, y) & 0xffffffu) == 0;
        };
        // Darkened pixels take their colour from plain, the painted picture as it was before the
        // edge pass.
        const QImage plain = image.copy();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (outside(x, y))
                    continue;
                // nearest holds the smallest squared distance to an outside pixel in the 7×7
                // window. The largest possible is 18, so 99 means none was found.
                int nearest = 99;
                for (int dy = -3; dy <= 3; ++dy)
                    for (int dx = -3; dx <= 3; ++dx)
                        if (outside(x + dx, y + dy))
                            nearest = std::min(nearest, dx * dx + dy * dy);
                // Squared distance 1 gets dark gold and up to 5 (about 2.2 pixels) bright gold. Up
                // to 9 (3 pixels) is darkened, leaving a gold edge with a shadow inside it.
                if (nearest <= 1)
                    image.setPixel(x, y, qRgb(0x8d, 0x78, 0x45));
                else if (nearest <= 5)
                    image.setPixel(x, y, qRgb(0xec, 0xc6, 0x66));
                else if (nearest <= 9)
                    image.setPixel(x, y, QColor(plain.pixel(x, y)).darker(160).rgb());
            }
        }
    }
    return image;
}

QImage stadiumMap(const Params &params)
{
    // The map takes no parameters; its cities and outline are fixed.
    Q_UNUSED(params);
    const QSize size(340, 480);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, size.width(), size.height()), 28, 28);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything is clipped to the rounded window shape until the frame is drawn.
    p.setClipPath(outline);
    QLinearGradient sea(0, 0, 0, size.height());
    sea.setColorAt(0, QColor(0x0e, 0x2a, 0x44));
    sea.setColorAt(1, QColor(0x08, 0x16, 0x26));
    p.fillRect(image.rect(), sea);
    // Graticule.
    p.setPen(QPen(QColor(120, 170, 220, 28), 1));
    for (int x = 10; x < size.width(); x += 30)
        p.drawLine(x, 0, x, size.height());
    for (int y = 10; y < size.height(); y += 30)
        p.drawLine(0, y, size.width(), y);
    // The map: longitude 5.6 to 15.3, latitude 55.2 down to 47.1.
    const double scale = 49.4;
    // squeeze is cos 51.2°, about 0.626, which shortens degrees of longitude. With scale 49.4,
    // longitude 5.6 maps to x 20 and 15.3 to about 320; latitude 55.2 maps to y 60 and 47.1 to
    // 460. That leaves 20 pixels each side of the 340-pixel width.
    const double squeeze = std::cos(51.2 * kPi / 180.0);
    auto project = [&](QPointF lonLat) {
        return QPointF(20 + (lonLat.x() - 5.6) * squeeze * scale, 60 + (55.2 - lonLat.y()) * scale);
    };
    QPolygonF country;
    for (const QPointF &pt : countryOutline())
        country << project(pt);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    // The shadow is the same polygon offset by (4, 5), drawn before the land so the land covers
    // all of it but one edge.
    p.drawPolygon(country.translated(4, 5));
    QLinearGradient land(0, 60, 0, 460);
    land.setColorAt(0, QColor(0x3c, 0x6e, 0x52));
    land.setColorAt(1, QColor(0x2a, 0x52, 0x3e));
    p.setBrush(land);
    p.setPen(QPen(QColor(0xb6, 0xdc, 0xc0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(country);
    p.save();
    QPainterPath clip;
    clip.addPolygon(country);
    // IntersectClip combines with the rounded window clip, so rivers stop at the border. Restore
    // brings back the window clip alone.
    p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(QPen(QColor(0x7e, 0xb8, 0xe0, 170), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const auto &river : rivers()) {
        QPolygonF line;
        for (const QPointF &pt : river)
            line << project(pt);
        p.drawPolyline(line);
    }
    p.restore();
    // Host cities: a ring for the screen's marker and the city's name for its button.
    struct City
    {
        QString name;
        QPointF lonLat;
    };
    // Cities go through the same projection as the outline. Each label box starts 12 pixels right
    // of its ring and is 90 wide and 20 tall, centred on the ring.
    const std::vector<City> cities = {
        {u"Hanover"_s, {9.73, 52.37}},   {u"Leipzig"_s, {12.37, 51.34}}, {u"Nuremberg"_s, {11.08, 49.45}},
        {u"Cologne"_s, {6.96, 50.94}},   {u"Frankfurt"_s, {8.68, 50.11}},
    };
    p.setFont(font(13));
    for (const City &city : cities) {
        const QPointF at = project(city.lonLat);
        p.setPen(QPen(QColor(0xff, 0xf2, 0xc0), 2));
        p.setBrush(QColor(0x14, 0x2a, 0x20));
        p.drawEllipse(at, 8, 8);
        haloText(p, QRectF(at.x() + 12, at.y() - 10, 90, 20), Qt::AlignLeft | Qt::AlignVCenter, city.name,
                 QColor(0xff, 0xf6, 0xdc));
    }
    // Title and frame.
    p.setFont(font(15));
    p.setPen(QColor(0xf2, 0xc2, 0x4a));
    spacedText(p, QRectF(0, 16, size.width(), 24), u"ESTADIOS"_s, Qt::AlignHCenter, 4);
    p.setFont(font(10, false));
    p.setPen(QColor(0xc8, 0xd8, 0xe8));
    spacedText(p, QRectF(0, 40, size.width(), 16), u"HOST CITIES · TROPHALIA 2005"_s, Qt::AlignHCenter, 1.5);
    p.setFont(font(10, false));
    p.setPen(QColor(0xa8, 0xc0, 0xd4));
    p.drawText(QRectF(24, 440, 200, 16), Qt::AlignLeft, u"Click on a city"_s);
    // Clipping goes off so the whole frame stroke shows. The 3-pixel line sits at a 3.5 inset with
    // radius 25, inside the 28-radius window edge, and a faint line runs 6 pixels further in.
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xf2, 0xc2, 0x4a), 3));
    p.drawRoundedRect(QRectF(3.5, 3.5, size.width() - 7, size.height() - 7), 25, 25);
    p.setPen(QPen(QColor(0xf2, 0xc2, 0x4a, 90), 1));
    p.drawRoundedRect(QRectF(9.5, 9.5, size.width() - 19, size.height() - 19), 20, 20);
    p.end();
    // applyOutline blacks out the rounded corners left by the clip and makes sure no pixel inside
    // is pure black.
    applyOutline(image, windowMask(size, outline));
    return image;
}

QImage ballScreen(const Params &params)
{
    Q_UNUSED(params);
    const QSize size(640, 320);
    const QPointF ballCentre(160, 160);
    const double ballRadius = 158;
    QPainterPath circle;
    circle.addEllipse(ballCentre, ballRadius, ballRadius);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(120, 22, 520, 276), 26, 26);
    // The window is the union of the ball's circle, spanning 2..318, and the panel, spanning x
    // 120..640 and y 22..298. The circle therefore bulges above and below the panel on the left.
    const QPainterPath outline = circle.united(panel);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(outline);
    QLinearGradient base(0, 0, size.width(), size.height());
    base.setColorAt(0, QColor(0x10, 0x1c, 0x30));
    base.setColorAt(1, QColor(0x1a, 0x2c, 0x44));
    p.fillRect(image.rect(), base);
    // Light lines across the panel.
    p.setPen(QPen(QColor(255, 255, 255, 12), 10));
    // The bands start at x 200 and repeat every 46 pixels, each slanting 160 pixels left from top
    // to bottom.
    for (int x = 200; x < 700; x += 46)
        p.drawLine(x, 0, x - 160, size.height());
    // The ball's disc: a ring and the pattern of the panels, faint, behind the animation.
    QRadialGradient disc(ballCentre + QPointF(-40, -50), ballRadius * 1.3);
    disc.setColorAt(0, QColor(0x2c, 0x44, 0x66));
    disc.setColorAt(1, QColor(0x0a, 0x14, 0x24));
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(ballCentre, ballRadius - 10, ballRadius - 10);
    // The panel pattern is drawn at 22% opacity on a radius of 136, turned by 0.2 radians. The
    // rings at 149 and 143 then frame the disc of radius 148.
    p.setOpacity(0.22);
    ball(p, ballCentre, ballRadius - 22, false, 0.2);
    p.setOpacity(1);
    p.setPen(QPen(QColor(0xf2, 0xc2, 0x4a), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ballCentre, ballRadius - 9, ballRadius - 9);
    p.setPen(QPen(QColor(0xf2, 0xc2, 0x4a, 90), 1));
    p.drawEllipse(ballCentre, ballRadius - 15, ballRadius - 15);
    // The text panel on the right.
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.setBrush(QColor(0, 0, 0, 60));
    // A darker rounded box on the right part of the panel.
    p.drawRoundedRect(QRectF(326, 104, 290, 176), 10, 10);
    // The caption below the panel names the subject shown: the window writes it, not the picture.
    // Frame of the whole outline.
    p.setClipping(false);
    // The stroke is 6 wide and centred on the outline. Clipping it to the outline keeps only the
    // inner 3 pixels, so the gold edge survives applyOutline, which blacks out everything outside.
    QPainterPathStroker stroker;
    stroker.setWidth(6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0xc2, 0x4a));
    p.setClipPath(outline);
    p.drawPath(stroker.createStroke(outline));
    p.end();
    applyOutline(image, windowMask(size, outline));
    return image;
}

} // namespace art
