#pragma once

// What the generators of the program's built-in pictures (trophalia-artgen, trophalia-webart)
// share: the palette, a transparent canvas, the football, the rule for a shaped window's black,
// and the run of a generator.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <functional>

namespace trophalia::artkit {

inline const QColor kGold(232, 190, 84);
inline const QColor kCream(244, 241, 230);

// A transparent picture of w x h.
QImage blank(int w, int h);

// A football of radius `r` centred on `c`: cream, with a dark pentagon and its seams.
void ball(QPainter &p, QPointF c, double r);

// Exact black belongs to the outside of a shaped window's picture only, which the window cuts
// away: every pixel inside `outline` that came out exactly black is lifted to (1, 1, 1).
void liftBlackInside(QImage &image, const QPainterPath &outline);

// A generator's main: `draw` fills the folder named by the only argument (created when missing),
// without a display unless one is asked for. 2 and the usage on a wrong call.
int runGenerator(int argc, char **argv, const char *program, const std::function<void(const QString &dir)> &draw);

} // namespace trophalia::artkit
