/*
 * Encodes parts of synthetic bitmaps as JPEG and decodes them again with libjpeg itself, so the
 * encoder is judged by an independent reader. The bitmaps are built so that a wrong offset or row
 * stride shows up as the wrong colour.
 */
#include <gtest/gtest.h>

#include <jpeglib.h>
#include <cstdio>

#include "platform/codec/Jpeg.h"

namespace platform {
namespace {

// A bitmap whose left half is red and right half blue.
Bitmap halves(int width, int height) {
    // The vector starts zeroed, so the loop can leave the green byte alone.
    Bitmap image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &image.rgba[static_cast<std::size_t>(y * width + x) * 4];
            p[0] = x < width / 2 ? 255 : 0;
            p[2] = x < width / 2 ? 0 : 255;
            p[3] = 255;
        }
    }
    return image;
}

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// Libjpeg's default error handler ends the process on a fatal error, so this helper suits only
// files that should be well formed. The memory source reads straight from the string, which must
// outlive the decoding.
Decoded decode(const std::string& file) {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    Decoded result{static_cast<int>(info.output_width), static_cast<int>(info.output_height), {}};
    result.rgb.resize(static_cast<std::size_t>(result.width * result.height) * 3);
    // Each call of jpeg_read_scanlines advances output_scanline, which both picks the target row
    // and ends the loop.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &result.rgb[static_cast<std::size_t>(info.output_scanline * info.output_width) * 3];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return result;
}

}  // namespace

TEST(Jpeg, EncodesOnlyTheRectangleAsked) {
    Bitmap image = halves(64, 48);
    // Column 32 is where blue begins, and 32 + 32 and 8 + 40 reach exactly the right and bottom
    // edges of the 64 by 48 bitmap.
    std::optional<std::string> file = encodeJpeg(image, {32, 8, 32, 40}, kDefaultJpegQuality);
    ASSERT_TRUE(file);
    ASSERT_GT(file->size(), 4u);
    EXPECT_EQ(file->substr(0, 2), "\xFF\xD8");
    Decoded picture = decode(*file);
    EXPECT_EQ(picture.width, 32);
    EXPECT_EQ(picture.height, 40);
    // JPEG is lossy, so the colours are held to a margin of 40 instead of exact values.
    for (std::size_t i = 0; i < picture.rgb.size(); i += 3) {
        ASSERT_LT(picture.rgb[i], 40) << "red leaked in at pixel " << i / 3;
        ASSERT_GT(picture.rgb[i + 2], 215);
    }
}

TEST(Jpeg, RefusesARectangleOutsideTheBitmap) {
    Bitmap image = halves(16, 16);
    // In turn: no width, a negative left edge, 9 + 8 = 17 columns of 16, the same for rows, and a
    // width of 17.
    for (PixelRect area : {PixelRect{0, 0, 0, 16}, PixelRect{-1, 0, 8, 8}, PixelRect{9, 0, 8, 8},
                           PixelRect{0, 9, 8, 8}, PixelRect{0, 0, 17, 16}}) {
        EXPECT_FALSE(encodeJpeg(image, area).has_value());
    }
    // The bitmap claims 16 by 16 pixels but holds none, so its size must be checked against its
    // data.
    EXPECT_FALSE(encodeJpeg(Bitmap{16, 16, {}}, {0, 0, 16, 16}).has_value());
    EXPECT_TRUE(encodeJpeg(image, {0, 0, 16, 16}, 500).has_value());  // quality is clamped
}

TEST(Jpeg, LowerQualityGivesASmallerFile) {
    Bitmap image = halves(128, 128);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i + 1] = static_cast<std::uint8_t>(i * 37 % 251);  // detail to lose
    }
    EXPECT_LT(encodeJpeg(image, {0, 0, 128, 128}, 20)->size(),
              encodeJpeg(image, {0, 0, 128, 128}, 95)->size());
}

}  // namespace platform
