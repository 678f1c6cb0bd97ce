/*
 * Builds the sample content's animations as Scene objects: one for each team, one for each
 * stadium, a spinning ball, a trophy and a title band, each paired with its path by contentMovies.
 * Every movie is a loop. Each layer's pose function takes the loop time t, which runs from 0
 * towards 1, and returns a transform and a colour transform. Motion is written as closed-form
 * functions of t, mostly sines and cosines of whole multiples of kTau * t, which return to their
 * starting value at t = 1. Stadiums take their random layout from a Dice seeded by their index, so
 * every run gives the same pictures.
 */
#include "animgen/movies.h"

#include "animgen/flags.h"

#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace trophalia::animgen {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// A value from 0 to 1 that rises and falls once per loop, peaking at `centre` (loop time).
double pulse(double t, double centre, double sharpness = 4)
{
    // The cosine term maps the distance from centre into 0..1: it is 1 at t = centre and 0 half a
    // loop away. Raising it to sharpness narrows the peak; a quarter loop off, sharpness 4 gives
    // 0.5^4 = 0.0625.
    return std::pow(0.5 + 0.5 * std::cos(kTau * (t - centre)), sharpness);
}

// Fixed-seed numbers in [0, 1), the same on every machine.
class Dice
{
public:
    explicit Dice(unsigned seed) : engine_(seed) {}
    // Takes the raw output modulo one million, so results are multiples of 0.000001 from 0 to
    // 0.999999. The std::mt19937 sequence is fixed by the standard, so a given seed repeats
    // everywhere.
    double operator()() { return static_cast<double>(engine_() % 1000000u) / 1000000.0; }
    // Scales one draw into [a, b). Every call consumes one number from the shared engine, so the
    // order of calls fixes the whole layout.
    double between(double a, double b) { return a + (b - a) * (*this)(); }

private:
    std::mt19937 engine_;
};

// A football: a white disc with a dark pentagon, for the small balls that roll.
void addRollingBall(Scene &scene, double radius, std::function<QPointF(double t)> where, double rollsPerLoop)
{
    // Three parts share one position function. The shaded disc never rotates, so its highlight
    // stays up-left, while the pentagon and seam ring turn. They are added in this order, so the
    // seams draw over the patch and both draw over the disc.
    const int ball = scene.addPart(filled(circle({0, 0}, radius),
                                          Fill::radial({-radius * 0.35, -radius * 0.35}, radius * 1.4,
                                                       {{0, QColor(255, 255, 255)}, {255, QColor(150, 150, 160)}})));
    const int patch = scene.addPart(filled(star({0, 0}, radius * 0.42, radius * 0.34, 5), QColor(30, 30, 40)));
    const int seams = scene.addPart(stroked(circle({0, 0}, radius * 0.75), radius * 0.12, QColor(60, 60, 70, 150)));
    for (int part : {ball, patch, seams}) {
        const bool turns = part != ball;
        scene.addLayer(part, [=](double t) {
            const QPointF p = where(t);
            // The angle is 360 degrees times the turns done by time t. It turns about the ball's
            // centre because each part is drawn around (0, 0).
            return Pose{at(p.x(), p.y(), turns ? 360.0 * rollsPerLoop * t : 0), {}};
        });
    }
}

Scene teamMovie(const QString &team)
{
    // 336 by 210 pixels at 15 frames per second over 30 frames, a two-second loop.
    Scene scene(QSize(336, 210), 15, 30, QColor(8, 16, 32));
    scene.add(filled(rect(0, 0, 336, 210), Fill::linear({0, 0}, {0, 210}, {{0, QColor(10, 24, 48)}, {180, QColor(18, 44, 70)}, {255, QColor(12, 30, 40)}})));
    // A soft glow whose opacity swings between 0.5 and 1 once per loop.
    scene.add(filled(circle({190, 60}, 150), Fill::radial({190, 60}, 150, {{0, QColor(120, 170, 230, 90)}, {255, QColor(120, 170, 230, 0)}})),
              [](double t) { return Pose{QTransform(), alpha(0.75 + 0.25 * std::sin(kTau * t))}; });

    // The grass and the pole.
    scene.add(filled(rect(0, 186, 336, 24), Fill::linear({0, 186}, {0, 210}, {{0, QColor(30, 110, 50)}, {255, QColor(10, 60, 25)}})));
    scene.add(filled(rect(44, 22, 6, 170), Fill::linear({44, 0}, {50, 0}, {{0, QColor(200, 200, 210)}, {128, QColor(250, 250, 255)}, {255, QColor(120, 120, 130)}})));
    scene.add(filled(circle({47, 20}, 5), Fill::radial({45, 18}, 6, {{0, QColor(255, 240, 160)}, {255, QColor(190, 140, 20)}})));

    // The flag, cut into strips that ride a wave travelling away from the pole.
    const std::vector<FlagPart> flag = flagParts(team);
    // Strips are cut across the flag's width so each can be shifted vertically on its own. More
    // strips give a smoother wave but add parts and layers for every flag piece.
    constexpr int kStrips = 22;
    const double stripWidth = kFlagWidth / kStrips;
    for (int k = 0; k < kStrips; ++k) {
        // Each strip except the last is 0.7 px wider than its step, so neighbours overlap and no
        // gap opens where they move apart. Its height reaches 20 px above and below the flag.
        const QPainterPath strip = rect(k * stripWidth, -20, stripWidth + (k + 1 < kStrips ? 0.7 : 0), kFlagHeight + 40);
        // reach runs from 0 at the pole strip to 1 at the free end, so the swing grows from 1 px
        // to 8 px. The strip at k = 11 has reach 11/21 ≈ 0.52 and amplitude ≈ 4.7 px.
        const double reach = static_cast<double>(k) / (kStrips - 1);
        const double amplitude = 1.0 + 7.0 * reach;
        for (const FlagPart &fp : flag) {
            // Each flag part is clipped to the strip. A part that misses this strip gives an empty
            // path and gets no layer.
            QPainterPath piece = fp.path.intersected(strip);
            if (piece.isEmpty())
                continue;
            scene.add(filled(piece.simplified(), fp.color), [=](double t) {
                // Each strip lags its pole-side neighbour by 0.35 rad, so a crest reaches higher k
                // later and the wave travels outward. The lag is constant, so the pattern still
                // repeats at t = 1.
                const double phase = kTau * t - k * 0.35;
                // Shading follows the cosine, a quarter wave off the sine displacement, so it
                // tracks the wave's slope. It varies by ±0.16 at the free end but only by ±0.048
                // at the pole.
                const double shade = 1.0 + 0.16 * std::cos(phase) * (0.3 + 0.7 * reach);
                // Strips hang from (50, 30), the right edge of the pole drawn at x 44..50, and bob
                // by their amplitude.
                return Pose{at(50, 30 + amplitude * std::sin(phase)), brightness(shade)};
            });
        }
    }

    // The ball runs from x = -12 to 348, just outside both edges of the 336-pixel frame with
    // radius 8. Turns per loop equal distance over circumference, 360 / (2π·8) ≈ 7.16, so the ball
    // rolls without sliding.
    addRollingBall(scene, 8, [](double t) { return QPointF(-12 + 360 * t, 194); }, 360 * 1.0 / (kTau * 8));
    return scene;
}

Scene stadiumMovie(int index)
{
    // Seeds 1000 + index give each stadium its own layout, the same on every run. All later dice
    // calls draw from this one sequence, so adding or reordering a call changes everything after
    // it.
    Dice dice(1000u + static_cast<unsigned>(index));
    Scene scene(QSize(240, 150), 15, 45, QColor(6, 8, 20));
    // The sky hue is picked once between 200 and 260 on the HSV wheel. The lower colour shifts it
    // 20 further and is paler and brighter.
    const double hue = dice.between(200, 260);
    const QColor skyTop = QColor::fromHsv(static_cast<int>(hue), 200, 40);
    const QColor skyLow = QColor::fromHsv(static_cast<int>(hue + 20), 140, 110);
    scene.add(filled(rect(0, 0, 240, 150), Fill::linear({0, 0}, {0, 80}, {{0, skyTop}, {255, skyLow}})));

    // Fourteen stars at random spots in the upper band, each with its own peak time. pulse with
    // sharpness 2 keeps their alpha between 0.25 and 1.
    for (int i = 0; i < 14; ++i) {
        const QPointF p(dice.between(4, 236), dice.between(4, 46));
        const double offset = dice();
        scene.add(filled(circle(p, dice.between(0.6, 1.3)), QColor(255, 255, 230)),
                  [=](double t) { return Pose{QTransform(), alpha(0.25 + 0.75 * pulse(t, offset, 2))}; });
    }

    // Stands with the crowd, and the roof.
    scene.add(filled(polygon({{0, 62}, {240, 62}, {240, 150}, {0, 150}}), Fill::linear({0, 62}, {0, 120}, {{0, QColor(50, 52, 64)}, {255, QColor(28, 30, 38)}})));
    // Heads are spread at random over four paths, so each colour group is one part and one layer
    // however many heads it holds. dice() * 4 lies in [0, 3.999996], giving indices 0 to 3.
    std::array<QPainterPath, 4> crowd;
    for (int row = 0; row < 9; ++row) {
        const double y = 70 + row * 3.4;
        // Odd rows start 1.5 px further right, so heads stagger between rows. Every row holds 74
        // heads at 3.2 px spacing.
        for (double x = 2 + (row % 2) * 1.5; x < 238; x += 3.2)
            crowd[static_cast<std::size_t>(dice() * 4)].addEllipse(QPointF(x, y), 1.1, 1.1);
    }
    const std::array<QColor, 4> crowdColors = {QColor::fromHsv(static_cast<int>(dice.between(0, 359)), 180, 200),
                                               QColor(210, 210, 220), QColor::fromHsv(static_cast<int>(dice.between(0, 359)), 160, 170),
                                               QColor(90, 90, 110)};
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        // The groups brighten in turn, a quarter loop apart, with brightness running from 0.8 to
        // 1.15.
        const double offset = 0.25 * static_cast<double>(i);
        scene.add(filled(crowd[i], crowdColors[i]),
                  [=](double t) { return Pose{QTransform(), brightness(0.8 + 0.35 * pulse(t, offset, 6))}; });
    }
    scene.add(filled(polygon({{0, 56}, {240, 56}, {240, 64}, {0, 64}}), QColor(20, 22, 30)));

    // The pitch in perspective, mown in bands, and its lines.
    const std::vector<QPointF> pitch = {{34, 100}, {206, 100}, {236, 148}, {4, 148}};
    scene.add(filled(polygon(pitch), Fill::linear({0, 100}, {0, 148}, {{0, QColor(40, 130, 60)}, {255, QColor(30, 160, 70)}})));
    // Every other one of eight equal slices between the pitch's top and bottom edges is lightened,
    // giving four faint bands. edge interpolates down the left or right side; f = 0.25 gives
    // (26.5, 112) on the left and (213.5, 112) on the right.
    for (int band = 0; band < 8; band += 2) {
        auto edge = [&](double f, bool left) {
            const QPointF top = left ? pitch[0] : pitch[1], bottom = left ? pitch[3] : pitch[2];
            return top + (bottom - top) * f;
        };
        const double f0 = band / 8.0, f1 = (band + 1) / 8.0;
        scene.add(filled(polygon({edge(f0, true), edge(f0, false), edge(f1, false), edge(f1, true)}), QColor(255, 255, 255, 22)));
    }
    scene.add(stroked(polygon({{40, 103}, {200, 103}, {226, 145}, {14, 145}}), 1, QColor(235, 245, 235)));
    QPainterPath halfway;
    halfway.moveTo(120, 103);
    halfway.lineTo(120, 145);
    scene.add(stroked(halfway, 1, QColor(235, 245, 235)));
    scene.add(stroked(ellipse({120, 123}, 20, 7), 1, QColor(235, 245, 235)));

    // Players of both sides following the ball.
    const QColor home = QColor::fromHsv(static_cast<int>(dice.between(0, 359)), 200, 230);
    const QColor away(240, 240, 245);
    // Eight players alternate home and away shirts. Each sways ±9 px sideways once per loop and ±2
    // px vertically twice, around a random base, shifted by its own phase.
    for (int i = 0; i < 8; ++i) {
        const QPointF base(dice.between(50, 190), dice.between(108, 140));
        const double phase = dice();
        // The shirt is centred 3 px above the origin, so the pose point is where the player
        // stands.
        const int shirt = scene.addPart(filled(ellipse({0, -3}, 1.8, 3), i % 2 == 0 ? home : away));
        scene.addLayer(shirt, [=](double t) {
            return Pose{at(base.x() + 9 * std::sin(kTau * (t + phase)), base.y() + 2 * std::sin(kTau * (2 * t + phase))), {}};
        });
    }
    // The ball traces a figure-eight: one sideways swing of ±62 px against two vertical swings of
    // ±12 px per loop.
    auto ballAt = [](double t) { return QPointF(120 + 62 * std::sin(kTau * t), 125 + 12 * std::sin(2 * kTau * t)); };
    // The shadow follows the same track, offset 1 px right and 1.6 px down. It is added first, so
    // the ball draws over it.
    scene.add(filled(ellipse({0, 0}, 2.6, 1), QColor(0, 0, 0, 90)), [=](double t) {
        const QPointF p = ballAt(t);
        return Pose{at(p.x() + 1, p.y() + 1.6), {}};
    });
    scene.add(filled(circle({0, 0}, 1.8), Qt::white), [=](double t) {
        const QPointF p = ballAt(t);
        // The ball lifts up to 1.5 px off its track. |sin(3τt)| has six humps per loop, so it
        // bounces six times.
        return Pose{at(p.x(), p.y() - 1.5 * std::abs(std::sin(3 * kTau * t))), {}};
    });

    // Floodlights: towers, lamps, and glows that breathe.
    for (int i = 0; i < 4; ++i) {
        // The outer towers are taller, with lamps at y 14 rather than 26. Each pole runs from just
        // under its lamp down to y 66, whatever the tower's height.
        const double x = std::array<double, 4>{14, 78, 162, 226}[static_cast<std::size_t>(i)];
        const double top = (i == 0 || i == 3) ? 14 : 26;
        scene.add(filled(rect(x - 1, top + 6, 2, 60 - top), QColor(70, 72, 84)));
        scene.add(filled(rect(x - 8, top, 16, 6), QColor(230, 230, 210)));
        const double offset = 0.25 * i;
        // The glows are added after the pitch and players, so they draw over them. The four pulse
        // a quarter loop apart, with alpha between 0.4 and 1.
        scene.add(filled(circle({x, top + 3}, 26), Fill::radial({x, top + 3}, 26, {{0, QColor(255, 255, 230, 200)}, {60, QColor(255, 250, 200, 90)}, {255, QColor(255, 250, 200, 0)}})),
                  [=](double t) { return Pose{QTransform(), alpha(0.7 + 0.3 * std::sin(kTau * (t + offset)))}; });
    }
    return scene;
}

// The icosahedron's twelve corners: the centres of a ball's pentagon patches.
std::vector<std::array<double, 3>> patchCentres()
{
    // The corners are the cyclic permutations of (0, ±1, ±φ). The two loops give four sign pairs
    // times three permutations, which makes twelve points.
    const double phi = (1 + std::sqrt(5.0)) / 2;
    std::vector<std::array<double, 3>> points;
    for (double a : {-1.0, 1.0}) {
        for (double b : {-phi, phi}) {
            points.push_back({0, a, b});
            points.push_back({a, b, 0});
            points.push_back({b, 0, a});
        }
    }
    // Before this step each point has length sqrt(1 + φ²) ≈ 1.902. Dividing puts all twelve on the
    // unit sphere, so the ball's radius alone sets how far they sit from its centre.
    for (auto &p : points) {
        const double len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        for (double &v : p)
            v /= len;
    }
    return points;
}

Scene ballMovie()
{
    // 240 by 240 pixels at 20 frames per second over 40 frames, a two-second loop.
    Scene scene(QSize(240, 240), 20, 40, QColor(0, 0, 0));
    const QPointF c(120, 112);
    const double r = 84;
    scene.add(filled(circle({120, 120}, 118), Fill::radial({120, 110}, 118, {{0, QColor(28, 44, 90)}, {200, QColor(10, 16, 40)}, {255, QColor(0, 0, 0)}})));
    scene.add(filled(ellipse({120, 212}, 70, 10), Fill::radial({120, 212}, 70, {{0, QColor(0, 0, 0, 170)}, {255, QColor(0, 0, 0, 0)}})));
    scene.add(filled(circle(c, r), Fill::radial(c + QPointF(-26, -30), r * 1.5, {{0, QColor(255, 255, 255)}, {150, QColor(232, 234, 240)}, {255, QColor(160, 165, 180)}})));

    // The patches turn with the ball about a tilted axis; each is squeezed as it turns away.
    const int pentagon = scene.addPart(filled(star({0, 0}, 30, 30 * std::cos(std::numbers::pi / 5), 5), QColor(22, 36, 92)));
    // With inner radius R·cos(36°), each star's inner corners fall on the midpoints of a regular
    // pentagon's sides, so both stars are plain pentagons. One is a filled pentagon of radius 30;
    // the other is a gold outline of radius 36.
    const int trim = scene.addPart(stroked(star({0, 0}, 36, 36 * std::cos(std::numbers::pi / 5), 5), 3, QColor(214, 170, 40)));
    const double tilt = 0.42;
    for (const auto &p0 : patchCentres()) {
        // Each of the twelve centres gets two layers. The trim comes first, so the pentagon draws
        // above it.
        for (int part : {trim, pentagon}) {
            scene.addLayer(part, [=](double t) {
                const double spin = kTau * t / 5; // a fifth of a turn brings the patches back
                // Turns the patch centre about the vertical y axis by spin.
                const double x1 = p0[0] * std::cos(spin) + p0[2] * std::sin(spin);
                const double z1 = -p0[0] * std::sin(spin) + p0[2] * std::cos(spin);
                // Then tips it about the x axis by tilt, 0.42 rad or about 24°, so the spin axis
                // leans against the screen.
                const double y = p0[1] * std::cos(tilt) - z1 * std::sin(tilt);
                const double z = p0[1] * std::sin(tilt) + z1 * std::cos(tilt);
                // z points toward the viewer. At 0.06 or below the patch is on the far side or at
                // the rim, so the layer still returns a pose, but one that is invisible and shrunk
                // to 0.01.
                if (z <= 0.06)
                    return Pose{at(c.x(), c.y(), 0, 0.01, 0.01), alpha(0)};
                // The screen direction from the ball's centre to the patch, in degrees. y is
                // negated because screen y grows downward.
                const double angle = std::atan2(-y, x1) * 180 / std::numbers::pi;
                QTransform m;
                // Rotating to that direction, scaling, then rotating back squeezes the patch only
                // along the radius. The radial scale is z·0.78, for foreshortening toward the rim,
                // and the cross scale is 0.78·(0.55 + 0.45z). A patch facing the viewer (z = 1) is
                // scaled by 0.78 both ways.
                m.translate(c.x() + r * x1, c.y() - r * y);
                m.rotate(angle);
                m.scale(z * 0.78, 0.78 * (0.55 + 0.45 * z));
                m.rotate(-angle);
                // Patches fade as they reach the rim, so none stands out of the ball.
                return Pose{m, brightness(0.75 + 0.25 * z, std::min(1.0, (z - 0.06) / 0.3))};
            });
        }
    }
    // Shading over the patches, and a highlight.
    scene.add(filled(circle(c, r), Fill::radial(c + QPointF(-20, -24), r * 1.25, {{0, QColor(0, 0, 30, 0)}, {170, QColor(0, 0, 30, 20)}, {255, QColor(0, 0, 30, 150)}})));
    // The highlight breathes, with alpha between 0.4 and 1 once per loop.
    scene.add(filled(ellipse(c + QPointF(-30, -38), 20, 12), Fill::radial(c + QPointF(-30, -38), 20, {{0, QColor(255, 255, 255, 200)}, {255, QColor(255, 255, 255, 0)}})),
              [](double t) { return Pose{QTransform(), alpha(0.7 + 0.3 * std::sin(kTau * t))}; });
    return scene;
}

Scene trophyMovie()
{
    // 240 by 240 pixels at 15 frames per second over 45 frames, a three-second loop.
    Scene scene(QSize(240, 240), 15, 45, QColor(0, 0, 0));
    scene.add(filled(rect(0, 0, 240, 240), Fill::radial({120, 100}, 170, {{0, QColor(110, 20, 30)}, {160, QColor(40, 6, 16)}, {255, QColor(0, 0, 0)}})));

    // Rays behind the cup, turning by one ray's angle each loop.
    QPainterPath rays;
    constexpr int kRays = 16;
    for (int i = 0; i < kRays; ++i) {
        // Each ray is a triangle from the origin reaching 170 px. Its width is 1/2.4 of the 22.5°
        // spacing, about 9.4°.
        const double a0 = kTau * i / kRays, a1 = a0 + kTau / kRays / 2.4;
        rays.addPolygon(QPolygonF({QPointF(0, 0), QPointF(170 * std::cos(a0), 170 * std::sin(a0)), QPointF(170 * std::cos(a1), 170 * std::sin(a1))}));
        rays.closeSubpath();
    }
    // Rotating by 360/16 = 22.5° over the loop moves each ray onto the next, so the last frame
    // leads straight back into the first. The rays are drawn around (0, 0) and centred on (120,
    // 96).
    scene.add(filled(rays, Fill::radial({0, 0}, 170, {{0, QColor(255, 215, 120, 90)}, {255, QColor(255, 215, 120, 0)}})),
              [](double t) { return Pose{at(120, 96, 360.0 / kRays * t), {}}; });

    // Shared gradient stops: dark at both ends with a bright band near the middle. Each piece uses
    // them across its own x range.
    const Stops gold = {{0, QColor(120, 80, 10)}, {90, QColor(240, 200, 80)}, {130, QColor(255, 245, 190)}, {170, QColor(230, 180, 50)}, {255, QColor(110, 70, 8)}};
    // Handles, bowl, rim, stem, knot, base and plinth.
    for (bool left : {true, false}) {
        // s mirrors the handle about x = 120. Each handle is a stroked cubic that starts at y 60
        // beside the bowl, swings outward and comes back in at y 112.
        const double s = left ? -1 : 1;
        QPainterPath handle;
        handle.moveTo(120 + s * 38, 60);
        handle.cubicTo(120 + s * 72, 56, 120 + s * 70, 104, 120 + s * 22, 112);
        scene.add(stroked(handle, 7, QColor(196, 150, 36)));
    }
    QPainterPath bowl;
    bowl.moveTo(80, 50);
    bowl.lineTo(160, 50);
    // The bowl has a flat top at y 50, and its curved sides close in to a 14 px wide foot at y
    // 132, where the stem starts.
    bowl.cubicTo(160, 102, 142, 124, 127, 132);
    bowl.lineTo(113, 132);
    bowl.cubicTo(98, 124, 80, 102, 80, 50);
    bowl.closeSubpath();
    scene.add(filled(bowl, Fill::linear({80, 0}, {160, 0}, gold)));
    // The rim is a gold ellipse over the bowl's flat top; a smaller dark ellipse inside it forms
    // the opening.
    scene.add(filled(ellipse({120, 50}, 40, 6), Fill::linear({80, 0}, {160, 0}, {{0, QColor(150, 100, 20)}, {128, QColor(255, 240, 180)}, {255, QColor(150, 100, 20)}})));
    scene.add(filled(ellipse({120, 51}, 34, 4), QColor(90, 56, 6)));
    scene.add(filled(polygon({{113, 131}, {127, 131}, {131, 162}, {109, 162}}), Fill::linear({108, 0}, {132, 0}, gold)));
    scene.add(filled(ellipse({120, 146}, 11, 4), Fill::linear({108, 0}, {132, 0}, gold)));
    scene.add(filled(polygon({{98, 160}, {142, 160}, {152, 186}, {88, 186}}), Fill::linear({88, 0}, {152, 0}, gold)));
    scene.add(filled(rect(82, 186, 76, 12), Fill::linear({82, 0}, {158, 0}, {{0, QColor(40, 20, 10)}, {128, QColor(90, 50, 25)}, {255, QColor(40, 20, 10)}})));
    scene.add(filled(rect(106, 189, 28, 6), QColor(210, 170, 70)));

    // Sparkles that flash in turn.
    const std::array<QPointF, 6> sparkles = {QPointF(84, 52), QPointF(158, 50), QPointF(140, 92), QPointF(96, 82), QPointF(150, 168), QPointF(120, 144)};
    for (std::size_t i = 0; i < sparkles.size(); ++i) {
        // Offsets i/6 spread the six flashes evenly over the loop. Sharpness 12 keeps each pulse
        // near zero for most of the loop.
        const double offset = static_cast<double>(i) / sparkles.size();
        const QPointF p = sparkles[i];
        scene.add(filled(star({0, 0}, 12, 2.2, 4, 0), QColor(255, 255, 240)), [=](double t) {
            // The 0.01 floor keeps the scale from collapsing to zero between flashes.
            const double s = std::max(0.01, pulse(t, offset, 12));
            // Each sparkle turns a quarter turn per loop, which maps a four-pointed star onto
            // itself, so there is no jump at the restart. Opacity is full once the scale passes
            // 1/1.4 ≈ 0.71.
            return Pose{at(p.x(), p.y(), 90 * t, s, s), alpha(std::min(1.0, s * 1.4))};
        });
    }
    return scene;
}

Scene titleMovie()
{
    // 136 by 48 pixels at 15 frames per second over 45 frames.
    Scene scene(QSize(136, 48), 15, 45, QColor(6, 14, 40));
    scene.add(filled(rect(0, 0, 136, 48), Fill::linear({0, 0}, {0, 48}, {{0, QColor(14, 30, 80)}, {128, QColor(8, 18, 52)}, {255, QColor(4, 10, 30)}})));
    // The gold lines fade in from transparent at both ends and are fully opaque between stops 60
    // and 196.
    const Stops goldLine = {{0, QColor(214, 170, 40, 0)}, {60, QColor(240, 200, 80)}, {196, QColor(240, 200, 80)}, {255, QColor(214, 170, 40, 0)}};
    scene.add(filled(rect(0, 3, 136, 1.5), Fill::linear({0, 0}, {136, 0}, goldLine)));
    scene.add(filled(rect(0, 43.5, 136, 1.5), Fill::linear({0, 0}, {136, 0}, goldLine)));

    // The eight teams' colours, a wave running through them.
    const std::array<QColor, 8> colours = {QColor(0x74, 0xac, 0xdf), QColor(0xff, 0xdf, 0x00), QColor(0x00, 0x84, 0x3d),
                                           QColor(0xe7, 0x00, 0x13), QColor(0xff, 0xce, 0x00), QColor(0xf8, 0xf8, 0xf8),
                                           QColor(0x00, 0x68, 0x47), QColor(0x4d, 0x8e, 0xdf)};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Dots sit 11.2 px apart, from x = 29 to 107.4. With offsets of i/16, the peaks reach the
        // dots in turn, from t = 0 for the first to t = 7/16 for the last.
        const double x = 29 + 11.2 * static_cast<double>(i);
        const double offset = static_cast<double>(i) / 16.0;
        scene.add(filled(circle({0, 0}, 3.4), colours[i]), [=](double t) {
            // At its peak a dot grows to 1.45 times its size and rises 3 px.
            const double s = 1 + 0.45 * pulse(t, offset, 6);
            return Pose{at(x, 20 - 3 * pulse(t, offset, 6), 0, s, s), {}};
        });
    }
    // A sweep of light across the band.
    scene.add(filled(rect(-10, 5, 20, 38), Fill::linear({-10, 0}, {10, 0}, {{0, QColor(255, 255, 255, 0)}, {128, QColor(255, 255, 255, 40)}, {255, QColor(255, 255, 255, 0)}})),
              [](double t) { return Pose{at(-20 + 176 * t, 0), {}}; });
    // The small ball crosses from x = -8 to 144, just past both edges with radius 4.5. 152 /
    // (2π·4.5) ≈ 5.38 turns per loop keeps it rolling without sliding.
    addRollingBall(scene, 4.5, [](double t) { return QPointF(-8 + 152 * t, 36); }, 152 / (kTau * 4.5));
    return scene;
}

} // namespace

std::vector<ContentMovie> contentMovies()
{
    std::vector<ContentMovie> movies;
    // Each team name goes into both the path and teamMovie, which looks up the flag's parts by
    // that name.
    for (const char *team : {"Argentina", "Brazil", "Japan", "Greece", "Australia", "Mexico", "Tunisia", "Germany"})
        movies.push_back({QStringLiteral("teams/%1.swf").arg(QLatin1String(team)), teamMovie(QLatin1String(team))});
    // Stadiums take indices 0 to 4 in this city order, so seeds 1000 to 1004 are tied to these
    // positions in the list.
    int index = 0;
    for (const char *city : {"Hanover", "Leipzig", "Nuremberg", "Cologne", "Frankfurt"})
        movies.push_back({QStringLiteral("stadiums/%1/movie.swf").arg(QLatin1String(city)), stadiumMovie(index++)});
    movies.push_back({QStringLiteral("stuff/roteiro.swf"), ballMovie()});
    movies.push_back({QStringLiteral("stuff/kinas.swf"), trophyMovie()});
    movies.push_back({QStringLiteral("euro.swf"), titleMovie()});
    return movies;
}

} // namespace trophalia::animgen
