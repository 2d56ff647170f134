/*
 * Pins down how a ByteArray stores values, moves its position and reports trouble, and how it
 * wraps the zlib functions. Writes and reads share one position, so a round trip has to rewind in
 * between. A read that runs short gives a zero or empty value and sets a failed flag, whereas the
 * zlib functions and uncompress report failure through their result and an error text.
 */
#include "platform/bytes/ByteArray.h"
#include "platform/bytes/Zlib.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace gw;

TEST(ByteArray, WritesAndReadsEachTypeInBothByteOrders) {
    struct Case {
        Endian endian;
        std::vector<uint8_t> expected;
    };
    for (const Case& c :
         {Case{Endian::BIG, {0x01, 0xFE, 0x12, 0x34, 0xFF, 0xFF, 0xFF, 0xFE, 0x3F, 0xC0, 0x00, 0x00,
                             0x40, 0x09, 0x21, 0xFB, 0x54, 0x44, 0x2D, 0x18, 0x00, 0x02, 'h',  'i'}},
          Case{Endian::LITTLE, {0x01, 0xFE, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F,
                                0x18, 0x2D, 0x44, 0x54, 0xFB, 0x21, 0x09, 0x40, 0x02, 0x00, 'h',  'i'}}}) {
        ByteArray b;
        b.setEndian(c.endian);
        b.writeBoolean(true);
        b.writeByte(-2);
        b.writeShort(0x1234);
        b.writeInt(-2);
        b.writeFloat(1.5f);
        b.writeDouble(M_PI);
        ASSERT_TRUE(b.writeUTF("hi"));
        // Comparing the raw bytes as well as reading them back catches an order mistake shared by
        // writer and reader. The two-byte length ahead of "hi" follows the byte order too: 00 02
        // or 02 00.
        EXPECT_EQ(b.data(), c.expected);

        b.setPosition(0);
        EXPECT_TRUE(b.readBoolean());
        EXPECT_EQ(b.readByte(), -2);
        EXPECT_EQ(b.readUnsignedShort(), 0x1234);
        EXPECT_EQ(b.readInt(), -2);
        EXPECT_EQ(b.readFloat(), 1.5f);
        EXPECT_EQ(b.readDouble(), M_PI);
        EXPECT_EQ(b.readUTF(), "hi");
        EXPECT_EQ(b.bytesAvailable(), 0u);
        EXPECT_FALSE(b.failed());
    }
}

TEST(ByteArray, ReadPastTheEndGivesZeroAndFlagsFailure) {
    ByteArray b(std::vector<uint8_t>{0x00, 0x05, 'a', 'b'});
    EXPECT_EQ(b.readUTF(), ""); // claims 5 bytes, has 2
    EXPECT_TRUE(b.failed());
    EXPECT_EQ(b.position(), b.length());
    EXPECT_EQ(b.readInt(), 0);

    ByteArray c(std::vector<uint8_t>{1, 2, 3});
    EXPECT_EQ(c.readInt(), 0);
    EXPECT_TRUE(c.failed());
    ByteArray into;
    // From position 1 two bytes remain and five are asked for; the target stays empty because a
    // short copy is refused whole.
    c.setPosition(1);
    c.clearFailed();
    EXPECT_FALSE(c.readBytes(into, 0, 5));
    EXPECT_EQ(into.length(), 0u);
}

TEST(ByteArray, WritesOverwriteAtThePositionAndGrowTheArray) {
    ByteArray b(std::vector<uint8_t>{1, 2, 3, 4});
    b.setPosition(2);
    // The short replaces 3 and 4; the byte then lands at index 4, one past the old end, so the
    // array grows to five.
    b.writeShort(0x0A0B);
    b.writeByte(0x0C);
    EXPECT_EQ(b.data(), (std::vector<uint8_t>{1, 2, 0x0A, 0x0B, 0x0C}));

    ByteArray into(std::vector<uint8_t>{9});
    b.setPosition(1);
    ASSERT_TRUE(b.readBytes(into, 1, 2));
    EXPECT_EQ(into.data(), (std::vector<uint8_t>{9, 2, 0x0A}));

    // The read left the position at 3, so the first two bytes, 1 and 2, replace 0x0B and 0x0C and
    // the length stays five.
    b.writeBytes(b, 0, 2); // from itself
    EXPECT_EQ(b.data(), (std::vector<uint8_t>{1, 2, 0x0A, 1, 2}));
}

TEST(ByteArray, CompressesAsZlibAndInflatesBack) {
    ByteArray b;
    for (int i = 0; i < 5000; ++i)
        b.writeInt(i % 17);
    std::vector<uint8_t> plain = b.data();
    b.compress();
    EXPECT_EQ(b.data()[0], 0x78); // zlib header
    EXPECT_LT(b.length(), plain.size());
    EXPECT_EQ(b.position(), b.length());
    ASSERT_TRUE(b.uncompress());
    EXPECT_EQ(b.data(), plain);
    EXPECT_EQ(b.position(), 0u);
}

TEST(ByteArray, RefusesDamagedTruncatedAndOversizedStreams) {
    std::vector<uint8_t> plain(100000, 'x');
    std::vector<uint8_t> packed = zlibCompress(plain.data(), plain.size());

    std::string error;
    EXPECT_FALSE(zlibUncompress(packed.data(), packed.size(), plain.size() - 1, &error));
    EXPECT_NE(error.find("cap"), std::string::npos);
    // A cap equal to the unpacked size, 100000, still passes; one byte less is refused.
    EXPECT_TRUE(zlibUncompress(packed.data(), packed.size(), plain.size()));

    EXPECT_FALSE(zlibUncompress(packed.data(), packed.size() / 2, DEFAULT_INFLATE_CAP, &error));
    std::vector<uint8_t> damaged = packed;
    damaged[1] ^= 0xFF; // header check bits
    EXPECT_FALSE(zlibUncompress(damaged.data(), damaged.size()));
    EXPECT_FALSE(zlibUncompress(nullptr, 0));

    ByteArray b(packed);
    // A successful uncompress sets the position to 0, so starting from 7 shows that a failed one
    // leaves it alone.
    b.setPosition(7);
    EXPECT_FALSE(b.uncompress(10));
    EXPECT_EQ(b.data(), packed); // untouched on failure
    EXPECT_EQ(b.position(), 7u);
    EXPECT_FALSE(b.lastError().empty());
}
