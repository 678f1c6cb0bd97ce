// The eight teams' flags as layered outlines in a 220 x 140 field, for the waving flags of the
// team animations.
#include "animgen/flags.h"

#include <cmath>

namespace trophalia::animgen {

namespace {

constexpr double W = kFlagWidth;
constexpr double H = kFlagHeight;

FlagPart part(QPainterPath path, const QColor &color)
{
    return FlagPart{std::move(path), color};
}

std::vector<FlagPart> horizontalBands(const std::vector<QColor> &colors)
{
    std::vector<FlagPart> parts;
    // Each band is H divided by the band count tall. Every band but the last is drawn 0.5 taller
    // so it overlaps the next and antialiased edges leave no seam. With three bands, each is about
    // 46.67 tall, and the first two are drawn about 47.17 tall.
    const double h = H / static_cast<double>(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i)
        parts.push_back(part(rect(0, h * static_cast<double>(i), W, h + (i + 1 < colors.size() ? 0.5 : 0)), colors[i]));
    return parts;
}

std::vector<FlagPart> argentina()
{
    const QColor sky(0x74, 0xac, 0xdf);
    auto parts = horizontalBands({sky, Qt::white, sky});
    // `c` is the centre of the field, (110, 70).
    const QPointF c(W / 2, H / 2);
    parts.push_back(part(star(c, 20, 12, 16), QColor(0xf6, 0xb4, 0x0e)));
    parts.push_back(part(circle(c, 11), QColor(0xfc, 0xbf, 0x49)));
    return parts;
}

std::vector<FlagPart> brazil()
{
    const QPointF c(W / 2, H / 2);
    std::vector<FlagPart> parts;
    parts.push_back(part(rect(0, 0, W, H), QColor(0x00, 0x9c, 0x3b)));
    parts.push_back(part(polygon({{14, c.y()}, {c.x(), 12}, {W - 14, c.y()}, {c.x(), H - 12}}), QColor(0xff, 0xdf, 0x00)));
    const QPainterPath disc = circle(c, 34);
    parts.push_back(part(disc, QColor(0x00, 0x27, 0x76)));
    // A ring 8 wide, between radii 96 and 88, is centred at (92, 150), well below the field.
    // Intersecting it with the disc keeps only the arc that crosses the blue disc.
    const QPainterPath band = circle(QPointF(c.x() - 18, c.y() + 80), 96).subtracted(circle(QPointF(c.x() - 18, c.y() + 80), 88));
    parts.push_back(part(disc.intersected(band), Qt::white));
    // The offsets are added to the centre. All have positive y, so the small stars lie below the
    // centre in Qt's downward y.
    for (const QPointF p : {QPointF(-14, 10), QPointF(-4, 18), QPointF(8, 12), QPointF(16, 20), QPointF(2, 26), QPointF(-16, 22)})
        parts.push_back(part(star(c + p, 2.6, 1.1, 5), Qt::white));
    return parts;
}

std::vector<FlagPart> australia()
{
    const QColor blue(0x01, 0x21, 0x69), red(0xe4, 0x00, 0x2b);
    std::vector<FlagPart> parts;
    parts.push_back(part(rect(0, 0, W, H), blue));
    // The canton: the crosses of the union flag, simplified.
    const double cw = W / 2, ch = H / 2;
    const QPainterPath canton = rect(0, 0, cw, ch);
    // Builds a strip `width` wide along a→b. n is the unit normal (-dy, dx)/len scaled to half the
    // width, so a±n and b±n are the four corners. The strip is clipped to the canton. For a=(0,0),
    // b=(110,70) and width 14: len is about 130.4 and n is about (-3.76, 5.91).
    auto diagonal = [&](double width, QPointF a, QPointF b) {
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        const double len = std::hypot(dx, dy);
        const QPointF n(-dy / len * width / 2, dx / len * width / 2);
        return polygon({a + n, b + n, b - n, a - n}).intersected(canton);
    };
    // The wider white shapes go first and the narrower red ones over them, so white shows as a
    // border on both sides. The diagonals are 14 and 5 wide, the upright cross 18 and 10.
    parts.push_back(part(diagonal(14, {0, 0}, {cw, ch}).united(diagonal(14, {cw, 0}, {0, ch})), Qt::white));
    parts.push_back(part(diagonal(5, {0, 0}, {cw, ch}).united(diagonal(5, {cw, 0}, {0, ch})), red));
    parts.push_back(part(rect(cw / 2 - 9, 0, 18, ch).united(rect(0, ch / 2 - 9, cw, 18)), Qt::white));
    parts.push_back(part(rect(cw / 2 - 5, 0, 10, ch).united(rect(0, ch / 2 - 5, cw, 10)), red));
    // The large star under the canton and the Southern Cross.
    parts.push_back(part(star(QPointF(cw / 2, H * 0.75), 15, 7, 7), Qt::white));
    for (const auto &[p, r] : {std::pair{QPointF(165, 26), 7.0}, std::pair{QPointF(142, 62), 7.0},
                               std::pair{QPointF(190, 54), 7.0}, std::pair{QPointF(165, 116), 8.0},
                               std::pair{QPointF(178, 78), 4.0}})
        parts.push_back(part(star(p, r, r * 0.45, r < 5 ? 5 : 7), Qt::white));
    return parts;
}

std::vector<FlagPart> tunisia()
{
    const QColor red(0xe7, 0x00, 0x13);
    const QPointF c(W / 2, H / 2);
    std::vector<FlagPart> parts;
    parts.push_back(part(rect(0, 0, W, H), red));
    parts.push_back(part(circle(c, 36), Qt::white));
    // The crescent is a red disc of radius 27 minus a disc of radius 22 shifted 7 right, drawn on
    // the white disc of radius 36.
    parts.push_back(part(circle(c, 27).subtracted(circle(c + QPointF(7, 0), 22)), red));
    parts.push_back(part(star(c + QPointF(7, 0), 15, 6, 5, 180), red));
    return parts;
}

std::vector<FlagPart> germany()
{
    return horizontalBands({QColor(0x10, 0x10, 0x10), QColor(0xdd, 0x00, 0x00), QColor(0xff, 0xce, 0x00)});
}

std::vector<FlagPart> japan()
{
    std::vector<FlagPart> parts;
    parts.push_back(part(rect(0, 0, W, H), QColor(0xf8, 0xf8, 0xf8)));
    parts.push_back(part(circle(QPointF(W / 2, H / 2), H * 0.3), QColor(0xbc, 0x00, 0x2d)));
    return parts;
}

std::vector<FlagPart> mexico()
{
    const QPointF c(W / 2, H / 2);
    std::vector<FlagPart> parts;
    // The first two thirds are widened by 0.5 to overlap their right neighbour, as in
    // horizontalBands; the last third is exact.
    parts.push_back(part(rect(0, 0, W / 3 + 0.5, H), QColor(0x00, 0x68, 0x47)));
    parts.push_back(part(rect(W / 3, 0, W / 3 + 0.5, H), Qt::white));
    parts.push_back(part(rect(2 * W / 3, 0, W / 3, H), QColor(0xce, 0x11, 0x26)));
    // The emblem, reduced to a wreath, the eagle's body and wings.
    parts.push_back(part(circle(c + QPointF(0, 6), 20).subtracted(circle(c + QPointF(0, 2), 17)), QColor(0x3a, 0x7d, 0x22)));
    parts.push_back(part(ellipse(c + QPointF(0, -2), 9, 12), QColor(0x8b, 0x5a, 0x2b)));
    parts.push_back(part(polygon({c + QPointF(-4, -8), c + QPointF(-18, -14), c + QPointF(-8, 2)}), QColor(0x6b, 0x42, 0x1e)));
    parts.push_back(part(polygon({c + QPointF(4, -8), c + QPointF(18, -14), c + QPointF(8, 2)}), QColor(0x6b, 0x42, 0x1e)));
    return parts;
}

std::vector<FlagPart> greece()
{
    const QColor blue(0x0d, 0x5e, 0xaf);
    std::vector<FlagPart> parts;
    parts.push_back(part(rect(0, 0, W, H), Qt::white));
    // `s` is one ninth of the height, about 15.56. The loop's i of 0, 2, 4, 6 and 8 lays five blue
    // stripes on white, then a blue square 5s wide with a white cross one stripe wide through its
    // middle.
    const double s = H / 9;
    for (int i = 0; i < 9; i += 2)
        parts.push_back(part(rect(0, s * i, W, s), blue));
    parts.push_back(part(rect(0, 0, s * 5, s * 5), blue));
    parts.push_back(part(rect(s * 2, 0, s, s * 5).united(rect(0, s * 2, s * 5, s)), Qt::white));
    return parts;
}

} // namespace

std::vector<FlagPart> flagParts(const QString &team)
{
    if (team == u"Argentina")
        return argentina();
    if (team == u"Brazil")
        return brazil();
    if (team == u"Australia")
        return australia();
    if (team == u"Tunisia")
        return tunisia();
    if (team == u"Germany")
        return germany();
    if (team == u"Japan")
        return japan();
    if (team == u"Mexico")
        return mexico();
    // Any other name, the empty string included, gets this flag.
    return greece();
}

} // namespace trophalia::animgen
