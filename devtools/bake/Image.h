#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

/// A picture in straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  ///< width * height * 4 bytes.

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

    std::uint8_t* at(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }

    /// Copies the whole of `source` with its top-left corner at (x, y); no blending.
    void blit(const Image& source, int x, int y);
};

/// Gives fully transparent texels the colour of their visible neighbours, `passes` texels deep.
/// The software renderer filters with straight alpha, so a transparent texel's colour bleeds
/// into the edge of every sprite drawn between texels; without this, edges turn dark.
void bleedColour(Image& image, int passes);

/// Writes the image as a PNG file; throws std::runtime_error when the file cannot be written.
void writePng(const Image& image, const std::string& path);

}  // namespace bake
