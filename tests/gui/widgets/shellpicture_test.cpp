/*
 * Checks that every PNG under the :/shell resources decodes and has a same-named entry under
 * :/shell-raw. It also checks that shellPicture returns it identical pixel for pixel, and that an
 * unknown name gives a null pixmap.
 */
#include "gui/widgets/controls.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// The pictures the build keeps ready to show are the drawn PNG pictures, pixel for pixel.
TEST(ShellPictureTest, EveryBuiltInPictureShowsAsDrawn)
{
    const QStringList pictures = QDir(u":/shell"_s).entryList({u"*.png"_s});
    // A floor of ten keeps an empty or missing resource folder from passing with no checks.
    ASSERT_GE(pictures.size(), 10);
    for (const QString &file : pictures) {
        SCOPED_TRACE(file.toStdString());
        const QImage drawn(u":/shell/"_s + file);
        ASSERT_FALSE(drawn.isNull());
        const QString name = QFileInfo(file).completeBaseName();
        EXPECT_TRUE(QFileInfo::exists(u":/shell-raw/"_s + name)) << "kept ready to show";
        const QImage shown = shellPicture(name).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    EXPECT_TRUE(shellPicture(u"no-such-picture").isNull());
}

} // namespace
} // namespace trophalia::test
