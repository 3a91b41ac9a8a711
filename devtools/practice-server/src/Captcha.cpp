/*
 * Draws a string of digits as dark blocks on a light greyscale bitmap and assembles a PNG around
 * it by hand. The rows each gain a filter byte, are compressed together, and go out in the chunk
 * order that PNG demands: header, data, end.
 */
#include "Captcha.h"

#include "platform/codec/Zlib.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace practice {
namespace {

// Digits 0 to 9 on a grid of 3 by 5 cells, one row of three bits per line, top line first.
constexpr uint8_t kGlyphs[10][5] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
                                    {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1},
                                    {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};
constexpr int kScale = 4;
constexpr int kMargin = 4;

void putBigEndian(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += char(v >> shift & 0xFF);
}

// The length counts the data alone while the CRC covers type and data, hence the joined body.
// `type` must have four characters.
void chunk(std::string& png, const char* type, const std::string& data) {
    putBigEndian(png, uint32_t(data.size()));
    const std::string body = std::string(type, 4) + data;
    png += body;
    putBigEndian(png, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

}  // namespace

std::string captchaPng(const std::string& digits) {
    // A digit takes four cells, three of glyph and one of gap, so four digits give 8 + 4 * 16 = 72
    // pixels.
    const int width = kMargin * 2 + int(digits.size()) * 4 * kScale;
    const int height = kMargin * 2 + 5 * kScale;
    std::vector<uint8_t> pixels(size_t(width * height), 0xF0);
    for (size_t d = 0; d < digits.size(); ++d) {
        const char c = digits[d];
        // A character that is no digit still keeps its place and shows as a blank.
        if (c < '0' || c > '9')
            continue;
        for (int line = 0; line < 5; ++line)
            for (int bit = 0; bit < 3; ++bit) {
                // The leftmost cell is the highest of the three bits, hence 2 - bit.
                if (!(kGlyphs[c - '0'][line] >> (2 - bit) & 1))
                    continue;
                for (int y = 0; y < kScale; ++y)
                    for (int x = 0; x < kScale; ++x)
                        pixels[size_t((kMargin + line * kScale + y) * width + kMargin +
                                      (int(d) * 4 + bit) * kScale + x)] = 0x20;
            }
    }
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw += '\0';  // no filter
        raw.append(reinterpret_cast<const char*>(&pixels[size_t(y * width)]), size_t(width));
    }
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    putBigEndian(header, uint32_t(width));
    putBigEndian(header, uint32_t(height));
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    header += std::string("\x08\x00\x00\x00\x00", 5);  // 8-bit greyscale, no interlace
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", platform::zlibDeflate(raw));
    chunk(png, "IEND", "");
    return png;
}

}  // namespace practice
