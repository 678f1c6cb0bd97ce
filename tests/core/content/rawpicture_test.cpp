/*
 * Tests encodeRawPicture and decodeRawPicture, a byte format for pictures. The format is a 24-byte
 * header, 4 magic bytes then five 32-bit numbers, followed by rows of pixels. fixture makes a 7x5
 * picture. One test round-trips it, also from a misaligned buffer. The other changes one header
 * field, the magic or the length at a time and expects a null image each time.
 */
#include "core/content/rawpicture.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>

namespace trophalia::test {
namespace {

// Every pixel different, with see-through and half see-through parts where `seeThrough`.
QImage fixture(bool seeThrough)
{
    QImage image(7, 5, seeThrough ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Column 0 is fully transparent and alpha rises by 40 per column, so x = 3 gives 120.
            // The largest value here is 240 at x = 6, and the min keeps any value within 255.
            const int alpha = !seeThrough ? 255 : x == 0 ? 0 : 40 * x;
            image.setPixelColor(x, y, QColor(30 * x, 50 * y, 255 - 20 * x - 10 * y, std::min(alpha, 255)));
        }
    }
    return image;
}

TEST(RawPictureTest, APictureComesBackAsItIsShown)
{
    for (const bool seeThrough : {false, true}) {
        SCOPED_TRACE(seeThrough ? "see-through" : "opaque");
        const QImage original = fixture(seeThrough);
        // A picture with alpha comes back premultiplied, so the expectation converts the original
        // the same way.
        const QImage shown = original.convertToFormat(seeThrough ? QImage::Format_ARGB32_Premultiplied
                                                                 : QImage::Format_RGB32);
        const QByteArray bytes = encodeRawPicture(original);
        const QImage decoded = decodeRawPicture(bytes);
        EXPECT_EQ(decoded.format(), shown.format());
        EXPECT_EQ(decoded, shown);

        // Stored at an odd place (a resource is not always aligned), the picture is the same.
        QByteArray shifted(1, '\0');
        shifted.append(bytes);
        EXPECT_EQ(decodeRawPicture(QByteArrayView(shifted).sliced(1)), shown);
    }
}

TEST(RawPictureTest, BytesThatAreNotAPictureGiveNone)
{
    const QByteArray good = encodeRawPicture(fixture(true));
    ASSERT_FALSE(decodeRawPicture(good).isNull());
    // The header's numbers: 4 magic, then byte order mark, width, height, bytes per line, see-through.
    const auto with = [&good](int field, quint32 value) {
        QByteArray bytes = good;
        // Field n sits at byte 4 + 4n, just past the magic; the width, field 1, occupies bytes 8
        // to 11. The value is copied in host byte order.
        std::memcpy(bytes.data() + 4 + 4 * field, &value, 4);
        return bytes;
    };
    // Seven 4-byte pixels make a 28-byte row, so a row of 24 bytes is too narrow and one of 30 is
    // not whole pixels. A 24-byte input is the header with no pixels.
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"header only", good.left(24)},
        {"another format", QByteArray("\x89PNG") + good.mid(4)},
        {"the other byte order", with(0, qbswap<quint32>(0x01020304))},
        {"one byte short", good.chopped(1)},
        {"one byte over", good + 'x'},
        {"no width", with(1, 0)},
        {"wider than the data", with(1, 8)},
        {"huge", with(2, 0xFFFFFFFF)},
        {"rows narrower than the picture", with(3, 7 * 4 - 4)},
        {"rows not whole pixels", with(3, 7 * 4 + 2)},
        {"an unknown kind", with(4, 2)},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(decodeRawPicture(c.bytes).isNull()) << c.name;
}

} // namespace
} // namespace trophalia::test
