/*
 * Tests the movie stage by building small movies in memory with the writer helpers, loading them
 * through MovieData into a MovieStage, stepping its timeline and rendering it onto a white image
 * whose pixels are compared with expected colours. movieWriter, solidRect and placeAt build
 * movies, and draw finishes the bytes, loads them, steps and renders in one call. colourNear does
 * the pixel checks. The rendering tests cover shapes, gradients, curves, bitmaps, clipping, colour
 * transforms, sprites, text and morphs. The timeline tests drive frames and actions through
 * framesMovie and play, and the hostile tests feed self-nesting sprites, extreme transforms,
 * oversized bitmaps and damaged bytes.
 */
#include "movie/moviedata.h"
#include "movie/moviestage.h"
#include "swfwriter/displaytags.h"
#include "swfwriter/imagetags.h"
#include "swfwriter/shapetags.h"
#include "swfwriter/swfwriter.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace trophalia::tools;
using trophalia::movie::MovieData;
using trophalia::movie::MovieStage;

namespace {

// Pure primaries keep blends predictable: halfway between red and blue is about (128,0,128).
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);

// A movie of 100 x 50 pixels on white.
SwfWriter movieWriter(QSize size = QSize(100, 50))
{
    SwfWriter writer(8, size, 12);
    // The background and the colour passed to renderImage are both white, so any pixel no shape
    // covers must compare equal to Qt::white.
    writer.setBackgroundColor(Qt::white);
    return writer;
}

std::unique_ptr<MovieStage> stageOf(const QByteArray &file)
{
    // A parse failure gives a null stage, which tests check with ASSERT_TRUE and the damaged-input
    // test simply skips.
    const auto data = MovieData::fromBytes(file);
    if (!data)
        return nullptr;
    return std::make_unique<MovieStage>(*data);
}

// With steps at 0 the first frame is rendered just as loaded; each step passes true, so the
// timeline loops.
QImage draw(const SwfWriter &writer, int steps = 0, QSize size = QSize(100, 50))
{
    const auto stage = stageOf(writer.finish());
    // A movie that fails to load yields a null image, which the first rendering test checks with
    // isNull.
    if (!stage)
        return {};
    for (int i = 0; i < steps; ++i)
        stage->step(true);
    return stage->renderImage(size, Qt::white);
}

::testing::AssertionResult colourNear(const QImage &image, int x, int y, const QColor &expected, int tolerance = 10)
{
    // Each colour channel may differ by up to the tolerance and alpha is ignored: with tolerance
    // 10, (250,5,3) passes as red but (240,0,0) fails.
    const QColor got = image.pixelColor(x, y);
    if (std::abs(got.red() - expected.red()) <= tolerance && std::abs(got.green() - expected.green()) <= tolerance &&
        std::abs(got.blue() - expected.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << got.name().toStdString()
                                         << ", expected " << expected.name().toStdString();
}

// Places character id at the given depth with a translation only; the default point puts the
// character at the movie's origin.
void placeAt(SwfWriter &writer, std::uint16_t id, std::uint16_t depth, QPointF at = {})
{
    Placement p;
    p.depth = depth;
    p.character = id;
    p.matrix = QTransform::fromTranslate(at.x(), at.y());
    place(writer, p);
}

// One solid fill, set in the second fill slot with no line style, with the rectangle as the
// outline; version chooses the shape tag version.
void solidRect(SwfWriter &writer, std::uint16_t id, const QRectF &rect, const QColor &colour, int version = 3)
{
    ShapeBuilder shape;
    const int fill = shape.addFill(FillStyle::solid(colour));
    shape.setStyles(0, fill, 0);
    shape.rect(rect);
    defineShape(writer, id, shape, version);
}

TEST(MovieStage, DrawsASolidShapeWhereItIsPlacedInEveryShapeVersion)
{
    // Each of the four shape tag versions must render the same solid rectangle.
    for (int version : {1, 2, 3, 4}) {
        SCOPED_TRACE(version);
        SwfWriter writer = movieWriter();
        solidRect(writer, 1, QRectF(0, 0, 40, 30), kRed, version);
        placeAt(writer, 1, 1, QPointF(20, 10));
        writer.showFrame();
        const QImage image = draw(writer);
        ASSERT_FALSE(image.isNull());
        // The 40 x 30 rectangle placed at (20,10) spans x 20..60 and y 10..40. Two points just
        // inside its corners must be red, and three points just past its left, right and bottom
        // edges must be white.
        EXPECT_TRUE(colourNear(image, 21, 11, kRed));
        EXPECT_TRUE(colourNear(image, 58, 38, kRed));
        EXPECT_TRUE(colourNear(image, 18, 20, Qt::white));
        EXPECT_TRUE(colourNear(image, 62, 20, Qt::white));
        EXPECT_TRUE(colourNear(image, 40, 42, Qt::white));
    }
}

// The movie is 100 x 50 and the target is 400 x 100, so the scale is min(4, 2) = 2. The movie
// becomes 200 x 100, centred from x 100 to x 300, and x 45 and x 355 fall in the white margins.
TEST(MovieStage, ScalesTheMovieIntoTheTargetWithItsAspectKept)
{
    SwfWriter writer = movieWriter();
    solidRect(writer, 1, QRectF(0, 0, 100, 50), kRed);
    placeAt(writer, 1, 1);
    writer.showFrame();
    // Twice as wide as the movie's aspect: the movie fills the middle half.
    const QImage wide = draw(writer, 0, QSize(400, 100));
    EXPECT_TRUE(colourNear(wide, 45, 50, Qt::white));
    EXPECT_TRUE(colourNear(wide, 105, 50, kRed));
    EXPECT_TRUE(colourNear(wide, 295, 50, kRed));
    EXPECT_TRUE(colourNear(wide, 355, 50, Qt::white));
}

TEST(MovieStage, GradientsRunFromTheirFirstToTheirLastColour)
{
    SwfWriter writer = movieWriter();
    ShapeBuilder linear;
    // The gradient runs from red at x 0 to blue at x 100, so x 50 sits at ratio about 128 and
    // should be near (128,0,128).
    linear.setStyles(0, linear.addFill(FillStyle::linear({0, 0}, {100, 0}, {{0, kRed}, {255, kBlue}})), 0);
    linear.rect(QRectF(0, 0, 100, 25));
    defineShape(writer, 1, linear);
    ShapeBuilder radial;
    // The radial gradient is centred on the lower band's middle (50,37) with radius 40. The point
    // (97,37) is 47 away, beyond the last stop, so it takes the last colour, and a wider tolerance
    // allows for edge blending.
    radial.setStyles(0, radial.addFill(FillStyle::radial({50, 37}, 40, {{0, kGreen}, {255, kBlue}})), 0);
    radial.rect(QRectF(0, 25, 100, 25));
    defineShape(writer, 2, radial);
    placeAt(writer, 1, 1);
    placeAt(writer, 2, 2);
    writer.showFrame();
    const QImage image = draw(writer);
    EXPECT_TRUE(colourNear(image, 1, 12, kRed, 16));
    EXPECT_TRUE(colourNear(image, 98, 12, kBlue, 16));
    EXPECT_TRUE(colourNear(image, 50, 12, QColor(128, 0, 128), 16));
    EXPECT_TRUE(colourNear(image, 50, 37, kGreen, 16));
    EXPECT_TRUE(colourNear(image, 97, 37, kBlue, 30)); // beyond the radius: padded
}

TEST(MovieStage, CurvedEdgesBendAndNotCutStraight)
{
    SwfWriter writer = movieWriter();
    ShapeBuilder shape;
    shape.setStyles(0, shape.addFill(FillStyle::solid(kRed)), 0);
    // A quadratic arch from (10,40) to (90,40) with its control point at (50,0): its top is at
    // y = 20, well below the control point.
    shape.moveTo({10, 40});
    // The arch is y(t) = 40(1-t)^2 + 40t^2. At x 25 (t = 0.1875) its edge is y ≈ 27.8, so (25,33)
    // lies inside. At x 20 (t = 0.125) its edge is y ≈ 31.3, so (20,27) lies outside.
    shape.curveTo({50, 0}, {90, 40});
    shape.lineTo({10, 40});
    defineShape(writer, 1, shape);
    placeAt(writer, 1, 1);
    writer.showFrame();
    const QImage image = draw(writer);
    EXPECT_TRUE(colourNear(image, 50, 25, kRed));
    EXPECT_TRUE(colourNear(image, 50, 15, Qt::white));
    EXPECT_TRUE(colourNear(image, 25, 33, kRed));
    EXPECT_TRUE(colourNear(image, 20, 27, Qt::white));
}

TEST(MovieStage, AnEdgeBetweenTwoFillsClosesBothAreas)
{
    // Two squares sharing the edge x = 50: red on its left (fill 0), blue on its right (fill 1).
    // The outlines are written in pieces that only join into closed areas through that edge.
    SwfWriter writer = movieWriter();
    ShapeBuilder shape;
    const int red = shape.addFill(FillStyle::solid(kRed));
    const int blue = shape.addFill(FillStyle::solid(kBlue));
    shape.setStyles(0, red, 0);
    shape.moveTo({50, 10});
    shape.lineTo({10, 10});
    shape.lineTo({10, 40});
    shape.lineTo({50, 40});
    shape.setStyles(0, blue, 0);
    shape.moveTo({50, 40});
    shape.lineTo({90, 40});
    shape.lineTo({90, 10});
    shape.lineTo({50, 10});
    // This edge carries red as fill 0 and blue as fill 1, so the renderer has to add it to both
    // areas for either square to close.
    shape.setStyles(red, blue, 0);
    shape.moveTo({50, 10});
    shape.lineTo({50, 40});
    defineShape(writer, 1, shape);
    placeAt(writer, 1, 1);
    writer.showFrame();
    const QImage image = draw(writer);
    for (int y : {12, 25, 38}) {
        EXPECT_TRUE(colourNear(image, 12, y, kRed));
        // x 49 red and x 50 blue show the two fills meet exactly on the shared edge, with no gap
        // and no overlap.
        EXPECT_TRUE(colourNear(image, 49, y, kRed));
        EXPECT_TRUE(colourNear(image, 50, y, kBlue));
        EXPECT_TRUE(colourNear(image, 88, y, kBlue));
    }
    // Above both squares, so nothing leaks out of the closed areas.
    EXPECT_TRUE(colourNear(image, 50, 5, Qt::white));
}

TEST(MovieStage, LinesAndNewStyleGroupsDrawInOrder)
{
    SwfWriter writer = movieWriter();
    ShapeBuilder shape;
    shape.setStyles(0, shape.addFill(FillStyle::solid(kRed)), 0);
    shape.rect(QRectF(10, 10, 30, 30));
    // A new style group begins here, so the line style added next belongs to it, and whatever this
    // group draws lies above the first group's fill.
    shape.newStyles();
    const int line = shape.addLine(LineStyle{4, kBlue});
    shape.setStyles(0, 0, line);
    shape.moveTo({0, 25});
    shape.lineTo({100, 25});
    defineShape(writer, 1, shape);
    placeAt(writer, 1, 1);
    writer.showFrame();
    const QImage image = draw(writer);
    EXPECT_TRUE(colourNear(image, 20, 15, kRed));
    EXPECT_TRUE(colourNear(image, 20, 25, kBlue)); // the later group's line lies on top
    EXPECT_TRUE(colourNear(image, 70, 25, kBlue));
    // The 4-pixel line centred on y 25 covers about y 23..27, so y 30 is outside it and outside
    // the red square as well.
    EXPECT_TRUE(colourNear(image, 70, 30, Qt::white));
}

// A 2 x 2 bitmap: red top-left, green top-right, blue bottom-left, black bottom-right.
QImage quadrants()
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixelColor(0, 0, kRed);
    image.setPixelColor(1, 0, kGreen);
    image.setPixelColor(0, 1, kBlue);
    image.setPixelColor(1, 1, Qt::black);
    return image;
}

TEST(MovieStage, BitmapFillsAreClippedOrRepeated)
{
    for (bool repeating : {false, true}) {
        SCOPED_TRACE(repeating);
        SwfWriter writer = movieWriter();
        defineBitsLossless(writer, 5, quadrants(), false);
        ShapeBuilder shape;
        // Each bitmap pixel becomes a 10 x 10 block, the bitmap's corner at (20,10).
        shape.setStyles(0, shape.addFill(FillStyle::bitmap(5, QTransform(10, 0, 0, 10, 20, 10), repeating, false)), 0);
        // The rectangle is 60 wide, while the scaled bitmap is only 20 x 20, so x 40..80 shows the
        // difference between clipping and repeating.
        shape.rect(QRectF(20, 10, 60, 20));
        defineShape(writer, 1, shape);
        placeAt(writer, 1, 1);
        writer.showFrame();
        const QImage image = draw(writer);
        EXPECT_TRUE(colourNear(image, 25, 15, kRed));
        EXPECT_TRUE(colourNear(image, 35, 15, kGreen));
        EXPECT_TRUE(colourNear(image, 25, 25, kBlue));
        EXPECT_TRUE(colourNear(image, 35, 25, Qt::black));
        // x 45 is 25 pixels into the fill, which is bitmap column 2.5. When repeating this wraps
        // to column 0 (red); when clipped, nothing is painted there and white shows.
        EXPECT_TRUE(colourNear(image, 45, 15, repeating ? kRed : QColor(Qt::white)));
    }
}

TEST(MovieStage, EveryBitmapKindDecodes)
{
    QImage picture(20, 20, QImage::Format_ARGB32);
    picture.fill(QColor(200, 40, 40));
    struct Case
    {
        const char *name;
        std::function<void(SwfWriter &)> define;
        QColor expected;
    };
    QImage half = picture;
    // Alpha 128 over white gives 200·0.502 + 255·0.498 ≈ 227 for red and 40·0.502 + 255·0.498 ≈
    // 147 for green and blue, which are the expected colours of the alpha cases.
    half.fill(QColor(200, 40, 40, 128));
    const std::vector<Case> cases = {
        {"lossless 32-bit", [&](SwfWriter &w) { defineBitsLossless(w, 5, picture, false); }, QColor(200, 40, 40)},
        {"lossless2 alpha", [&](SwfWriter &w) { defineBitsLossless(w, 5, half, true); }, QColor(227, 147, 147)},
        {"lossless indexed", [&](SwfWriter &w) { defineBitsLosslessIndexed(w, 5, picture, false); }, QColor(200, 40, 40)},
        {"lossless2 indexed", [&](SwfWriter &w) { defineBitsLosslessIndexed(w, 5, half, true); },
         QColor(227, 147, 147)},
        {"jpeg2", [&](SwfWriter &w) { defineBitsJpeg2(w, 5, picture); }, QColor(200, 40, 40)},
        {"jpeg3 alpha", [&](SwfWriter &w) { defineBitsJpeg3(w, 5, half); }, QColor(227, 147, 147)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SwfWriter writer = movieWriter();
        c.define(writer);
        ShapeBuilder shape;
        // With the identity matrix each bitmap pixel maps to one movie pixel, so the 20 x 20
        // picture exactly fills the 20 x 20 rectangle.
        shape.setStyles(0, shape.addFill(FillStyle::bitmap(5, QTransform(), false)), 0);
        shape.rect(QRectF(0, 0, 20, 20));
        defineShape(writer, 1, shape);
        placeAt(writer, 1, 1, QPointF(10, 10));
        writer.showFrame();
        const QImage image = draw(writer);
        // The shape is placed at (10,10), so (20,20) is at its centre; tolerance 14 allows for
        // JPEG loss.
        EXPECT_TRUE(colourNear(image, 20, 20, c.expected, 14));
    }
}

TEST(MovieStage, AClipLayerMasksOnlyTheDepthsItCovers)
{
    SwfWriter writer = movieWriter();
    solidRect(writer, 1, QRectF(0, 0, 50, 50), Qt::black); // the mask: left half
    solidRect(writer, 2, QRectF(0, 0, 100, 20), kRed);
    solidRect(writer, 3, QRectF(0, 30, 100, 20), kBlue);
    Placement mask;
    mask.depth = 1;
    mask.character = 1;
    // clipDepth 2 limits the mask to the layers up to depth 2, so the red band at depth 2 is
    // masked and the blue band at depth 3 is not.
    mask.clipDepth = 2;
    place(writer, mask);
    placeAt(writer, 2, 2);
    placeAt(writer, 3, 3);
    writer.showFrame();
    const QImage image = draw(writer);
    EXPECT_TRUE(colourNear(image, 25, 10, kRed));
    EXPECT_TRUE(colourNear(image, 75, 10, Qt::white)); // masked away
    // (25,25) lies inside the mask but between the two bands, so any colour there would come from
    // the mask itself.
    EXPECT_TRUE(colourNear(image, 25, 25, Qt::white)); // the mask itself is not drawn
    EXPECT_TRUE(colourNear(image, 75, 40, kBlue));     // above the clip's reach
}

TEST(MovieStage, ColourTransformsMultiplyDownTheTree)
{
    SwfWriter writer = movieWriter();
    solidRect(writer, 1, QRectF(0, 0, 40, 40), QColor(200, 100, 0));
    SpriteWriter sprite;
    Placement inner;
    inner.depth = 1;
    inner.character = 1;
    // From the comments here, the first four values scale red, green, blue and alpha, and the last
    // four are offsets in the same order.
    inner.colorTransform = ColorTransform{0.5, 1, 1, 1, 0, 0, 0, 0}; // halves red
    sprite.place(inner);
    sprite.showFrame();
    sprite.write(writer, 2);
    Placement outer;
    outer.depth = 1;
    outer.character = 2;
    outer.matrix = QTransform::fromTranslate(5, 5);
    // The transforms compose: (200,100,0) becomes (100,100,0) after the inner one, then
    // (100,50,100) after the outer one, which is the colour checked at (25,25).
    outer.colorTransform = ColorTransform{1, 0.5, 1, 1, 0, 0, 100, 0}; // halves green, adds blue
    place(writer, outer);
    Placement faded;
    faded.depth = 2;
    faded.character = 1;
    faded.matrix = QTransform::fromTranslate(55, 5);
    // Alpha 0.5 over white gives 200·0.5 + 127.5 ≈ 228, 100·0.5 + 127.5 ≈ 178 and 0 + 127.5 ≈ 128.
    faded.colorTransform = ColorTransform{1, 1, 1, 0.5, 0, 0, 0, 0};
    place(writer, faded);
    writer.showFrame();
    const QImage image = draw(writer);
    EXPECT_TRUE(colourNear(image, 25, 25, QColor(100, 50, 100), 3));
    EXPECT_TRUE(colourNear(image, 75, 25, QColor(228, 178, 128), 3));
}

TEST(MovieStage, SpritesPlayTheirOwnTimelineAndLoop)
{
    SwfWriter writer = movieWriter();
    solidRect(writer, 1, QRectF(0, 0, 10, 10), kRed);
    SpriteWriter sprite;
    for (int frame = 0; frame < 3; ++frame) {
        Placement p;
        p.depth = 1;
        // The character is given only in the first frame; later frames set move to shift the
        // object already at depth 1.
        p.move = frame > 0;
        if (frame == 0)
            p.character = 1;
        p.matrix = QTransform::fromTranslate(10 + 30 * frame, 20);
        sprite.place(p);
        sprite.showFrame();
    }
    sprite.write(writer, 2);
    placeAt(writer, 2, 1);
    writer.showFrame();
    const auto stage = stageOf(writer.finish());
    ASSERT_TRUE(stage);
    // The square is 10 wide and sits at x 10, 40 and 70, so its centres are 15, 45 and 75. The
    // fourth and fifth steps show the sprite wrapping back to its first frame.
    const int expectedX[] = {15, 45, 75, 15, 45};
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        const QImage image = stage->renderImage(QSize(100, 50), Qt::white);
        EXPECT_TRUE(colourNear(image, expectedX[step], 25, kRed));
        for (int x : {15, 45, 75}) {
            if (x != expectedX[step]) {
                EXPECT_TRUE(colourNear(image, x, 25, Qt::white));
            }
        }
        stage->step(true);
    }
    // The main timeline has a single frame, so stepping leaves it at frame 0 while the sprite
    // inside it advances.
    EXPECT_EQ(stage->frame(), 0); // the one-frame main timeline stays
}

std::vector<FontGlyph> squareFont()
{
    // Glyph 0: a full square of the em; glyph 1: a bar over its lower half.
    FontGlyph square;
    square.code = u'A';
    square.outline.setStyles(0, 1, 0);
    // The em is 1024 units with glyphs drawn above the baseline, so y runs from -1024 to 0.
    square.outline.rect(QRectF(0, -1024, 1024, 1024));
    FontGlyph bar;
    bar.code = u'B';
    bar.outline.setStyles(1, 0, 0);
    bar.outline.rect(QRectF(0, -512, 1024, 512));
    return {square, bar};
}

TEST(MovieStage, StaticTextDrawsItsGlyphsInEveryFontVersion)
{
    for (int fontVersion : {1, 2, 3}) {
        for (int textVersion : {1, 2}) {
            // The trace label packs both versions, for example 21 is font version 2 with text
            // version 1.
            SCOPED_TRACE(fontVersion * 10 + textVersion);
            SwfWriter writer = movieWriter();
            defineFont(writer, 3, u"Blocks"_s, squareFont(), fontVersion);
            TextRun run;
            run.fontId = 3;
            // Height 20 scales the 1024-unit em to 20 pixels; the baseline is at y 40, so the
            // square spans y 20..40.
            run.height = 20;
            run.color = kBlue;
            run.origin = QPointF(10, 40);
            // Each pair is read here as a glyph index and an advance: the square starts at x 10
            // and the bar at x 40.
            run.glyphs = {{0, 30}, {1, 30}};
            defineText(writer, 4, QRectF(0, 0, 100, 50), {run}, textVersion);
            placeAt(writer, 4, 1);
            writer.showFrame();
            const QImage image = draw(writer);
            EXPECT_TRUE(colourNear(image, 20, 25, kBlue)); // square: 10..30 x 20..40
            EXPECT_TRUE(colourNear(image, 35, 30, Qt::white));
            EXPECT_TRUE(colourNear(image, 50, 35, kBlue)); // bar: 40..60 x 30..40
            EXPECT_TRUE(colourNear(image, 50, 25, Qt::white));
        }
    }
}

TEST(MovieStage, MorphShapesFollowTheirRatio)
{
    // DefineMorphShape by hand: a red square that moves from x 0..20 to x 60..80.
    BitWriter edges;
    auto square = [](BitWriter &out, int x0, bool styles) {
        // Coordinates below are in twips, 20 per pixel, so x0·20 and 200 put the square's corner
        // at (x0, 10) pixels.
        out.ub(styles ? 1 : 0, 4); // fill bits
        out.ub(0, 4);              // line bits
        out.ub(0, 1);
        out.ub(styles ? 0x05 : 0x01, 5); // move (+ fill 1)
        out.ub(13, 5);
        out.sb(x0 * 20, 13);
        out.sb(200, 13);
        if (styles)
            out.ub(1, 1);
        // Each side is an edge record flag, a straight flag, 9 (meaning 11 bits per delta), a
        // general-line flag and then both deltas. 400 twips is 20 pixels.
        for (auto [dx, dy] : {std::pair{400, 0}, {0, 400}, {-400, 0}, {0, -400}}) {
            out.ub(1, 1);
            out.ub(1, 1);
            out.ub(9, 4);
            out.ub(1, 1);
            out.sb(dx, 11);
            out.sb(dy, 11);
        }
        // Six zero bits end the shape records, and align pads them out to a whole byte.
        out.ub(0, 6);
        out.align();
    };
    square(edges, 0, true);
    // The start and end edges are kept apart so that the offset written below can count only the
    // style bytes and the start edges.
    const QByteArray start = edges.take();
    square(edges, 60, false);
    const QByteArray end = edges.take();
    BitWriter body;
    body.u16(1);
    // The start bounds come first, then the end bounds, matching the square at x 0..20 and then at
    // x 60..80.
    body.rect(QRectF(0, 10, 20, 20));
    body.rect(QRectF(60, 10, 20, 20));
    BitWriter styles;
    // One fill style of solid type, with a red start colour and a red end colour, followed by a
    // count of zero line styles.
    styles.u8(1);
    styles.u8(0x00);
    styles.rgba(kRed);
    styles.rgba(kRed);
    styles.u8(0);
    const QByteArray styleBytes = styles.take();
    // This offset gives the distance from the end of this field to the end edges, which is why it
    // sums the style bytes and the start edges.
    body.u32(static_cast<std::uint32_t>(styleBytes.size() + start.size()));
    body.bytes(styleBytes);
    body.bytes(start);
    body.bytes(end);
    // Ratio 0 puts the square at x 0..20 and ratio 65535 at x 60..80. Ratio 32768 is about
    // halfway, x 30..50, so x 40 is inside and x 10 is outside.
    for (auto [ratio, inside, outside] : {std::tuple{0, 10, 70}, {65535, 70, 10}, {32768, 40, 10}}) {
        SCOPED_TRACE(ratio);
        SwfWriter writer = movieWriter();
        writer.tag(46, body.data());
        Placement p;
        p.depth = 1;
        p.character = 1;
        p.ratio = ratio;
        place(writer, p);
        writer.showFrame();
        const QImage image = draw(writer);
        EXPECT_TRUE(colourNear(image, inside, 20, kRed));
        EXPECT_TRUE(colourNear(image, outside, 20, Qt::white));
    }
}

// --- timeline and actions --------------------------------------------------------------------

// A movie of `frames` frames; frame n shows a square at x = 10 n; `actionsAt` adds actions.
QByteArray framesMovie(int frames, const std::map<int, std::vector<Action>> &actionsAt,
                       const std::map<int, QString> &labels = {})
{
    SwfWriter writer = movieWriter();
    solidRect(writer, 1, QRectF(0, 0, 5, 5), kRed);
    for (int f = 0; f < frames; ++f) {
        Placement p;
        p.depth = 1;
        // Only frame 0 names the character; every later frame moves the same depth, so one square
        // walks 10 pixels per frame.
        p.character = f == 0 ? std::optional<std::uint16_t>(1) : std::nullopt;
        p.move = f > 0;
        p.matrix = QTransform::fromTranslate(10 * f, 0);
        place(writer, p);
        // The label and the actions are written before showFrame, so they belong to frame f.
        if (labels.count(f))
            writer.tag(kFrameLabel, frameLabel(labels.at(f)));
        if (actionsAt.count(f))
            actions(writer, actionsAt.at(f));
        writer.showFrame();
    }
    return writer.finish();
}

// Records the frame reached after each step, so the first entry is the frame after the first
// advance.
std::vector<int> play(MovieStage &stage, int steps, bool loop = true)
{
    std::vector<int> frames;
    for (int i = 0; i < steps; ++i) {
        stage.step(loop);
        frames.push_back(stage.frame());
    }
    return frames;
}

TEST(MovieStageTimeline, StopActionsHoldTheFrameUntilPlayed)
{
    const auto stage = stageOf(framesMovie(5, {{2, {Action::stop()}}}));
    ASSERT_TRUE(stage);
    // Frame 2 runs stop, so the following steps stay on 2 and the stage reports that it is not
    // playing.
    EXPECT_EQ(play(*stage, 4), (std::vector<int>{1, 2, 2, 2}));
    EXPECT_FALSE(stage->isPlaying());
    stage->setPlaying(true);
    // After play resumes, the five-frame movie runs 3 and 4 and then loops to 0.
    EXPECT_EQ(play(*stage, 3), (std::vector<int>{3, 4, 0}));
}

TEST(MovieStageTimeline, GotoActionsJumpAndRunTheTargetFrame)
{
    struct Case
    {
        const char *name;
        std::map<int, std::vector<Action>> actions;
        std::vector<int> frames;
    };
    const std::vector<Case> cases = {
        {"gotoAndPlay", {{1, {Action::gotoFrame(4), Action::play()}}}, {4, 5, 0, 4}},
        {"gotoAndStop", {{1, {Action::gotoFrame(4)}}}, {4, 4, 4}},
        {"goto, then stop at the target", {{1, {Action::gotoFrame(3), Action::play()}}, {3, {Action::stop()}}},
         {3, 3, 3}},
        {"label", {{2, {Action::gotoLabel(u"End"_s), Action::play()}}}, {1, 5, 0, 1}},
        {"next frame", {{1, {Action::nextFrame()}}}, {2, 2, 2}},
        {"previous frame", {{3, {Action::prevFrame(), Action::play()}}}, {1, 2, 2, 2}},
        {"unknown actions are skipped", {{1, {Action::rawRecord(QByteArray("\x96\x03\x00\x00\x41\x00\x17", 7)),
                                              Action::stop()}}},
         {1, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto stage = stageOf(framesMovie(6, c.actions, {{5, u"end"_s}}));
        ASSERT_TRUE(stage);
        EXPECT_EQ(play(*stage, static_cast<int>(c.frames.size())), c.frames);
    }
}

TEST(MovieStageTimeline, LoopsOnlyWhenAskedAndReportsEveryFrameEntered)
{
    const auto stage = stageOf(framesMovie(3, {{1, {Action::gotoFrame(2), Action::play()}}}));
    ASSERT_TRUE(stage);
    // Clears whatever was recorded while loading, so the next take reports only the frames entered
    // by these steps.
    stage->takeEnteredFrames();
    // Frame 1 jumps to 2, the last frame, and without loop the stage stays there.
    EXPECT_EQ(play(*stage, 3, false), (std::vector<int>{2, 2, 2}));
    // Both frame 1 and the jump target count as entered.
    EXPECT_EQ(stage->takeEnteredFrames(), (std::vector<int>{1, 2}));
    EXPECT_EQ(play(*stage, 1, true), (std::vector<int>{0}));
    const QImage image = stage->renderImage(QSize(100, 50), Qt::white);
    // Looping back rebuilds frame 0, so the moved square is back at x 0 and absent from x 20.
    EXPECT_TRUE(colourNear(image, 2, 2, kRed)); // frame 0 rebuilt: the square is back at x = 0
    EXPECT_TRUE(colourNear(image, 22, 2, Qt::white));
}

TEST(MovieStageTimeline, RemovedObjectsDisappear)
{
    for (bool firstVersion : {false, true}) {
        SwfWriter writer = movieWriter();
        solidRect(writer, 1, QRectF(0, 0, 100, 50), kRed);
        placeAt(writer, 1, 7);
        writer.showFrame();
        // The first version of the remove tag names both the character and the depth; the other
        // path passes only the depth.
        if (firstVersion)
            writer.tag(kRemoveObject, removeObject(1, 7));
        else
            remove(writer, 7);
        writer.showFrame();
        const auto stage = stageOf(writer.finish());
        ASSERT_TRUE(stage);
        EXPECT_EQ(stage->objectCount(), 1);
        const quint64 before = stage->revision();
        stage->step(true);
        EXPECT_EQ(stage->objectCount(), 0);
        // Removing an object must raise the revision so that a caller comparing revisions redraws.
        EXPECT_GT(stage->revision(), before);
        EXPECT_TRUE(colourNear(stage->renderImage(QSize(100, 50), Qt::white), 50, 25, Qt::white));
    }
}

TEST(MovieStageTimeline, PlaceObjectFirstVersionAndZwsFilesWork)
{
    SwfWriter writer = movieWriter();
    solidRect(writer, 1, QRectF(0, 0, 10, 10), kRed, 1);
    // A version-1 shape with the first version of the place tag puts the 10 x 10 square at x
    // 30..40, y 20..30.
    writer.tag(kPlaceObject, placeObject(1, 1, QTransform::fromTranslate(30, 20)));
    writer.showFrame();
    const QByteArray lzma = writer.finishLzma();
    ASSERT_EQ(lzma.left(3), "ZWS");
    const auto data = MovieData::fromBytes(lzma);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->signature(), 'Z');
    // The LZMA-compressed file must unpack to the same body as the uncompressed one.
    EXPECT_EQ(data->body(), MovieData::fromBytes(writer.finish())->body());
    MovieStage stage(*data);
    EXPECT_TRUE(colourNear(stage.renderImage(QSize(100, 50), Qt::white), 35, 25, kRed));
}

// --- hostile input -------------------------------------------------------------------------

TEST(MovieStageHostile, SpritesThatHoldThemselvesStopAtTheNestingLimit)
{
    SwfWriter writer = movieWriter();
    solidRect(writer, 1, QRectF(0, 0, 10, 10), kRed);
    SpriteWriter sprite;
    for (int depth = 1; depth <= 4; ++depth) {
        Placement p;
        p.depth = static_cast<std::uint16_t>(depth);
        // The sprite places itself four times, so each nesting level would multiply the objects by
        // four without a limit.
        p.character = 2; // itself
        sprite.place(p);
    }
    sprite.showFrame();
    sprite.write(writer, 2);
    placeAt(writer, 2, 1);
    writer.showFrame();
    const auto stage = stageOf(writer.finish());
    ASSERT_TRUE(stage);
    // The count stays within kMaxObjects, and the step and render that follow only have to finish.
    EXPECT_LE(stage->objectCount(), trophalia::movie::Limits::kMaxObjects);
    stage->step(true);
    (void)stage->renderImage(QSize(50, 25), Qt::white);
}

TEST(MovieStageHostile, ColourTransformsBeyondAnyIntegerSaturate)
{
    // Five placements, each inside the one before, each with its own transform: their product
    // is far beyond an int (63 to the fifth, times 255). The colour saturates, as it does
    // within range, instead of wrapping round to black.
    struct Case
    {
        const char *what;
        QColor fill;
        ColorTransform innermost;
        QColor expected;
    };
    // Each level multiplies by 63 while leaving alpha at 1 and all offsets at 0.
    const ColorTransform factors{63, 63, 63, 1, 0, 0, 0, 0};
    const Case cases[] = {
        {"factors", kRed, factors, kRed},
        {"an offset multiplied", QColor(0, 0, 0), ColorTransform{1, 1, 1, 1, 0, 0, 255, 0}, kBlue},
        {"one factor below zero", QColor(255, 255, 0), ColorTransform{1, -63, 1, 1, 0, 0, 0, 0}, kRed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SwfWriter writer = movieWriter();
        solidRect(writer, 1, QRectF(0, 0, 40, 40), c.fill);
        std::uint16_t inner = 1;
        for (std::uint16_t id = 2; id <= 5; ++id) {
            SpriteWriter sprite;
            Placement p;
            p.depth = 1;
            p.character = inner;
            // The innermost placement gets the case's transform, and each sprite around it gets
            // factors; with the top placement there are five transforms.
            p.colorTransform = inner == 1 ? c.innermost : factors;
            sprite.place(p);
            sprite.showFrame();
            sprite.write(writer, id);
            inner = id;
        }
        Placement top;
        top.depth = 1;
        top.character = inner;
        top.matrix = QTransform::fromTranslate(5, 5);
        top.colorTransform = factors;
        place(writer, top);
        writer.showFrame();
        const QImage image = draw(writer);
        // Tolerance 0: the clamped colour must be exact.
        EXPECT_TRUE(colourNear(image, 25, 25, c.expected, 0));
    }
}

TEST(MovieStageHostile, OversizedBitmapsAreRefused)
{
    BitWriter body;
    body.u16(5);
    body.u8(5);
    // A 60000 x 60000 bitmap would be 3.6 billion pixels.
    body.u16(60000);
    body.u16(60000);
    body.bytes(QByteArray(64, '\0'));
    trophalia::movie::Dictionary dict;
    EXPECT_FALSE(dict.readBitmap(20, body.data()));
    // A refused bitmap adds nothing to the running pixel total.
    EXPECT_EQ(dict.totalPixels(), 0);
    // A JPEG header that claims a huge picture.
    QByteArray jpeg("\xFF\xD8\xFF\xC0\x00\x11\x08\xFF\xF0\xFF\xF0\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 21);
    BitWriter jpegBody;
    jpegBody.u16(6);
    jpegBody.bytes(jpeg);
    EXPECT_FALSE(dict.readBitmap(21, jpegBody.data()));
}

TEST(MovieStageHostile, DamagedMoviesNeverCrash)
{
    SwfWriter writer = movieWriter();
    defineBitsLossless(writer, 5, quadrants(), true);
    defineFont(writer, 3, u"Blocks"_s, squareFont(), 2);
    TextRun run;
    run.fontId = 3;
    // Glyph index 7 is beyond the two glyphs squareFont defines.
    run.glyphs = {{0, 10}, {1, 10}, {7, 10}};
    defineText(writer, 4, QRectF(0, 0, 100, 50), {run});
    ShapeBuilder shape;
    shape.setStyles(0, shape.addFill(FillStyle::bitmap(5, QTransform(10, 0, 0, 10, 0, 0), true)),
                    shape.addLine(LineStyle{2, kBlue}));
    shape.moveTo({0, 0});
    shape.curveTo({50, 50}, {100, 0});
    shape.lineTo({0, 0});
    defineShape(writer, 1, shape, 4);
    SpriteWriter sprite;
    sprite.place(Placement{1, 1, false, QTransform(), std::nullopt, std::nullopt, std::nullopt, 3});
    sprite.place(Placement{2, 4, false, QTransform(), ColorTransform{}, 3, std::nullopt, std::nullopt});
    sprite.showFrame();
    sprite.actions({Action::gotoFrame(0), Action::play()});
    sprite.showFrame();
    sprite.write(writer, 2);
    placeAt(writer, 2, 1);
    // Jumps to a label no frame has, and then steps back from the first frame.
    actions(writer, {Action::gotoLabel(u"nowhere"_s), Action::prevFrame(), Action::play()});
    writer.showFrame(2);
    const QByteArray good = writer.finish();
    // Every cut, and every byte flipped in turn.
    for (qsizetype cut = 0; cut < good.size(); ++cut) {
        QByteArray damaged = good;
        damaged[cut] = static_cast<char>(damaged[cut] ^ 0x5A);
        for (const QByteArray &bytes : {good.left(cut), damaged}) {
            if (const auto stage = stageOf(bytes)) {
                stage->step(true);
                stage->step(false);
                (void)stage->renderImage(QSize(40, 20), Qt::white);
            }
        }
    }
}

} // namespace
