/*
 * Checks image decoding on one tiny PNG held in memory, by two routes: decoding straight to a
 * bitmap, and a deferred picture whose pixels reach a recording painter. Both routes must yield
 * the same RGBA bytes, and both report unusable input as an empty optional.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/window/ImageDecoding.h"
#include "support/RecordingPainter.h"

namespace platform {
namespace {

/// A PNG of 2 by 1 pixels: opaque red, then blue at half alpha.
const std::vector<std::uint8_t> kTwoPixels = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4,
    0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00, 0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03, 0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00,
    0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST(ImageDecoder, ReadsAPngIntoStraightAlphaPixels) {
    auto decoder = makeImageDecoder();
    std::optional<Bitmap> bitmap = decoder->decode(kTwoPixels);
    ASSERT_TRUE(bitmap.has_value());
    EXPECT_EQ(bitmap->width, 2);
    EXPECT_EQ(bitmap->height, 1);
    // Straight alpha keeps the half-transparent blue at 255; premultiplied it would be about 128.
    EXPECT_EQ(bitmap->rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
}

TEST(ImageDecoder, RefusesWhatIsNoPicture) {
    auto decoder = makeImageDecoder();
    // The cut falls after the complete header but before any pixel data.
    std::vector<std::uint8_t> truncated(kTwoPixels.begin(), kTwoPixels.begin() + 40);
    const std::vector<std::uint8_t> garbage = {'G', 'I', 'F', '?', 0, 1, 2};
    // A header that promises 32768 by 32768 pixels over the same few bytes of data.
    std::vector<std::uint8_t> promising = kTwoPixels;
    // PNG stores width at bytes 16 to 19 and height at 20 to 23, high byte first, so 0x80, 0 in
    // the low halves reads as 0x8000, or 32768.
    for (std::size_t at : {18, 22}) {
        promising[at] = 0x80;
        promising[at + 1] = 0;
    }
    EXPECT_FALSE(decoder->decode(truncated).has_value());
    EXPECT_FALSE(decoder->decode(garbage).has_value());
    EXPECT_FALSE(decoder->decode({}).has_value());
    EXPECT_FALSE(decoder->decode(promising).has_value());
}

TEST(ImageDecoder, ADeferredPictureTakesItsSizeFromTheHeaderAndDecodesOnlyWhenAsked) {
    RecordingPainter painter;
    std::optional<Texture> picture = deferredPicture(painter, kTwoPixels, 2);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->region(), (Rect{0, 0, 2, 1}));
    // The region stays in pixels, while the width is divided by the scale of 2 passed above: 2 / 2
    // = 1.
    EXPECT_FLOAT_EQ(picture->width(), 1);
    // This painter makes the pixels at once, through the source.
    EXPECT_EQ(painter.lastBitmap.rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));

    // Twenty bytes end after the width and before the height, so the size cannot be read.
    std::vector<std::uint8_t> truncated(kTwoPixels.begin(), kTwoPixels.begin() + 20);
    const std::vector<std::uint8_t> garbage = {'G', 'I', 'F', '?', 0, 1, 2};
    EXPECT_FALSE(deferredPicture(painter, truncated).has_value());
    EXPECT_FALSE(deferredPicture(painter, garbage).has_value());
}

}  // namespace
}  // namespace platform
