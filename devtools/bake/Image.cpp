/*
 * Works on the raw texels of images with four bytes each, the fourth being alpha: copying one
 * image into another, spreading edge colours into transparent texels, and saving as PNG.
 */
#include "Image.h"

#include <stb_image_write.h>

#include <cstring>
#include <stdexcept>

namespace bake {

// Replaces the target texels, alpha included, without blending. Nothing is clipped, so the source
// must fit inside this image at (x, y), and the two must not share memory.
void Image::blit(const Image& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) {
        std::memcpy(at(x, y + row), source.at(0, row), static_cast<std::size_t>(source.width) * 4);
    }
}

// Changes colour only; the alpha of the filled texels stays 0, so they remain invisible but lend
// filtering a matching colour. Any texel with non-zero alpha counts as a source from the start.
void bleedColour(Image& image, int passes) {
    std::vector<std::uint8_t> filled(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            filled[static_cast<std::size_t>(y) * image.width + x] = image.at(x, y)[3] != 0;
        }
    }
    std::vector<std::size_t> fresh;
    for (int pass = 0; pass < passes; ++pass) {
        fresh.clear();
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (filled[static_cast<std::size_t>(y) * image.width + x]) {
                    continue;
                }
                int sum[3] = {0, 0, 0};
                int count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height ||
                            !filled[static_cast<std::size_t>(ny) * image.width + nx]) {
                            continue;
                        }
                        const std::uint8_t* p = image.at(nx, ny);
                        sum[0] += p[0];
                        sum[1] += p[1];
                        sum[2] += p[2];
                        ++count;
                    }
                }
                if (count > 0) {
                    std::uint8_t* p = image.at(x, y);
                    for (int c = 0; c < 3; ++c) {
                        // A plain average of the filled neighbours, rounded down: 10 and 15 give
                        // 12.
                        p[c] = static_cast<std::uint8_t>(sum[c] / count);
                    }
                    fresh.push_back(static_cast<std::size_t>(y) * image.width + x);
                }
            }
        }
        // Marked after the pass, so that each pass spreads exactly one texel further.
        for (std::size_t index : fresh) {
            filled[index] = 1;
        }
    }
}

void writePng(const Image& image, const std::string& path) {
    stbi_write_png_compression_level = 6;
    // The last argument is the length of a row in bytes; rows follow each other without gaps.
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace bake
