// Draws the pictures of the web windows: the six banners and the background of the banner panel,
// and the back, forward and stop buttons of the web links browser.
//   trophalia-webart OUTPUT_FOLDER
// The pictures are committed under src/gui/resources/web/; run this again after changing it.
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

// drawBanner places the seal, title and VISIT tag at fixed coordinates that assume this 360 by 48
// size.
constexpr int kBannerWidth = 360;
constexpr int kBannerHeight = 48;
constexpr int kPanelWidth = 380;
constexpr int kPanelHeight = 64;
constexpr int kButtonSize = 26;

// spacing is in pixels added between letters; zero keeps the font's default spacing.
QFont font(int pixels, bool bold, double spacing = 0)
{
    QFont f(u"DejaVu Sans"_s);
    f.setPixelSize(pixels);
    f.setBold(bold);
    if (spacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return f;
}

struct Banner
{
    QString file;
    QColor from;
    QColor to;
    QString title;
    QString line;
    // Draws the banner's emblem in a 40 x 40 square centred on the point.
    std::function<void(QPainter &, QPointF)> emblem;
};

// Paints in layers, each over the last: gradient, stripes, seal with emblem, shadowed title,
// subtitle, VISIT tag and frame, then saves the image under banner.file in dir.
void drawBanner(const QString &dir, const Banner &banner)
{
    // The image has no alpha channel, and the gradient fill that follows covers all of its pixels.
    QImage image(kBannerWidth, kBannerHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, kBannerWidth, kBannerHeight);
    fill.setColorAt(0, banner.from);
    fill.setColorAt(1, banner.to);
    p.fillRect(image.rect(), fill);
    // Diagonal light stripes.
    for (int x = -60; x < kBannerWidth; x += 28) {
        QPainterPath stripe;
        stripe.moveTo(x, kBannerHeight);
        stripe.lineTo(x + 10, kBannerHeight);
        stripe.lineTo(x + 40, 0);
        stripe.lineTo(x + 30, 0);
        stripe.closeSubpath();
        p.fillPath(stripe, QColor(255, 255, 255, 14));
    }
    // The emblem in a round seal on the left.
    const QPointF seal(28, kBannerHeight / 2.0);
    // The light spot sits up and left of the seal centre, and the radius of 26 exceeds the seal's
    // 19 so the darkening reaches the rim.
    QRadialGradient sealFill(seal - QPointF(6, 6), 26);
    sealFill.setColorAt(0, QColor(255, 255, 255, 70));
    sealFill.setColorAt(1, QColor(0, 0, 0, 60));
    p.setPen(QPen(kGold, 2));
    p.setBrush(sealFill);
    p.drawEllipse(seal, 19, 19);
    // Emblems inherit this cream round-capped pen with no brush; the brush and star emblems set a
    // brush and reset it to NoBrush afterwards.
    p.setPen(QPen(kCream, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    banner.emblem(p, seal);

    // Title with a shadow, then the line below it.
    QPainterPath title;
    // The point is the text baseline; x 58 starts clear of the seal, which ends at 28 + 19 = 47.
    title.addText(58, 26, font(18, true, 1), banner.title);
    // The shadow is filled first so the gold title covers it, offset by 1.5 pixels down and right.
    p.fillPath(title.translated(1.5, 1.5), QColor(0, 0, 0, 120));
    // The gradient spans y 8 to 28, so the title runs from pale gold at its top to kGold at the
    // baseline.
    QLinearGradient gold(0, 8, 0, 28);
    gold.setColorAt(0, QColor(255, 240, 180));
    gold.setColorAt(1, kGold);
    p.fillPath(title, gold);
    p.setFont(font(11, false));
    p.setPen(kCream);
    p.drawText(QRectF(58, 29, 250, 16), Qt::AlignLeft | Qt::AlignVCenter, banner.line);
    // "Click here" on the right.
    QRectF tag(kBannerWidth - 72, 13, 62, 22);
    p.setPen(QPen(kGold, 1.2));
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(tag, 11, 11);
    p.setFont(font(10, true));
    p.setPen(kCream);
    p.drawText(tag, Qt::AlignCenter, u"VISIT \u25B8"_s);
    // Frame.
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the one-pixel outline on pixel centres so it stays sharp with
    // antialiasing.
    p.drawRect(QRectF(0.5, 0.5, kBannerWidth - 1, kBannerHeight - 1));
    p.end();
    image.save(dir + u"/"_s + banner.file);
}

void writeBanners(const QString &dir)
{
    const Banner banners[] = {
        {u"banner1.png"_s, QColor(22, 78, 40), QColor(10, 40, 22), u"ZINDARO"_s,
         u"Football games, tools and news"_s, [](QPainter &p, QPointF c) { ball(p, c, 12); }},
        {u"banner2.png"_s, QColor(94, 36, 110), QColor(40, 14, 60), u"ZINDARO SKINS"_s,
         u"Fresh looks for your companion"_s,
         [](QPainter &p, QPointF c) {
             // A brush.
             p.drawLine(c + QPointF(-8, 9), c + QPointF(6, -7));
             p.setBrush(kCream);
             p.drawEllipse(c + QPointF(7, -8), 3.5, 3.5);
             p.setBrush(Qt::NoBrush);
         }},
        {u"banner3.png"_s, QColor(28, 64, 120), QColor(12, 28, 64), u"ZINDARO PATCHES"_s,
         u"Updates and fixes for your game"_s,
         [](QPainter &p, QPointF c) {
             // A wrench.
             p.drawLine(c + QPointF(-8, 8), c + QPointF(3, -3));
             // Angles are in sixteenths of a degree: a 270-degree arc from 200 degrees forms the
             // wrench's open jaw.
             p.drawArc(QRectF(c.x() + 1, c.y() - 11, 10, 10), 200 * 16, 270 * 16);
         }},
        {u"banner4.png"_s, QColor(150, 70, 20), QColor(80, 30, 8), u"ZINDARO FORUMS"_s,
         u"Talk football with the community"_s,
         [](QPainter &p, QPointF c) {
             // Two speech bubbles.
             p.drawRoundedRect(QRectF(c.x() - 10, c.y() - 9, 14, 10), 3, 3);
             p.drawRoundedRect(QRectF(c.x() - 3, c.y() - 1, 14, 10), 3, 3);
         }},
        {u"banner5.png"_s, QColor(20, 100, 110), QColor(8, 46, 54), u"DOWNLOAD ZONE"_s,
         u"Kits, stadiums and faces to download"_s,
         [](QPainter &p, QPointF c) {
             // A downward arrow into a tray.
             p.drawLine(c + QPointF(0, -10), c + QPointF(0, 4));
             p.drawLine(c + QPointF(-5, -1), c + QPointF(0, 4));
             p.drawLine(c + QPointF(5, -1), c + QPointF(0, 4));
             p.drawLine(c + QPointF(-9, 5), c + QPointF(-9, 9));
             p.drawLine(c + QPointF(-9, 9), c + QPointF(9, 9));
             p.drawLine(c + QPointF(9, 9), c + QPointF(9, 5));
         }},
        {u"banner6.png"_s, QColor(130, 24, 34), QColor(60, 8, 16), u"RIRIZO GAMES"_s,
         u"Our sister site: more games to play"_s,
         [](QPainter &p, QPointF c) {
             // A star.
             QPolygonF star;
             // Ten points alternate between outer radius 11 and inner radius 4.5, starting
             // straight up at -pi/2 and 36 degrees apart, which gives five tips.
             for (int i = 0; i < 10; ++i) {
                 const double a = -M_PI / 2 + i * M_PI / 5;
                 const double r = i % 2 == 0 ? 11 : 4.5;
                 star << c + QPointF(std::cos(a), std::sin(a)) * r;
             }
             p.setBrush(QColor(244, 241, 230, 90));
             p.drawPolygon(star);
             p.setBrush(Qt::NoBrush);
         }},
    };
    for (const Banner &banner : banners)
        drawBanner(dir, banner);
}

// The panel: a rounded dark green plate with a golden rim; black outside, which the window cuts
// away.
void drawPanel(const QString &dir)
{
    QImage image(kPanelWidth, kPanelHeight, QImage::Format_RGB32);
    // An RGB32 image starts uninitialized, so the area outside the plate is filled black before
    // painting.
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath plate;
    // The plate is inset one pixel so the 2-pixel golden rim, centred on the path, stays inside
    // the image.
    plate.addRoundedRect(QRectF(1, 1, kPanelWidth - 2, kPanelHeight - 2), 12, 12);
    QLinearGradient fill(0, 0, 0, kPanelHeight);
    fill.setColorAt(0, QColor(24, 70, 38));
    fill.setColorAt(1, QColor(12, 40, 22));
    p.fillPath(plate, fill);
    p.setPen(QPen(kGold, 2));
    p.drawPath(plate);
    p.end();
    liftBlackInside(image, plate);
    image.save(dir + u"/bannerpanel.png"_s);
}

void drawButton(const QString &out, const std::function<void(QPainter &, double)> &pictogram)
{
    QImage image = blank(kButtonSize, kButtonSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = kButtonSize;
    // The highlight centre sits 35% across and 30% down, lighting the button from the upper left.
    QRadialGradient fill(QPointF(s * 0.35, s * 0.3), s * 0.8);
    fill.setColorAt(0, QColor(70, 150, 84));
    fill.setColorAt(1, QColor(16, 60, 30));
    p.setPen(QPen(kGold, 1.2));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1, 1, s - 2, s - 2));
    p.setPen(QPen(kCream, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Pictograms receive the size and place their strokes by fractions of it; for the back arrow
    // at 26 pixels, the shaft runs from x 18.2 to 7.8 at y 13.
    pictogram(p, s);
    p.end();
    image.save(out);
}

void writeButtons(const QString &dir)
{
    drawButton(dir + u"/back.png"_s, [](QPainter &p, double s) {
        p.drawLine(QPointF(s * 0.7, s * 0.5), QPointF(s * 0.3, s * 0.5));
        p.drawLine(QPointF(s * 0.3, s * 0.5), QPointF(s * 0.46, s * 0.34));
        p.drawLine(QPointF(s * 0.3, s * 0.5), QPointF(s * 0.46, s * 0.66));
    });
    drawButton(dir + u"/forward.png"_s, [](QPainter &p, double s) {
        p.drawLine(QPointF(s * 0.3, s * 0.5), QPointF(s * 0.7, s * 0.5));
        p.drawLine(QPointF(s * 0.7, s * 0.5), QPointF(s * 0.54, s * 0.34));
        p.drawLine(QPointF(s * 0.7, s * 0.5), QPointF(s * 0.54, s * 0.66));
    });
    drawButton(dir + u"/stop.png"_s, [](QPainter &p, double s) {
        p.drawLine(QPointF(s * 0.34, s * 0.34), QPointF(s * 0.66, s * 0.66));
        p.drawLine(QPointF(s * 0.66, s * 0.34), QPointF(s * 0.34, s * 0.66));
    });
}

} // namespace

int main(int argc, char **argv)
{
    // The callback receives the output folder and writes the banners, the panel and the three
    // buttons in turn.
    return runGenerator(argc, argv, "trophalia-webart", [](const QString &dir) {
        writeBanners(dir);
        drawPanel(dir);
        writeButtons(dir);
    });
}
