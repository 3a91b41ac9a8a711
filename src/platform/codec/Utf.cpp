/*
 * Converts text between UTF-8 and UTF-16 one code point at a time. Neither direction reports an
 * error: whatever is ill-formed turns into U+FFFD and the conversion goes on. Decoding UTF-8
 * checks each sequence against the range its lead byte allows, while the way back joins surrogate
 * pairs and leaves halves without a partner for appendUtf8 to replace.
 */
#include "platform/codec/Utf.h"

#include <cstdint>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// Expects a code point already checked by the caller. Past U+FFFF it writes a pair: U+1F600 less
// 0x10000 is 0xF600, which splits into 0xD83D and 0xDE00.
void appendUtf16(std::u16string& text, char32_t c) {
    if (c < 0x10000) {
        text.push_back(static_cast<char16_t>(c));
    } else {
        c -= 0x10000;
        text.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        text.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

// The well-formed byte sequences of UTF-8 (Unicode table 3-7): after the lead byte, the first
// continuation byte has a narrower range for some leads, which rules out overlong forms,
// surrogates and values past U+10FFFF.
struct Lead {
    int continuationBytes;
    std::uint8_t firstLow;
    std::uint8_t firstHigh;
};

// False for bytes that cannot start a sequence: 0x80 to 0xC1 and 0xF5 up. ASCII is false too, so
// callers handle it first. 0xED must be tested before the wider range that contains it.
bool leadOf(std::uint8_t byte, Lead& lead) {
    if (byte >= 0xC2 && byte <= 0xDF) {
        lead = {1, 0x80, 0xBF};
    } else if (byte == 0xE0) {
        lead = {2, 0xA0, 0xBF};
    } else if (byte == 0xED) {
        lead = {2, 0x80, 0x9F};
    } else if (byte >= 0xE1 && byte <= 0xEF) {
        lead = {2, 0x80, 0xBF};
    } else if (byte == 0xF0) {
        lead = {3, 0x90, 0xBF};
    } else if (byte >= 0xF1 && byte <= 0xF3) {
        lead = {3, 0x80, 0xBF};
    } else if (byte == 0xF4) {
        lead = {3, 0x80, 0x8F};
    } else {
        return false;
    }
    return true;
}

}  // namespace

void appendUtf8(std::string& text, char32_t c) {
    if (isSurrogate(c) || c > 0x10FFFF) {
        c = kReplacement;
    }
    // The size of the value decides the number of bytes; U+20AC takes three, E2 82 AC.
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (c >> 6)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (c >> 18)));
        text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string result;
    // Enough for the whole result, as no byte yields more than one UTF-16 unit; four bytes make at
    // most two.
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<std::uint8_t>(text[i]);
        if (byte < 0x80) {
            result.push_back(byte);
            ++i;
            continue;
        }
        Lead lead;
        if (!leadOf(byte, lead)) {
            result.push_back(kReplacement);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two or
        // three continuation bytes.
        char32_t c = byte & (0x3F >> lead.continuationBytes);
        std::size_t next = i + 1;
        bool complete = true;
        for (int k = 0; k < lead.continuationBytes; ++k, ++next) {
            std::uint8_t low = k == 0 ? lead.firstLow : 0x80;
            std::uint8_t high = k == 0 ? lead.firstHigh : 0xBF;
            if (next >= text.size() || static_cast<std::uint8_t>(text[next]) < low ||
                static_cast<std::uint8_t>(text[next]) > high) {
                complete = false;
                break;
            }
            c = (c << 6) | (static_cast<std::uint8_t>(text[next]) & 0x3F);
        }
        // An ill-formed sequence is replaced once, and decoding resumes at the byte that broke it.
        appendUtf16(result, complete ? c : kReplacement);
        // next is at least i + 1, so the loop moves on even after a failure. In E2 82 41 it stops
        // at 41: one replacement, then the letter A.
        i = next;
    }
    return result;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // The bounds test comes before the look ahead, so a high half at the very end stays
        // single. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        appendUtf8(result, c);
    }
    return result;
}

}  // namespace platform
