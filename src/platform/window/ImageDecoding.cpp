#include "platform/window/ImageDecoding.h"

#include <algorithm>
#include <array>

#include "platform/base/ProgramPages.h"
#include "platform/codec/PngRows.h"

namespace platform {

namespace {

// A PNG file opens with its signature and then its header chunk, which gives the size.
constexpr std::array<std::uint8_t, 16> kPngStart{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                 0,    0,   0,   13,  'I',  'H',  'D',  'R'};

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           std::uint32_t{bytes[3]};
}

}  // namespace

std::optional<Texture> deferredPicture(Painter& painter, std::span<const std::uint8_t> bytes, float scale,
                                       bool smooth) {
    if (bytes.size() < kPngStart.size() + 8 ||
        !std::equal(kPngStart.begin(), kPngStart.end(), bytes.begin())) {
        return std::nullopt;
    }
    const std::uint32_t width = bigEndian(bytes.subspan(16, 4));
    const std::uint32_t height = bigEndian(bytes.subspan(20, 4));
    // The format allows up to 2^31 - 1; no texture is that large.
    constexpr std::uint32_t kLargest = 1U << 15;
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) {
        return std::nullopt;
    }
    // A picture of the kind that can be read a row at a time is, by a painter that takes rows.
    // Once made, the picture's file is not read until it is made again: the pages of a file
    // that the program carries inside it leave memory meanwhile.
    PixelRows rows;
    if (PngRows::open(bytes) != nullptr) {
        rows = [bytes](const RowSink& row) {
            const std::unique_ptr<PngRows> reader = PngRows::open(bytes);
            const bool made = reader != nullptr && reader->eachRow(row);
            releaseProgramPages(bytes);
            return made;
        };
    }
    return Texture::fromSource(
        painter, static_cast<int>(width), static_cast<int>(height),
        [bytes] {
            std::optional<Bitmap> pixels = makeImageDecoder()->decode(bytes);
            releaseProgramPages(bytes);
            return pixels;
        },
        scale, smooth, std::move(rows));
}

}  // namespace platform
