/*
 * Checks how stagePicture cuts a viewport out of an RGBA frame and resamples it to the stage size.
 * Frames are computed from their coordinates and results reduced to one grey level per pixel, row
 * by row, so that a case is a short list of numbers. An empty frame, or a viewport or stage with a
 * side of zero, must give an empty picture.
 */
#include "engine/tools/RG_StagePicture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A frame whose every pixel is grey at the level `level(x, y)`.
template <typename Level>
platform::Bitmap greyFrame(int width, int height, Level level) {
    platform::Bitmap frame{width, height,
                           std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows follow each other without padding, four bytes to a pixel: in a frame 4 wide,
            // pixel (1, 1) starts at byte (1 * 4 + 1) * 4 = 20.
            std::uint8_t* pixel = &frame.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            pixel[0] = pixel[1] = pixel[2] = static_cast<std::uint8_t>(level(x, y));
            // As the frame is not opaque, the 0xFF check in greys fails if stagePicture merely
            // copies alpha.
            pixel[3] = 0x80;
        }
    }
    return frame;
}

std::vector<int> greys(const platform::Bitmap& picture) {
    std::vector<int> out;
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        out.push_back(picture.rgba[i]);
        EXPECT_EQ(picture.rgba[i + 3], 0xFF) << "a picture of the screen is opaque";
    }
    return out;
}

TEST(StagePicture, TakesTheViewportAndBringsItToTheStageSize) {
    // 4 by 2 pixels, levels 0 10 20 30 / 40 50 60 70.
    const platform::Bitmap frame = greyFrame(4, 2, [](int x, int y) { return 10 * x + 40 * y; });
    struct Case {
        const char* what;
        platform::Rect viewport;
        int width, height;
        std::vector<int> expected;
    };
    // In the first case each target pixel covers 2 by 2 source pixels: (0 + 10 + 40 + 50) / 4 = 25
    // and (20 + 30 + 60 + 70) / 4 = 45.
    const std::vector<Case> cases = {
        {"each pixel averages the block it covers", {0, 0, 4, 2}, 2, 1, {25, 45}},
        {"bars around the viewport are left out", {1, 0, 2, 2}, 2, 2, {10, 20, 50, 60}},
        {"a stage drawn smaller repeats its pixels", {2, 1, 1, 1}, 2, 2, {60, 60, 60, 60}},
        {"what lies off the frame reads as black", {3, 1, 2, 1}, 2, 1, {70, 0}},
    };
    for (const Case& c : cases) {
        const platform::Bitmap picture = stagePicture(frame, c.viewport, c.width, c.height);
        EXPECT_EQ(picture.width, c.width) << c.what;
        EXPECT_EQ(picture.height, c.height) << c.what;
        EXPECT_EQ(greys(picture), c.expected) << c.what;
    }
}

TEST(StagePicture, NothingToReadGivesAnEmptyPicture) {
    const platform::Bitmap frame = greyFrame(4, 2, [](int, int) { return 1; });
    EXPECT_TRUE(stagePicture({}, {0, 0, 4, 2}, 2, 1).rgba.empty());
    EXPECT_TRUE(stagePicture(frame, {0, 0, 0, 2}, 2, 1).rgba.empty());
    EXPECT_TRUE(stagePicture(frame, {0, 0, 4, 2}, 0, 1).rgba.empty());
}

}  // namespace
