/*
 * Provides the helpers every picture generator shares. blank gives a fully transparent
 * premultiplied canvas, ball draws a football inside save/restore so the caller's pen and brush
 * survive, and liftBlackInside walks every pixel of a finished image. runGenerator selects the
 * offscreen platform unless QT_QPA_PLATFORM is already set, which must happen before
 * QGuiApplication is built, then requires one argument, creates that folder and passes it to the
 * drawing callback.
 */
#include "artkit/artkit.h"

#include <QDir>
#include <QGuiApplication>
#include <QPolygonF>
#include <QtMath>

#include <cstdio>

namespace trophalia::artkit {

QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void ball(QPainter &p, QPointF c, double r)
{
    p.save();
    p.setBrush(kCream);
    p.setPen(QPen(QColor(20, 40, 24), r / 8));
    p.drawEllipse(c, r, r);
    QPolygonF pent;
    for (int i = 0; i < 5; ++i) {
        // Starting at -π/2 puts the first pentagon corner straight up; the corners are 72° apart
        // at 0.38 r.
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        pent << c + QPointF(std::cos(a), std::sin(a)) * r * 0.38;
    }
    p.setBrush(QColor(20, 40, 24));
    p.drawPolygon(pent);
    for (const QPointF &corner : pent) {
        const QPointF dir = (corner - c) / (r * 0.38);
        p.drawLine(corner, c + dir * r);
    }
    p.restore();
}

void liftBlackInside(QImage &image, const QPainterPath &outline)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The 0xFFFFFF mask ignores alpha, and the outline is tested at the pixel's centre.
            if ((line[x] & 0xFFFFFF) == 0 && outline.contains(QPointF(x + 0.5, y + 0.5)))
                line[x] = qRgb(1, 1, 1);
        }
    }
}

int runGenerator(int argc, char **argv, const char *program, const std::function<void(const QString &dir)> &draw)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", program);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    draw(dir);
    return 0;
}

} // namespace trophalia::artkit
