/*
 * Decodes byte by byte: the lead byte gives the length, the following bytes add six bits each, and
 * the result is checked before it is kept.
 */
#include "platform/text/Utf8.h"

namespace platform {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string out;
    // A code point takes at least one byte, so this is room enough.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        if (length == 0 || i + length > utf8.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // C3 A9 has length 2: the lead keeps 0x03, and adding 0x29 gives 0xE9.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(kReplacement);
            // Only the lead is skipped, so E2 82 41 gives two replacements and then "A".
            ++i;
            continue;
        }
        out.push_back(c);
        i += length;
    }
    return out;
}

}  // namespace platform
