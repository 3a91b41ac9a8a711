/*
 * Round-trips data through zlib and checks that inflating gives an empty optional for damaged
 * input or for output larger than the bound the caller passes.
 */
#include <gtest/gtest.h>

#include "platform/codec/Zlib.h"

namespace platform {

TEST(Zlib, InflatesWhatDeflateMade) {
    std::string text;
    for (int i = 0; i < 5000; ++i) {
        text += "<entry><string>credit</string><int>" + std::to_string(i) + "</int></entry>";
    }
    std::string packed = zlibDeflate(text);
    EXPECT_LT(packed.size(), text.size() / 10);
    // The second argument is the most bytes the result may have; a result of exactly that size is
    // still accepted.
    EXPECT_EQ(zlibInflate(packed, text.size()), text);
    EXPECT_EQ(zlibInflate(zlibDeflate(""), 0), "");
}

TEST(Zlib, RefusesDamagedTruncatedAndForeignStreams) {
    std::string packed = zlibDeflate("<map><entry/></map>");
    std::string flipped = packed;
    flipped[packed.size() / 2] ^= 0x55;
    std::string badChecksum = packed;
    // A zlib stream ends in an Adler-32 checksum of the plain data, so this leaves the compressed
    // data intact and only the check fails.
    badChecksum.back() ^= 1;
    for (const std::string& data : {packed.substr(0, packed.size() - 1), packed.substr(0, 2), flipped,
                                    badChecksum, std::string("not zlib"), std::string()}) {
        EXPECT_FALSE(zlibInflate(data, 1 << 20).has_value());
    }
}

TEST(Zlib, StopsAZipBombAtTheBound) {
    // 64 MiB of zeros packs into about 64 KiB.
    std::string bomb = zlibDeflate(std::string(64u << 20, '\0'));
    ASSERT_LT(bomb.size(), 100u * 1024);
    EXPECT_FALSE(zlibInflate(bomb, 1u << 20).has_value());
    EXPECT_EQ(zlibInflate(zlibDeflate("12345"), 5), "12345");
    // One byte over the bound refuses the whole result; no shortened text comes back.
    EXPECT_FALSE(zlibInflate(zlibDeflate("12345"), 4).has_value());
}

}  // namespace platform
