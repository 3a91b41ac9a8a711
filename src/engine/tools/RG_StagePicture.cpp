/*
 * Resamples a part of a frame with a box filter. For each picture pixel, covered() gives the rows
 * and columns of frame pixels beneath it, and stagePicture() sums their red, green and blue,
 * divides by their number and writes an opaque pixel.
 */
#include "engine/tools/RG_StagePicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// The frame pixels [first, last) that one picture pixel covers along an axis, never empty.
struct Span {
    int first;
    int last;
};

// With origin 0 and a step of 1.5, index 0 covers [0, 1) and index 1 covers [1, 3). With a step of
// 0.5, index 0 would come out as [0, 0), so the end is raised to 1 and the nearest pixel is used.
Span covered(float origin, float pixelsPerPixel, int index) {
    const int first = static_cast<int>(std::floor(origin + pixelsPerPixel * static_cast<float>(index)));
    const int last = static_cast<int>(std::floor(origin + pixelsPerPixel * static_cast<float>(index + 1)));
    return {first, std::max(last, first + 1)};
}

}  // namespace

platform::Bitmap stagePicture(const platform::Bitmap& frame, platform::Rect viewport, int width, int height) {
    platform::Bitmap picture;
    const std::size_t framePixels = static_cast<std::size_t>(std::max(frame.width, 0)) *
                                    static_cast<std::size_t>(std::max(frame.height, 0));
    if (width <= 0 || height <= 0 || framePixels == 0 || frame.rgba.size() < framePixels * 4 ||
        viewport.width <= 0 || viewport.height <= 0) {
        return picture;
    }
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    const float stepX = viewport.width / static_cast<float>(width);
    const float stepY = viewport.height / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        const Span rows = covered(viewport.y, stepY, y);
        for (int x = 0; x < width; ++x) {
            const Span columns = covered(viewport.x, stepX, x);
            std::array<std::uint64_t, 3> sum{};
            // Counts the whole span, also what lies outside the frame, while the loops below are
            // clipped to it; that is how outside pixels weigh in as black. It is at least 1, as no
            // span is empty.
            const std::uint64_t count = static_cast<std::uint64_t>(rows.last - rows.first) *
                                        static_cast<std::uint64_t>(columns.last - columns.first);
            for (int fy = std::max(rows.first, 0); fy < std::min(rows.last, frame.height); ++fy) {
                for (int fx = std::max(columns.first, 0); fx < std::min(columns.last, frame.width); ++fx) {
                    const std::size_t at = (static_cast<std::size_t>(fy) * frame.width + fx) * 4;
                    for (std::size_t c = 0; c < 3; ++c) {
                        sum[c] += frame.rgba[at + c];
                    }
                }
            }
            const std::size_t out = (static_cast<std::size_t>(y) * width + x) * 4;
            for (std::size_t c = 0; c < 3; ++c) {
                // Adding half the count rounds to nearest: a sum of 10 over 4 pixels gives (10 +
                // 2) / 4 = 3, where plain division would give 2.
                picture.rgba[out + c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
            }
            picture.rgba[out + 3] = 0xFF;
        }
    }
    return picture;
}
