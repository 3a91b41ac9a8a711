#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/codec/PngRows.h"

namespace platform {
namespace {

/// A PNG of 3 by 5 pixels whose rows are filtered in each of the five ways in turn, its image
/// data split over two chunks.
const std::vector<std::uint8_t> kFiveFilters = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x05, 0x08, 0x06, 0x00, 0x00, 0x00, 0x80, 0x71, 0x56,
    0xa2, 0x00, 0x00, 0x00, 0x0a, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x60, 0x10, 0xf9, 0xcf,
    0xef, 0x66, 0x74, 0x3f, 0x09, 0x1a, 0x7a, 0x00, 0x00, 0x00, 0x31, 0x49, 0x44, 0x41, 0x54, 0x56,
    0xb9, 0x27, 0x60, 0xb6, 0x39, 0xa3, 0x46, 0xde, 0x43, 0x6f, 0x37, 0xb9, 0x73, 0x22, 0x20, 0xcc,
    0xa4, 0x11, 0xf5, 0xc8, 0x06, 0x86, 0x99, 0x03, 0xf6, 0xb9, 0x34, 0x98, 0xef, 0xb9, 0xa1, 0x61,
    0x6e, 0x73, 0x43, 0x83, 0x05, 0x2c, 0x2a, 0xf7, 0x48, 0x04, 0x84, 0x01, 0xda, 0x8b, 0x16, 0xc1,
    0x58, 0xf6, 0x1e, 0x4d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

/// Its pixels, as the image library reads them.
const std::vector<std::uint8_t> kPixels = {
    0,   20,  255, 15,  70, 50,  205, 35,  140, 80,  155, 55,  40,  110, 225, 75,  110, 140, 175, 95,
    180, 170, 125, 115, 80, 200, 195, 135, 150, 230, 145, 155, 220, 4,   95,  175, 120, 34,  165, 195,
    190, 64,  115, 215, 4,  94,  65,  235, 160, 124, 135, 255, 230, 154, 85,  19,  44,  184, 35,  39};

std::vector<std::uint8_t> readAll(PngRows& reader) {
    std::vector<std::uint8_t> pixels;
    for (auto row = reader.next(); !row.empty(); row = reader.next()) {
        pixels.insert(pixels.end(), row.begin(), row.end());
    }
    return pixels;
}

TEST(PngRows, ReadsEachFilterRowByRowAcrossTheDataChunks) {
    auto reader = PngRows::open(kFiveFilters);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->width(), 3);
    EXPECT_EQ(reader->height(), 5);
    EXPECT_EQ(readAll(*reader), kPixels);
    EXPECT_TRUE(reader->next().empty()) << "nothing after the last row";
}

TEST(PngRows, OtherKindsAreLeftToTheFullDecoder) {
    // Byte 24 on: depth, colour type, compression, filter method, interlace.
    struct Case {
        const char* what;
        std::size_t at;
        std::uint8_t value;
    };
    for (const Case& c : {Case{"16 bits a channel", 24, 16}, Case{"a palette", 25, 3}, Case{"grey", 25, 0},
                          Case{"interlaced", 28, 1}, Case{"no signature", 1, 'Q'}}) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> bytes = kFiveFilters;
        bytes[c.at] = c.value;
        EXPECT_EQ(PngRows::open(bytes), nullptr);
    }
    EXPECT_EQ(PngRows::open(std::span(kFiveFilters).first(30)), nullptr);
}

TEST(PngRows, DamagedDataEndsTheRowsWhereItIsDamaged) {
    // The file cut inside the second data chunk; that chunk's length far past the end of the
    // file; the second chunk left out, so that the end chunk comes before the rows are done.
    const std::vector<std::uint8_t> cut(kFiveFilters.begin(), kFiveFilters.begin() + 70);
    std::vector<std::uint8_t> overlong = kFiveFilters;
    overlong[55] = 0x7f;
    std::vector<std::uint8_t> endsEarly(kFiveFilters.begin(), kFiveFilters.begin() + 55);
    endsEarly.insert(endsEarly.end(), kFiveFilters.end() - 12, kFiveFilters.end());
    for (const auto& bytes : {cut, overlong, endsEarly}) {
        auto reader = PngRows::open(bytes);
        ASSERT_NE(reader, nullptr);
        const std::vector<std::uint8_t> read = readAll(*reader);
        EXPECT_LT(read.size(), kPixels.size());
        EXPECT_TRUE(std::equal(read.begin(), read.end(), kPixels.begin()));
    }
}

}  // namespace
}  // namespace platform
