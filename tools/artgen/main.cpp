// Draws the main menu's built-in pictures: background, title, button pictures, pointer, icon.
//   trophalia-artgen OUTPUT_FOLDER
// The pictures are committed under src/gui/resources/shell/; run this again after changing it.
#include "artkit/artkit.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <functional>

using namespace Qt::StringLiterals;
using namespace trophalia::artkit;

namespace {

const QColor kDeepGreen(18, 52, 30);
const QColor kPitch(38, 104, 54);

// The menu's outline: a rounded body with a raised title tab on the left.
QPainterPath menuOutline()
{
    // The 500 x 300 picture keeps a 4 px margin at the sides and bottom. The body runs from y 22
    // to 296, the title tab rises from y 4 and overlaps the body down to y 74, and a small rounded
    // block sits top right from x 440 to 492. simplified() merges the overlapping pieces into one
    // contour, so the rim stroke and the inside test in liftBlackInside see only the outer border.
    QPainterPath body;
    body.addRoundedRect(QRectF(4, 22, 492, 274), 26, 26);
    QPainterPath tab;
    tab.addRoundedRect(QRectF(10, 4, 316, 70), 22, 22);
    QPainterPath corner;
    corner.addRoundedRect(QRectF(440, 6, 52, 40), 14, 14);
    return body.united(tab).united(corner).simplified();
}

void drawBackground(const QString &out)
{
    // RGB32 has no alpha channel, so the window's shape is carried by the black fill alone rather
    // than by transparency.
    QImage image(500, 300, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = menuOutline();

    // Pitch with mowing stripes.
    p.save();
    // The clip keeps the grass, stripes, markings and bands inside the outline, so the full-width
    // fills below may overrun it; restore() lifts the clip before the rim is drawn.
    p.setClipPath(outline);
    QLinearGradient grass(0, 0, 0, 300);
    grass.setColorAt(0, QColor(30, 86, 44));
    grass.setColorAt(1, QColor(22, 64, 34));
    p.fillRect(image.rect(), grass);
    // Each stripe is a parallelogram 22 px wide that leans 160 px right from bottom to top, with
    // starts 44 px apart, leaving an equal gap. Starting at x = -300 lets stripes that begin left
    // of the canvas still cover its left edge: the one from x = -168 reaches x = -8..14 at the
    // top.
    for (int x = -300; x < 500; x += 44) {
        QPainterPath stripe;
        stripe.moveTo(x, 300);
        stripe.lineTo(x + 22, 300);
        stripe.lineTo(x + 22 + 160, 0);
        stripe.lineTo(x + 160, 0);
        stripe.closeSubpath();
        // An alpha of 10 out of 255 only faintly lightens the grass.
        p.fillPath(stripe, QColor(255, 255, 255, 10));
    }
    // Faint pitch markings.
    p.setPen(QPen(QColor(255, 255, 255, 34), 2));
    p.setBrush(Qt::NoBrush);
    // A centre circle of radius 62 and a halfway line from the body's top (y 22) to its bottom (y
    // 296).
    p.drawEllipse(QPointF(404, 190), 62, 62);
    p.drawLine(QPointF(404, 22), QPointF(404, 296));
    // Title band.
    QLinearGradient band(0, 4, 0, 74);
    band.setColorAt(0, QColor(10, 34, 20, 235));
    band.setColorAt(1, QColor(14, 44, 26, 200));
    // The gradient spans y 4 to 74, the tab's height, but only the top 66 px are filled, so the
    // band ends inside the tab.
    p.fillRect(QRectF(0, 0, 500, 66), band);
    // Darker panel behind the bottom row.
    p.fillRect(QRectF(0, 240, 500, 60), QColor(8, 28, 16, 150));
    p.restore();

    // Golden rim.
    p.setPen(QPen(kGold, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.setPen(QPen(QColor(255, 238, 190, 90), 1));
    // A 1 px pale copy of the outline, shifted 1 px down, acts as a highlight just below the gold.
    p.drawPath(QTransform::fromTranslate(0, 1).map(outline));
    p.end();
    // Runs after p.end() so the pixel pass sees the finished painting; any exact black left inside
    // the outline becomes (1, 1, 1), so the window is not cut there.
    liftBlackInside(image, outline);
    image.save(out);
}

void drawTitle(const QString &out)
{
    // A transparent 300 x 52 canvas; the text is turned into a path so it can take a gradient
    // fill, a shadow and an outline.
    QImage image = blank(300, 52);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(30);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    QPainterPath text;
    // Baseline at y 34, 6 px from the left edge, with 2 px added between letters.
    text.addText(6, 34, font, u"TROPHALIA"_s);
    // The shadow is painted first, offset 2 px right and down, so the gold fill later covers all
    // of it but the offset edge.
    p.fillPath(text.translated(2, 2), QColor(0, 0, 0, 140));
    // Three stops, pale gold through kGold to dark brown, between y 8 and 36, around the baseline
    // at 34.
    QLinearGradient gold(0, 8, 0, 36);
    gold.setColorAt(0, QColor(255, 236, 160));
    gold.setColorAt(0.5, kGold);
    gold.setColorAt(1, QColor(170, 120, 40));
    p.fillPath(text, gold);
    p.setPen(QPen(QColor(90, 60, 10), 1));
    p.drawPath(text);
    QFont small(u"DejaVu Sans"_s);
    small.setPixelSize(11);
    small.setBold(true);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(small);
    p.setPen(kCream);
    // The subtitle box spans y 37 to 51, just under the title's baseline and inside the 52 px
    // height.
    p.drawText(QRect(8, 37, 290, 14), Qt::AlignLeft | Qt::AlignVCenter, u"TOURNAMENT COMPANION"_s);
    p.end();
    image.save(out);
}

// A round badge with a gradient, on which a pictogram is drawn in cream.
void drawBadge(const QString &out, int size, const std::function<void(QPainter &, double)> &pictogram)
{
    QImage image = blank(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    // The gradient centre sits up and left of the middle, so the disc is lightest there and
    // darkens to deep green toward the lower right.
    QRadialGradient fill(QPointF(s * 0.35, s * 0.3), s * 0.8);
    fill.setColorAt(0, QColor(70, 150, 84));
    fill.setColorAt(1, QColor(16, 60, 30));
    p.setPen(QPen(kGold, std::max(1.0, s / 24)));
    p.setBrush(fill);
    // Pen width and inset share m = max(1, s/24): for s = 48, m = 2, so the circle spans 2..46 and
    // its 2 px stroke 1..47, keeping the ring inside the canvas; for 20 and 18 px m is clamped to
    // 1.
    const double m = std::max(1.0, s / 24);
    p.drawEllipse(QRectF(m, m, s - 2 * m, s - 2 * m));
    // The pictogram pen scales the same way: 3 px at 48, 4 px at 64, and the 1.5 px floor for the
    // 20 and 18 px badges. With NoBrush the pictograms are outlines unless a lambda sets a brush,
    // and a lambda's pen or brush changes end with its badge.
    p.setPen(QPen(kCream, std::max(1.5, s / 16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    pictogram(p, s);
    p.end();
    image.save(out);
}

void writeIcons(const QString &dir)
{
    // Every pictogram is given in fractions of s, so it scales with the badge; the menu button
    // badges are 48 px. This one is a score box with the text 2:1 at 0.26 s, 12 px on a 48 px
    // badge.
    drawBadge(dir + u"/matches.png"_s, 48, [](QPainter &p, double s) {
        p.drawRoundedRect(QRectF(s * 0.2, s * 0.3, s * 0.6, s * 0.4), 3, 3);
        QFont f(u"DejaVu Sans"_s);
        f.setPixelSize(static_cast<int>(s * 0.26));
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(s * 0.2, s * 0.3, s * 0.6, s * 0.4), Qt::AlignCenter, u"2:1"_s);
    });
    drawBadge(dir + u"/teams.png"_s, 48, [](QPainter &p, double s) {
        QPolygonF shirt;
        // The shirt outline is listed in fractions and scaled by s below; the translucent cream
        // brush fills it faintly inside the cream stroke.
        shirt << QPointF(0.34, 0.24) << QPointF(0.44, 0.22) << QPointF(0.5, 0.28) << QPointF(0.56, 0.22)
              << QPointF(0.66, 0.24) << QPointF(0.8, 0.38) << QPointF(0.72, 0.46) << QPointF(0.66, 0.4)
              << QPointF(0.66, 0.76) << QPointF(0.34, 0.76) << QPointF(0.34, 0.4) << QPointF(0.28, 0.46)
              << QPointF(0.2, 0.38);
        for (QPointF &pt : shirt)
            pt *= s;
        p.setBrush(QColor(244, 241, 230, 60));
        p.drawPolygon(shirt);
    });
    // A head circle above a shoulder curve; the path is left open, so only the arc is stroked.
    drawBadge(dir + u"/players.png"_s, 48, [](QPainter &p, double s) {
        p.drawEllipse(QPointF(s * 0.5, s * 0.34), s * 0.11, s * 0.11);
        QPainterPath body;
        body.moveTo(s * 0.28, s * 0.76);
        body.cubicTo(s * 0.28, s * 0.5, s * 0.72, s * 0.5, s * 0.72, s * 0.76);
        p.drawPath(body);
    });
    drawBadge(dir + u"/stadiums.png"_s, 48, [](QPainter &p, double s) {
        // Two nested ellipses, with short lines down from the outer ellipse's sides and two posts
        // rising from its top edge.
        p.drawEllipse(QRectF(s * 0.18, s * 0.36, s * 0.64, s * 0.3));
        p.drawEllipse(QRectF(s * 0.32, s * 0.44, s * 0.36, s * 0.14));
        p.drawLine(QPointF(s * 0.18, s * 0.51), QPointF(s * 0.18, s * 0.62));
        p.drawLine(QPointF(s * 0.82, s * 0.51), QPointF(s * 0.82, s * 0.62));
        p.drawLine(QPointF(s * 0.3, s * 0.36), QPointF(s * 0.3, s * 0.24));
        p.drawLine(QPointF(s * 0.7, s * 0.36), QPointF(s * 0.7, s * 0.24));
    });
    // Two pages that curve out from a spine at x 0.5 s and back; the last lineTo draws the spine
    // itself.
    drawBadge(dir + u"/history.png"_s, 48, [](QPainter &p, double s) {
        QPainterPath book;
        book.moveTo(s * 0.5, s * 0.32);
        book.cubicTo(s * 0.42, s * 0.26, s * 0.3, s * 0.26, s * 0.22, s * 0.3);
        book.lineTo(s * 0.22, s * 0.72);
        book.cubicTo(s * 0.3, s * 0.68, s * 0.42, s * 0.68, s * 0.5, s * 0.74);
        book.cubicTo(s * 0.58, s * 0.68, s * 0.7, s * 0.68, s * 0.78, s * 0.72);
        book.lineTo(s * 0.78, s * 0.3);
        book.cubicTo(s * 0.7, s * 0.26, s * 0.58, s * 0.26, s * 0.5, s * 0.32);
        book.lineTo(s * 0.5, s * 0.74);
        p.drawPath(book);
    });
    drawBadge(dir + u"/ball.png"_s, 48, [](QPainter &p, double s) { ball(p, QPointF(s / 2, s / 2), s * 0.28); });
    drawBadge(dir + u"/referees.png"_s, 48, [](QPainter &p, double s) {
        // Each card is drawn around its own translated origin and rotated there, yellow tilted
        // left and red tilted right; save/restore keeps each transform and NoPen to its own card.
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 200, 40));
        p.translate(s * 0.42, s * 0.5);
        p.rotate(-12);
        p.drawRoundedRect(QRectF(-s * 0.13, -s * 0.2, s * 0.26, s * 0.36), 2, 2);
        p.restore();
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 40, 40));
        p.translate(s * 0.6, s * 0.52);
        p.rotate(14);
        p.drawRoundedRect(QRectF(-s * 0.13, -s * 0.2, s * 0.26, s * 0.36), 2, 2);
        p.restore();
    });
    drawBadge(dir + u"/scorers.png"_s, 48, [](QPainter &p, double s) {
        // A goal with a ball in its net.
        p.drawLine(QPointF(s * 0.2, s * 0.72), QPointF(s * 0.2, s * 0.32));
        p.drawLine(QPointF(s * 0.2, s * 0.32), QPointF(s * 0.8, s * 0.32));
        p.drawLine(QPointF(s * 0.8, s * 0.32), QPointF(s * 0.8, s * 0.72));
        // save/restore confines the thin translucent net pen to the net lines, which are drawn
        // before the ball.
        p.save();
        p.setPen(QPen(QColor(244, 241, 230, 110), 1));
        for (double x = 0.3; x < 0.8; x += 0.1)
            p.drawLine(QPointF(s * x, s * 0.34), QPointF(s * x, s * 0.72));
        for (double y = 0.42; y < 0.72; y += 0.1)
            p.drawLine(QPointF(s * 0.22, s * y), QPointF(s * 0.78, s * y));
        p.restore();
        ball(p, QPointF(s * 0.6, s * 0.6), s * 0.11);
    });
    drawBadge(dir + u"/today.png"_s, 48, [](QPainter &p, double s) {
        // A calendar page with a header bar, two binding rings and a small ball in the body.
        p.drawRoundedRect(QRectF(s * 0.24, s * 0.28, s * 0.52, s * 0.46), 3, 3);
        p.drawLine(QPointF(s * 0.24, s * 0.4), QPointF(s * 0.76, s * 0.4));
        p.drawLine(QPointF(s * 0.36, s * 0.22), QPointF(s * 0.36, s * 0.32));
        p.drawLine(QPointF(s * 0.64, s * 0.22), QPointF(s * 0.64, s * 0.32));
        ball(p, QPointF(s * 0.5, s * 0.575), s * 0.1);
    });
    drawBadge(dir + u"/internet.png"_s, 48, [](QPainter &p, double s) {
        const QPointF c(s / 2, s / 2);
        // A globe: the outer circle, a narrow ellipse for the meridian and three horizontal lines.
        p.drawEllipse(c, s * 0.27, s * 0.27);
        p.drawEllipse(c, s * 0.12, s * 0.27);
        p.drawLine(QPointF(s * 0.23, s * 0.5), QPointF(s * 0.77, s * 0.5));
        p.drawLine(QPointF(s * 0.28, s * 0.37), QPointF(s * 0.72, s * 0.37));
        p.drawLine(QPointF(s * 0.28, s * 0.63), QPointF(s * 0.72, s * 0.63));
    });

    // The small badges are 20 px and the close badge 18 px; the letter i is set at 0.7 s, 14 px.
    drawBadge(dir + u"/credits.png"_s, 20, [](QPainter &p, double s) {
        QFont f(u"DejaVu Serif"_s);
        f.setPixelSize(static_cast<int>(s * 0.7));
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, u"i"_s);
    });
    drawBadge(dir + u"/localtime.png"_s, 20, [](QPainter &p, double s) {
        // Clock hands, with a 1.6 px pen replacing the 1.5 px default for this size.
        p.setPen(QPen(kCream, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s / 2, s / 2), QPointF(s / 2, s * 0.24));
        p.drawLine(QPointF(s / 2, s / 2), QPointF(s * 0.7, s * 0.58));
    });
    drawBadge(dir + u"/gameoptions.png"_s, 20, [](QPainter &p, double s) {
        // A controller: a rounded body, a cross on the left and two points for buttons on the
        // right.
        p.setPen(QPen(kCream, 1.4));
        p.drawRoundedRect(QRectF(s * 0.2, s * 0.34, s * 0.6, s * 0.32), 3, 3);
        p.drawLine(QPointF(s * 0.3, s * 0.5), QPointF(s * 0.42, s * 0.5));
        p.drawLine(QPointF(s * 0.36, s * 0.44), QPointF(s * 0.36, s * 0.56));
        p.drawPoint(QPointF(s * 0.64, s * 0.46));
        p.drawPoint(QPointF(s * 0.7, s * 0.54));
    });
    drawBadge(dir + u"/close.png"_s, 18, [](QPainter &p, double s) {
        p.setPen(QPen(kCream, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.32, s * 0.32), QPointF(s * 0.68, s * 0.68));
        p.drawLine(QPointF(s * 0.68, s * 0.32), QPointF(s * 0.32, s * 0.68));
    });
    // The program icon, 64 px, a ball of radius 19.2.
    drawBadge(dir + u"/icon.png"_s, 64, [](QPainter &p, double s) { ball(p, QPointF(s / 2, s / 2), s * 0.3); });
}

// A pointing hand; its hot spot is the tip of the finger at (9, 2).
void drawHand(const QString &out)
{
    // A 32 x 32 cursor on a transparent canvas. The path starts at the fingertip, runs down the
    // finger's right side to x 12, over three knuckle bumps ending at x 24, round the palm, out
    // along the thumb on the left and back up to the tip.
    QImage image = blank(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.moveTo(9, 2);
    hand.cubicTo(11, 2, 12, 3, 12, 5);
    hand.lineTo(12, 12);
    hand.cubicTo(13, 10.5, 16, 10.5, 16, 13);
    hand.cubicTo(17, 11.5, 20, 11.5, 20, 14);
    hand.cubicTo(21, 12.5, 24, 13, 24, 15.5);
    hand.lineTo(24, 22);
    hand.cubicTo(24, 26, 22, 29, 18, 29);
    hand.lineTo(13, 29);
    hand.cubicTo(10, 29, 8.5, 27, 7, 25);
    hand.lineTo(3.5, 19);
    hand.cubicTo(2.5, 17, 4.5, 15.5, 6.5, 17);
    hand.lineTo(6, 17.5);
    hand.lineTo(6, 5);
    hand.cubicTo(6, 3, 7, 2, 9, 2);
    hand.closeSubpath();
    // White fill with a black 1.2 px outline; the three lines below mark the folded fingers at x
    // 12, 16 and 20.
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1.2));
    p.drawPath(hand);
    p.setPen(QPen(QColor(0, 0, 0, 160), 0.8));
    p.drawLine(QPointF(12, 12), QPointF(12, 17));
    p.drawLine(QPointF(16, 13), QPointF(16, 17));
    p.drawLine(QPointF(20, 14), QPointF(20, 17));
    p.end();
    image.save(out);
}

} // namespace

int main(int argc, char **argv)
{
    // runGenerator checks the single folder argument and creates the folder before this lambda
    // writes the pictures into it.
    return runGenerator(argc, argv, "trophalia-artgen", [](const QString &dir) {
        drawBackground(dir + u"/background.png"_s);
        drawTitle(dir + u"/title.png"_s);
        writeIcons(dir);
        drawHand(dir + u"/hand.png"_s);
    });
}
