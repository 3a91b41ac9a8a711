/*
 * Decodes a PNG one row at a time from bytes held by the caller. Opening checks the signature and
 * header; each later call inflates exactly one filtered row, then undoes its filter with the help
 * of the row above. Whenever the inflater runs out of input, the chunk walker hands it the next
 * piece of image data, which may break off in the middle of a row. Rows can therefore only be read
 * in order, and the first failure is final.
 */
#include "platform/codec/PngRows.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// A chunk is its length, its type, its data and a check sum of four bytes.
constexpr std::size_t kChunkFrame = 12;
constexpr int kBytesPerPixel = 4;
// No texture is larger; the format itself allows 2^31 - 1.
constexpr std::uint32_t kLargest = 1U << 15;

// Each byte is widened to 32 unsigned bits before the shift, since a plain byte would become a
// signed int and 0x80 << 24 does not fit one.
std::uint32_t bigEndian(const std::uint8_t* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 |
           std::uint32_t{at[3]};
}

bool isType(const std::uint8_t* at, const char (&type)[5]) {
    return std::memcmp(at, type, 4) == 0;
}

// Picks the neighbour closest to left + up - upLeft. With 10, 20 and 12 the guess is 18, the
// distances are 8, 2 and 6, and up wins. Ties go to left, then up; the format fixes that order, so
// the comparisons must stay as they are.
std::uint8_t paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left);
    const int toUp = std::abs(guess - up);
    const int toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return static_cast<std::uint8_t>(left);
    }
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

}  // namespace

/// The inflater and the two rows that the filters need: the one being read and the one above.
struct PngRows::Stream {
    z_stream zlib{};
    // Set once inflateInit has succeeded, so that the destructor ends only an inflater that was
    // begun.
    bool ready = false;
    std::vector<std::uint8_t> filtered;  ///< The filter byte, then the row.
    std::vector<std::uint8_t> row;
    std::vector<std::uint8_t> above;  ///< Zeros above the first row, as the format has it.

    ~Stream() {
        if (ready) {
            inflateEnd(&zlib);
        }
    }
};

// The size test comes first: 8 + 12 + 13 = 33 bytes must be present before the header fields are
// read at their fixed places.
std::unique_ptr<PngRows> PngRows::open(std::span<const std::uint8_t> bytes) {
    // The signature, then the header chunk of 13 bytes.
    if (bytes.size() < kSignature.size() + kChunkFrame + 13 ||
        !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
        return nullptr;
    }
    const std::uint8_t* header = bytes.data() + kSignature.size();
    if (bigEndian(header) != 13 || !isType(header + 4, "IHDR")) {
        return nullptr;
    }
    const std::uint8_t* fields = header + 8;
    const std::uint32_t width = bigEndian(fields);
    const std::uint32_t height = bigEndian(fields + 4);
    // 8 bits a channel, colour with alpha, deflate, the one filter method, not interlaced.
    constexpr std::array<std::uint8_t, 5> kOurKind{8, 6, 0, 0, 0};
    if (width == 0 || height == 0 || width > kLargest || height > kLargest ||
        !std::equal(kOurKind.begin(), kOurKind.end(), fields + 8)) {
        return nullptr;
    }
    std::unique_ptr<PngRows> reader(new PngRows(bytes, static_cast<int>(width), static_cast<int>(height)));
    // Byte 33, just past the header chunk and its check sum, is where the first feed() starts
    // looking.
    reader->at_ = kSignature.size() + kChunkFrame + 13;
    return reader->stream_->ready ? std::move(reader) : nullptr;
}

PngRows::PngRows(std::span<const std::uint8_t> bytes, int width, int height)
    : bytes_(bytes), width_(width), height_(height), stream_(std::make_unique<Stream>()) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kBytesPerPixel;
    stream_->filtered.resize(rowBytes + 1);
    stream_->row.resize(rowBytes);
    stream_->above.assign(rowBytes, 0);
    stream_->ready = inflateInit(&stream_->zlib) == Z_OK;
}

PngRows::~PngRows() = default;

bool PngRows::feed() {
    // at_ never passes the end of the bytes, so this subtraction cannot wrap; the length is
    // likewise compared with what is left rather than added to at_ first.
    while (bytes_.size() - at_ >= kChunkFrame) {
        const std::uint8_t* chunk = bytes_.data() + at_;
        const std::uint32_t length = bigEndian(chunk);
        if (length > bytes_.size() - at_ - kChunkFrame) {
            return false;
        }
        at_ += kChunkFrame + length;
        // An empty data chunk is passed over like one of another type, because it would leave the
        // inflater without input.
        if (isType(chunk + 4, "IDAT") && length > 0) {
            stream_->zlib.next_in = const_cast<Bytef*>(chunk + 8);
            stream_->zlib.avail_in = length;
            return true;
        }
        if (isType(chunk + 4, "IEND")) {
            return false;
        }
    }
    return false;
}

std::span<const std::uint8_t> PngRows::next() {
    if (failed_ || row_ >= height_) {
        return {};
    }
    Stream& s = *stream_;
    // The room offered is one filter byte and one row, so inflate stops at the row's end and keeps
    // unread input for the next call.
    s.zlib.next_out = s.filtered.data();
    s.zlib.avail_out = static_cast<uInt>(s.filtered.size());
    while (s.zlib.avail_out > 0) {
        if (s.zlib.avail_in == 0 && !feed()) {
            failed_ = true;
            return {};
        }
        const int status = inflate(&s.zlib, Z_NO_FLUSH);
        // The stream may end exactly with the last row, but not before it.
        if (status != Z_OK && !(status == Z_STREAM_END && s.zlib.avail_out == 0 && row_ + 1 == height_)) {
            failed_ = true;
            return {};
        }
    }
    // The last row becomes the one above, and the older buffer is free to be overwritten. Both
    // start as zeros, so the first row also sees zeros above it.
    std::swap(s.row, s.above);
    const std::uint8_t* in = s.filtered.data() + 1;
    std::uint8_t* out = s.row.data();
    const std::uint8_t* up = s.above.data();
    const std::size_t n = s.row.size();
    switch (s.filtered[0]) {
        case 0:
            std::memcpy(out, in, n);
            break;
        case 1:
            for (std::size_t i = 0; i < n; ++i) {
                // The left neighbour is the same channel one pixel back, already decoded, so the
                // loop must run upwards. Sums wrap at 256: 250 + 10 gives 4.
                out[i] =
                    static_cast<std::uint8_t>(in[i] + (i >= kBytesPerPixel ? out[i - kBytesPerPixel] : 0));
            }
            break;
        case 2:
            for (std::size_t i = 0; i < n; ++i) {
                out[i] = static_cast<std::uint8_t>(in[i] + up[i]);
            }
            break;
        case 3:
            for (std::size_t i = 0; i < n; ++i) {
                const int left = i >= kBytesPerPixel ? out[i - kBytesPerPixel] : 0;
                // The two neighbours are added as ints, so 200 + 100 halves to 150 before the cast
                // cuts the result to a byte.
                out[i] = static_cast<std::uint8_t>(in[i] + (left + up[i]) / 2);
            }
            break;
        case 4:
            for (std::size_t i = 0; i < n; ++i) {
                const int left = i >= kBytesPerPixel ? out[i - kBytesPerPixel] : 0;
                const int upLeft = i >= kBytesPerPixel ? up[i - kBytesPerPixel] : 0;
                out[i] = static_cast<std::uint8_t>(in[i] + paeth(left, up[i], upLeft));
            }
            break;
        default:
            // The format has no filter above 4, so the data counts as damaged and row_ stays where
            // it was.
            failed_ = true;
            return {};
    }
    ++row_;
    return s.row;
}

}  // namespace platform
