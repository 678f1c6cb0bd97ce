// The one reader of movie bytes: the data reader, the tag parsers and the sound decoders all
// read through it, so a fault here shows everywhere at once.
#include "movie/bitreader.h"

#include <gtest/gtest.h>

#include <ostream>

using trophalia::movie::BitReader;

namespace {

TEST(BitReader, ReadsFieldsAcrossByteBoundariesMostSignificantBitFirst)
{
    // 1011 0011 1100 0101 1111 1111
    const char bytes[] = {'\xB3', '\xC5', '\xFF'};
    BitReader in(QByteArrayView(bytes, 3));
    EXPECT_EQ(in.ub(3), 0b101u);
    EXPECT_EQ(in.sb(7), 0b1001111 - 128); // across the first boundary, its top bit the sign
    EXPECT_EQ(in.ub(4), 0b0001u);
    EXPECT_EQ(in.bitsLeft(), 10);
    EXPECT_EQ(in.sb(2), 1);  // 01
    EXPECT_EQ(in.sb(8), -1); // 1111 1111
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(in.bitsLeft(), 0);
    EXPECT_TRUE(in.atEnd());
}

TEST(BitReader, ByteFieldsStartOnTheNextByteAndAreLittleEndian)
{
    const char bytes[] = {'\x80', '\x34', '\x12', 'a', 'b', '\0', '\x78', '\x56', '\x34', '\x12', 'z'};
    BitReader in(QByteArrayView(bytes, sizeof bytes));
    EXPECT_EQ(in.ub(1), 1u);
    EXPECT_EQ(in.u16(), 0x1234); // the rest of the first byte is skipped
    EXPECT_EQ(in.string(), "ab");
    EXPECT_EQ(in.bytePos(), 6);
    EXPECT_EQ(in.u32(), 0x12345678u);
    EXPECT_EQ(in.rest(), "z");
    EXPECT_TRUE(in.ok());
}

// A read past the end yields zero, leaves the reader at the end and failed, and every read after
// it yields nothing more.
struct PastTheEnd
{
    const char *name;
    void (*read)(BitReader &);
};

void PrintTo(const PastTheEnd &c, std::ostream *out)
{
    *out << c.name;
}

class BitReaderPastTheEnd : public ::testing::TestWithParam<PastTheEnd>
{
};

TEST_P(BitReaderPastTheEnd, FailsSoftlyAndStaysAtTheEnd)
{
    const char bytes[] = {'\x01', '\x02', 'x'};
    BitReader in(QByteArrayView(bytes, 3));
    (void)in.ub(4);
    GetParam().read(in);
    EXPECT_FALSE(in.ok());
    EXPECT_EQ(in.bitsLeft(), 0);
    EXPECT_EQ(in.u8(), 0);
    EXPECT_TRUE(in.rest().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Reads, BitReaderPastTheEnd,
    ::testing::Values(PastTheEnd{"bits", [](BitReader &in) { EXPECT_EQ(in.ub(21), 0u); }},
                      PastTheEnd{"more than 32 bits", [](BitReader &in) { EXPECT_EQ(in.ub(33), 0u); }},
                      PastTheEnd{"u32", [](BitReader &in) { (void)in.u32(); }},
                      PastTheEnd{"bytes", [](BitReader &in) { EXPECT_TRUE(in.bytes(3).isEmpty()); }},
                      PastTheEnd{"negative count", [](BitReader &in) { EXPECT_TRUE(in.bytes(-1).isEmpty()); }},
                      PastTheEnd{"unterminated string", [](BitReader &in) { (void)in.u8(); EXPECT_EQ(in.string(), "x"); }}));

} // namespace
