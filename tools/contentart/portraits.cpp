// Head-and-shoulders portraits of the invented players, coaches and referees: flat, friendly
// illustrations, never photographs of anybody.
#include "art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace art {
namespace {

// Every coordinate in this file is fixed to this 150 x 190 canvas.
constexpr int kWidth = 150;
constexpr int kHeight = 190;

// Six tones from light to dark; portrait clamps the skin index to 0..5.
const std::array<QColor, 6> kSkinTones = {
    QColor(0xf3, 0xd2, 0xb8), QColor(0xe8, 0xbe, 0x98), QColor(0xd2, 0xa0, 0x78),
    QColor(0xb0, 0x7c, 0x57), QColor(0x8a, 0x5a, 0x3c), QColor(0x62, 0x40, 0x2c),
};

void background(QPainter &p, const QColor &base, QRandomGenerator &rng)
{
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, base.lighter(135));
    sky.setColorAt(1, base.darker(170));
    p.fillRect(0, 0, kWidth, kHeight, sky);
    // Soft studio light behind the head.
    QRadialGradient glow(QPointF(kWidth * 0.5, 70), 90);
    glow.setColorAt(0, QColor(255, 255, 255, 90));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(0, 0, kWidth, kHeight, glow);
    // Thin diagonal stripes, a different angle per picture.
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 14), 6));
    // The random offset, 0 to 29 px, shifts the whole stripe set sideways; each stripe moves 95 px
    // right over the full height, so the slope is the same in every picture. Starting at -kHeight
    // lets shifted stripes still cover the left edge.
    const int offset = static_cast<int>(rng.bounded(30));
    for (int x = -kHeight; x < kWidth + kHeight; x += 22)
        p.drawLine(x + offset, 0, x + offset + kHeight / 2, kHeight);
    p.restore();
}

QRectF headRect()
{
    // Head ellipse box: x 45..105, y 40..116, centred on (75, 78).
    return {45, 40, 60, 76};
}

QPainterPath torsoPath()
{
    // Shoulders slope from a 36 px neck opening at y 134 (x 57..93) out to the canvas sides at y
    // 176; the bottom edge is the canvas bottom.
    QPainterPath path;
    path.moveTo(0, kHeight);
    path.lineTo(0, 176);
    path.cubicTo(4, 152, 28, 140, 57, 134);
    path.lineTo(93, 134);
    path.cubicTo(122, 140, 146, 152, 150, 176);
    path.lineTo(150, kHeight);
    path.closeSubpath();
    return path;
}

void drawNeck(QPainter &p, const QColor &skin)
{
    QLinearGradient shade(0, 100, 0, 145);
    shade.setColorAt(0, skin.darker(125));
    shade.setColorAt(1, skin.darker(105));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    // The neck runs from y 98 to 146, past the torso's top at 134; it is drawn before the clothes
    // so they cover its lower end.
    p.drawRoundedRect(QRectF(62, 98, 26, 48), 10, 10);
}

void drawTorso(QPainter &p, const QColor &cloth)
{
    QLinearGradient shade(0, 130, kWidth, kHeight);
    shade.setColorAt(0, cloth.lighter(118));
    shade.setColorAt(1, cloth.darker(135));
    p.setPen(QPen(cloth.darker(160), 1.2));
    p.setBrush(shade);
    p.drawPath(torsoPath());
}

void drawPlayerKit(QPainter &p, const Params &params, const QColor &skin)
{
    const QColor kit = params.color(u"kit1"_s, QColor(0x30, 0x60, 0xb0));
    const QColor trim = params.color(u"kit2"_s, Qt::white);
    drawTorso(p, kit);
    // Stripes down the shoulders.
    p.save();
    // Clipping to the torso cuts the shoulder stripes off at its outline.
    p.setClipPath(torsoPath());
    p.setPen(QPen(trim, 4));
    p.drawLine(QPointF(18, 150), QPointF(2, 190));
    p.drawLine(QPointF(132, 150), QPointF(148, 190));
    p.restore();
    // V neck with a collar band.
    QPainterPath vee;
    vee.moveTo(60, 134);
    vee.lineTo(75, 156);
    vee.lineTo(90, 134);
    vee.closeSubpath();
    p.setPen(QPen(trim, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Filled with darker skin, so the vee reads as the throat inside the collar band.
    p.setBrush(skin.darker(110));
    p.drawPath(vee);
    // Crest and shirt number.
    QPainterPath crest;
    crest.moveTo(104, 158);
    crest.lineTo(116, 158);
    crest.lineTo(116, 166);
    // The control point equals the end point, so this segment is a straight line to the crest's
    // tip.
    crest.quadTo(110, 174, 110, 174);
    crest.quadTo(104, 168, 104, 166);
    crest.closeSubpath();
    p.setPen(QPen(trim.darker(130), 1));
    p.setBrush(trim);
    p.drawPath(crest);
    const int number = params.number(u"number"_s);
    // The number defaults to 0, so a player without one, or with a negative one, gets no number.
    if (number > 0) {
        QFont font(u"DejaVu Sans"_s);
        font.setBold(true);
        font.setPixelSize(15);
        p.setFont(font);
        p.setPen(trim);
        p.drawText(QRectF(32, 156, 34, 22), Qt::AlignCenter, QString::number(number));
    }
}

void drawCoachSuit(QPainter &p, const Params &params)
{
    const QColor tie = params.color(u"kit1"_s, QColor(0x90, 0x20, 0x20));
    const QColor suit = params.color(u"suit"_s, QColor(0x2a, 0x2e, 0x3a));
    drawTorso(p, suit);
    // Shirt, tie and lapels.
    QPainterPath shirt;
    // The white shirt triangle runs from the neck opening to the canvas bottom; the tie and then
    // the lapels are painted over it.
    shirt.moveTo(57, 134);
    shirt.lineTo(75, 190);
    shirt.lineTo(93, 134);
    shirt.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf4, 0xf4, 0xf0));
    p.drawPath(shirt);
    QPainterPath knot;
    knot.addRoundedRect(QRectF(70, 137, 10, 9), 3, 3);
    QPainterPath blade;
    blade.moveTo(71, 145);
    blade.lineTo(79, 145);
    blade.lineTo(82, 178);
    blade.lineTo(75, 186);
    blade.lineTo(68, 178);
    blade.closeSubpath();
    p.setBrush(tie);
    p.drawPath(knot);
    p.setBrush(tie.darker(112));
    p.drawPath(blade);
    p.setPen(QPen(suit.darker(170), 1.5));
    p.setBrush(suit.lighter(112));
    QPainterPath left;
    left.moveTo(57, 134);
    left.lineTo(48, 150);
    left.lineTo(58, 156);
    left.lineTo(72, 190);
    left.lineTo(75, 190);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(93, 134);
    right.lineTo(102, 150);
    right.lineTo(92, 156);
    right.lineTo(78, 190);
    right.lineTo(75, 190);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    // A small badge of the federation on the lapel.
    p.setPen(Qt::NoPen);
    // kit2 colours the lapel badge; kit1 is the tie.
    p.setBrush(params.color(u"kit2"_s, Qt::white));
    p.drawEllipse(QPointF(108, 160), 3.2, 3.2);
}

void drawRefereeShirt(QPainter &p, const Params &params)
{
    const QColor shirt = params.color(u"kit1"_s, QColor(0x1c, 0x1c, 0x22));
    const QColor trim = params.color(u"kit2"_s, QColor(0xe8, 0xe8, 0xe8));
    drawTorso(p, shirt);
    // Collar.
    QPainterPath collar;
    collar.moveTo(56, 134);
    collar.lineTo(75, 146);
    collar.lineTo(94, 134);
    collar.lineTo(98, 142);
    collar.lineTo(75, 156);
    collar.lineTo(52, 142);
    collar.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(trim);
    p.drawPath(collar);
    // Pocket badge and the whistle's cord.
    p.setBrush(QColor(0xf2, 0xc2, 0x1a));
    p.drawRoundedRect(QRectF(100, 160, 16, 12), 2, 2);
    p.setPen(QPen(QColor(0xd0, 0x30, 0x30), 1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath cord;
    cord.moveTo(64, 142);
    cord.quadTo(60, 172, 78, 176);
    p.drawPath(cord);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc8, 0xc8, 0xd0));
    p.drawRoundedRect(QRectF(76, 172, 11, 6), 2, 2);
}

QPainterPath hairTop(int style, QRandomGenerator &rng)
{
    const QRectF head = headRect();
    QPainterPath cap;
    // The cap is the head ellipse grown 4 px to each side, 7 px upward and 2 px down.
    cap.addEllipse(head.adjusted(-4, -7, 4, 2));
    // The fringe: everything above a gently waving line.
    double fringe = 64;
    // Smaller values raise the fringe line on the forehead: 64 by default, 58 for style 1 and 57
    // for style 7.
    if (style == 1)
        fringe = 58; // buzz
    if (style == 7)
        fringe = 57; // slicked back
    QPainterPath above;
    above.moveTo(0, 0);
    above.lineTo(kWidth, 0);
    above.lineTo(kWidth, 82);
    above.lineTo(106, 82);
    // Amplitude 2 to 4 from one rng draw. The line runs right to left from x 104 to 50 in 6 px
    // steps; left of x 75 it climbs 0.08 px per px, 2 px higher at x 50, so the fringe sweeps up
    // to one side.
    const double wave = 2.0 + rng.bounded(3);
    for (int x = 104; x >= 46; x -= 6) {
        const double y = fringe + std::sin(x * 0.35) * wave - (x < 75 ? (75 - x) * 0.08 : 0);
        above.lineTo(x, y);
    }
    above.lineTo(44, 82);
    above.lineTo(0, 82);
    above.closeSubpath();
    // Only the part of the cap above the wavy line remains as hair.
    return cap.intersected(above);
}

void drawHairBack(QPainter &p, int style, const QColor &hair)
{
    // Only style 3 has long hair behind the head; portrait paints it before the neck and clothes
    // so they cover its lower part.
    if (style != 3)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(hair.darker(115));
    p.drawRoundedRect(QRectF(38, 44, 74, 96), 30, 30);
}

void drawHair(QPainter &p, int style, const QColor &hair, QRandomGenerator &rng)
{
    p.setPen(Qt::NoPen);
    const QRectF head = headRect();
    switch (style) {
    case 2: { // curls
        // Curls and spikes sit on the short style-1 cap.
        p.setBrush(hair);
        p.drawPath(hairTop(1, rng));
        for (int i = 0; i < 26; ++i) {
            // 26 circles of radius 7.5 from angle 1.02 π to 1.97 π; with y pointing down these lie
            // along the top of an ellipse slightly larger than the head and 6 px higher,
            // alternating two shades.
            const double a = std::numbers::pi * (1.02 + i * 0.95 / 25.0);
            const QPointF c(head.center().x() + std::cos(a) * (head.width() / 2 + 2),
                            head.center().y() - 6 + std::sin(a) * (head.height() / 2 + 1));
            p.setBrush(i % 2 ? hair : hair.lighter(112));
            p.drawEllipse(c, 7.5, 7.5);
        }
        break;
    }
    case 4: { // bald on top, short at the sides
        p.setBrush(hair);
        // Style 4 draws only two side tufts, 9 x 22 px, at the head's edges, and takes nothing
        // from rng.
        p.drawRoundedRect(QRectF(head.left() - 2, 66, 9, 22), 4, 4);
        p.drawRoundedRect(QRectF(head.right() - 7, 66, 9, 22), 4, 4);
        break;
    }
    case 6: { // spikes
        p.setBrush(hair);
        p.drawPath(hairTop(1, rng));
        QPainterPath spikes;
        // Triangles starting at x 50, 58 and so on up to 90, six in all, with tips at a random
        // height from y 30 to 34.
        for (int x = 50; x <= 96; x += 8) {
            spikes.moveTo(x, 50);
            spikes.lineTo(x + 4, 30 + rng.bounded(5));
            spikes.lineTo(x + 9, 48);
            spikes.closeSubpath();
        }
        p.drawPath(spikes);
        break;
    }
    default: {
        // Every other style fills its own cap with a gradient lighter at the top; style 1 replaces
        // it with flat hair colour at 75 % opacity so the scalp shows through.
        QLinearGradient shine(0, head.top() - 8, 0, 70);
        shine.setColorAt(0, hair.lighter(135));
        shine.setColorAt(1, hair);
        p.setBrush(shine);
        QColor top = hair;
        if (style == 1)
            top.setAlphaF(0.75f);
        if (style == 1)
            p.setBrush(top);
        p.drawPath(hairTop(style, rng));
        // Sideburns, hugging the edge of the face.
        p.save();
        QPainterPath face;
        face.addEllipse(head);
        // Clipped to the face ellipse so the sideburns follow its edge.
        p.setClipPath(face);
        p.setBrush(hair);
        p.drawRoundedRect(QRectF(head.left() - 2, 58, 7, 22), 3, 3);
        p.drawRoundedRect(QRectF(head.right() - 5, 58, 7, 22), 3, 3);
        p.restore();
        if (style == 5) { // parting
            p.setPen(QPen(hair.darker(150), 1.5));
            // Style 5 adds a parting line on the left of the crown.
            p.drawLine(QPointF(62, 44), QPointF(60, 60));
        }
        break;
    }
    }
}

void drawFace(QPainter &p, const QColor &skin, const QColor &hair, int beard, QRandomGenerator &rng)
{
    const QRectF head = headRect();
    // Ears.
    p.setPen(Qt::NoPen);
    p.setBrush(skin.darker(108));
    // Ears first, so the head drawn next covers their inner halves.
    p.drawEllipse(QRectF(head.left() - 6, 72, 11, 18));
    p.drawEllipse(QRectF(head.right() - 5, 72, 11, 18));
    // Head.
    QRadialGradient light(QPointF(head.center().x() - 10, head.top() + 22), 60);
    light.setColorAt(0, skin.lighter(108));
    light.setColorAt(1, skin.darker(112));
    p.setBrush(light);
    p.drawEllipse(head);
    // Beard before the mouth.
    if (beard > 0) {
        QPainterPath jaw;
        jaw.addEllipse(head);
        QPainterPath below;
        // The beard is the head ellipse below y 92. beard 1 gives faint stubble at 28 % opacity;
        // any other positive value gives a full beard at 92 %, but only beard 2 adds the skin
        // patch around the mouth and the moustache.
        below.addRect(QRectF(0, 92, kWidth, 60));
        QColor shade = hair;
        shade.setAlphaF(beard == 1 ? 0.28f : 0.92f);
        p.setBrush(shade);
        p.drawPath(jaw.intersected(below));
        if (beard == 2) {
            p.setBrush(skin.darker(104));
            p.drawEllipse(QRectF(65, 101, 20, 10));
        }
    }
    // Eyes.
    const double eyeY = 80;
    // One draw in three gives blue irises, the others brown.
    const QColor iris = rng.bounded(3) == 0 ? QColor(0x4a, 0x6e, 0x8e) : QColor(0x3b, 0x2a, 0x1e);
    for (const double x : {63.0, 87.0}) {
        p.setBrush(QColor(0xfb, 0xfb, 0xf8));
        p.drawEllipse(QPointF(x, eyeY), 6.2, 3.8);
        p.setBrush(iris);
        p.drawEllipse(QPointF(x, eyeY), 3.0, 3.0);
        p.setBrush(QColor(0x15, 0x10, 0x10));
        p.drawEllipse(QPointF(x, eyeY), 1.4, 1.4);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x + 1.1, eyeY - 1.1), 0.8, 0.8);
    }
    // Eyebrows.
    p.setPen(QPen(hair.darker(120), 2.6, Qt::SolidLine, Qt::RoundCap));
    // 0 to 2: the inner brow ends rise by the full lift and the outer ends by half, so a higher
    // value looks more raised.
    const double lift = rng.bounded(3);
    p.drawLine(QPointF(56, 72 - lift * 0.5), QPointF(69, 71 - lift));
    p.drawLine(QPointF(81, 71 - lift), QPointF(94, 72 - lift * 0.5));
    // Nose.
    p.setPen(QPen(skin.darker(135), 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath nose;
    nose.moveTo(75, 82);
    nose.quadTo(71, 93, 72, 95);
    nose.quadTo(75, 97, 79, 95);
    p.setBrush(Qt::NoBrush);
    p.drawPath(nose);
    // Moustache with the full beard.
    if (beard == 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(hair);
        p.drawRoundedRect(QRectF(65, 98, 20, 5), 2.5, 2.5);
    }
    // Mouth: a smile or a calm line.
    p.setPen(QPen(QColor(0x9a, 0x3c, 0x3c), 2.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath mouth;
    // 2.5 to 5.5 px; the control point lies below the corners, so the curve bends down into a
    // smile whose middle drops by half that amount, e.g. 2 px for a value of 4.
    const double smile = 2.5 + rng.bounded(4);
    mouth.moveTo(66, 105);
    mouth.quadTo(75, 105 + smile, 84, 105);
    p.drawPath(mouth);
    // A touch of colour on the cheeks.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0x70, 0x60, 35));
    p.drawEllipse(QPointF(58, 93), 6, 4);
    p.drawEllipse(QPointF(92, 93), 6, 4);
}

void vignette(QPainter &p)
{
    // Clear out to 60 % of a 142.5 px radius, about 85 px from the centre, then darkening to alpha
    // 90 at the edge.
    QRadialGradient edge(QPointF(kWidth / 2.0, kHeight / 2.0), kHeight * 0.75);
    edge.setColorAt(0.6, QColor(0, 0, 0, 0));
    edge.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(0, 0, kWidth, kHeight, edge);
}

} // namespace

QImage portrait(const Params &params)
{
    // The one rng is consumed in a fixed order: background stripes, then face (iris, brows,
    // smile), then hair. Reordering the drawing steps or adding a draw changes every later choice
    // for the same seed. A missing seed means 1.
    QRandomGenerator rng(static_cast<quint32>(params.number(u"seed"_s, 1)));
    // Opaque RGB32; the background fills the whole canvas before anything else.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QString role = params.text(u"role"_s, u"player"_s);
    // The skin index defaults to 0 and is clamped to the six tones, so 9 picks the darkest.
    const QColor skinTone = kSkinTones.at(static_cast<std::size_t>(std::clamp(params.number(u"skin"_s), 0, 5)));
    const QColor hair = params.color(u"hair"_s, QColor(0x2a, 0x1d, 0x14));
    const int style = params.number(u"style"_s, 0);
    const int beard = params.number(u"beard"_s, 0);
    // Painted back to front: background, long hair, neck, clothing, face, hair, glasses, vignette.
    background(p, params.color(u"bg"_s, QColor(0x3c, 0x5a, 0x78)), rng);
    drawHairBack(p, style, hair);
    drawNeck(p, skinTone);
    // Any role other than coach or referee, including a missing one, draws a player.
    if (role == u"coach"_s)
        drawCoachSuit(p, params);
    else if (role == u"referee"_s)
        drawRefereeShirt(p, params);
    else
        drawPlayerKit(p, params, skinTone);
    drawFace(p, skinTone, hair, beard, rng);
    drawHair(p, style, hair, rng);
    // Glasses appear only for a coach with glasses=1.
    if (role == u"coach"_s && params.number(u"glasses"_s) == 1) {
        p.setPen(QPen(QColor(0x22, 0x22, 0x22), 1.8));
        p.setBrush(QColor(255, 255, 255, 30));
        p.drawRoundedRect(QRectF(54, 74, 18, 12), 4, 4);
        p.drawRoundedRect(QRectF(78, 74, 18, 12), 4, 4);
        p.drawLine(QPointF(72, 79), QPointF(78, 79));
    }
    vignette(p);
    return image;
}

QImage nobody(const Params &params)
{
    // The placeholder ignores every parameter and uses no randomness, so each call gives the same
    // picture.
    Q_UNUSED(params);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(0x5a, 0x62, 0x6e));
    sky.setColorAt(1, QColor(0x2c, 0x30, 0x38));
    p.fillRect(image.rect(), sky);
    const QColor figure(0x8c, 0x94, 0xa0);
    p.setPen(Qt::NoPen);
    p.setBrush(figure);
    p.drawPath(torsoPath());
    // The portraits' torso, neck and head geometry as one grey silhouette, with a question mark
    // set in the head.
    p.drawRoundedRect(QRectF(62, 98, 26, 44), 10, 10);
    p.drawEllipse(headRect());
    QFont font(u"DejaVu Sans"_s);
    font.setBold(true);
    font.setPixelSize(44);
    p.setFont(font);
    p.setPen(QColor(0x5a, 0x62, 0x6e));
    p.drawText(headRect(), Qt::AlignCenter, u"?"_s);
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(QColor(0xe6, 0xe8, 0xec));
    p.drawText(QRectF(0, 160, kWidth, 20), Qt::AlignCenter, u"SIN FOTO"_s);
    vignette(p);
    return image;
}

} // namespace art
