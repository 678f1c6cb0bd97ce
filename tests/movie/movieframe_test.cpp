/*
 * Checks the movie tool's frame command from end to end: movie() writes a two-frame movie into the
 * test's folder, run() starts the tool on it and returns its exit code, and the tests read back
 * the PNG it wrote. Usage mistakes are expected to end with code 2, and unreadable input or
 * unwritable output with code 1.
 */
#include "support/isolatedtest.h"

#include "swfwriter/displaytags.h"
#include "swfwriter/shapetags.h"
#include "swfwriter/swfwriter.h"

#include <QImage>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

class MovieFrameCommand : public IsolatedTest
{
protected:
    int run(const QStringList &args)
    {
        QProcess process;
        process.start(QStringLiteral(TROPHALIA_MOVIE_TOOL), QStringList{u"frame"_s} + args);
        // A timeout or a crash gives -1, which keeps it apart from the codes 0, 1 and 2 the tests
        // expect.
        if (!process.waitForFinished(30000))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // 80 x 40 on blue: a red square at x = 0 in frame 0, at x = 40 in frame 1.
    QString movie()
    {
        tools::SwfWriter writer(8, QSize(80, 40), 12);
        writer.setBackgroundColor(QColor(0, 0, 255));
        tools::ShapeBuilder shape;
        shape.setStyles(0, shape.addFill(tools::FillStyle::solid(Qt::red)), 0);
        shape.rect(QRectF(0, 0, 20, 20));
        tools::defineShape(writer, 1, shape);
        tools::place(writer, {1, 1, false, QTransform(), std::nullopt, std::nullopt, std::nullopt, std::nullopt});
        writer.showFrame();
        // In frame 1 the same square is shifted by 40 pixels, so it covers x 40 to 60. The test
        // samples x 50 for red and x 10 for the blue now left uncovered.
        tools::place(writer, {1, std::nullopt, true, QTransform::fromTranslate(40, 0), std::nullopt, std::nullopt,
                              std::nullopt, std::nullopt});
        writer.showFrame();
        return writeFile(u"two.swf"_s, writer.finish(true));
    }
};

TEST_F(MovieFrameCommand, WritesTheFrameAtTheMoviesSize)
{
    const QString file = movie();
    const QString out = appPath() + u"/frame1.png"_s;
    ASSERT_EQ(run({file, u"1"_s, u"-o"_s, out}), 0);
    const QImage image(out);
    ASSERT_EQ(image.size(), QSize(80, 40));
    EXPECT_EQ(image.pixelColor(50, 10), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(0, 0, 255));
}

TEST_F(MovieFrameCommand, RefusesBadArgumentsAndUnreadableFiles)
{
    const QString file = movie();
    const QString out = appPath() + u"/x.png"_s;
    EXPECT_EQ(run({file, u"2"_s, u"-o"_s, out}), 2); // only frames 0 and 1
    EXPECT_EQ(run({file, u"one"_s, u"-o"_s, out}), 2);
    // With no -o there is nowhere to write, and the test expects this to count as a usage error
    // like the bad frame numbers.
    EXPECT_EQ(run({file, u"0"_s}), 2);
    EXPECT_EQ(run({appPath() + u"/none.swf"_s, u"0"_s, u"-o"_s, out}), 1);
    EXPECT_EQ(run({file, u"0"_s, u"-o"_s, appPath() + u"/no/such/folder/x.png"_s}), 1);
}

} // namespace
} // namespace trophalia::test
