#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace platform {

/// Reads a PNG picture of straight-alpha RGBA at 8 bits a channel, not interlaced, one row
/// at a time, so that no decoded copy of the whole picture need exist: every picture that the
/// program carries is of this kind. Other kinds are left to the full image decoder.
class PngRows {
public:
    /// Null when the bytes are not such a picture. The bytes must outlive the reader.
    static std::unique_ptr<PngRows> open(std::span<const std::uint8_t> bytes);
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    /// The next row, top to bottom: `width` times 4 bytes, valid until the next call. Empty
    /// after the last row, and from the first row whose data is damaged or missing.
    std::span<const std::uint8_t> next();
    /// Hands each row still to come to `row`, top to bottom; false when the data is damaged or
    /// ends before the last.
    template <class Row>
    bool eachRow(Row&& row) {
        while (row_ < height_) {
            const std::span<const std::uint8_t> pixels = next();
            if (pixels.empty()) {
                return false;
            }
            row(pixels);
        }
        return true;
    }

private:
    struct Stream;
    PngRows(std::span<const std::uint8_t> bytes, int width, int height);
    /// Points the inflater at the next image-data chunk; false when there is none.
    bool feed();

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;  ///< Where the next chunk begins.
    int width_ = 0;
    int height_ = 0;
    int row_ = 0;  ///< Rows handed out so far.
    bool failed_ = false;
    std::unique_ptr<Stream> stream_;
};

}  // namespace platform
