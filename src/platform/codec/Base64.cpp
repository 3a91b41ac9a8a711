/*
 * Converts between bytes and Base64 text by regrouping bits: three bytes make four symbols of six
 * bits each. Both public decoders share one routine and differ only in whether the length must be
 * a multiple of four. Decoding checks the shape of the ending first and each symbol as it comes,
 * and a failure discards whatever was decoded.
 */
#include "platform/codec/Base64.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kNotInAlphabet = -1;

constexpr std::array<std::int8_t, 256> makeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    table.fill(kNotInAlphabet);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        // The index is unsigned because a plain char may be negative.
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}
constexpr auto kDecodeTable = makeDecodeTable();

std::optional<std::string> decode(std::string_view text, bool paddingRequired) {
    if (paddingRequired && text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    // At most two signs are taken as padding; a third stays among the symbols, where the table
    // refuses it.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    std::string_view symbols = text.substr(0, text.size() - padding);
    std::size_t tail = symbols.size() % 4;
    // One symbol alone carries only six bits: no byte ends there.
    if (tail == 1) {
        return std::nullopt;
    }
    // Padding, when present, must complete the last group exactly.
    if (padding > 0 && (tail == 0 || tail + padding != 4)) {
        return std::nullopt;
    }

    std::string bytes;
    // The extra 2 covers a tail of two or three symbols, which yields one or two bytes.
    bytes.reserve(symbols.size() / 4 * 3 + 2);
    std::uint32_t group = 0;
    int bits = 0;
    for (char c : symbols) {
        std::int8_t value = kDecodeTable[static_cast<unsigned char>(c)];
        if (value == kNotInAlphabet) {
            return std::nullopt;
        }
        // For "TW" the values 19 and 22 give 1238 in 12 bits; shifting off the lower 4 leaves 77,
        // the letter M. Older bits run off the top of the group harmlessly.
        group = (group << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((group >> bits) & 0xFF));
        }
    }
    return bytes;
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16 |
                              static_cast<std::uint8_t>(bytes[i + 1]) << 8 |
                              static_cast<std::uint8_t>(bytes[i + 2]);
        text.push_back(kAlphabet[(group >> 18) & 63]);
        text.push_back(kAlphabet[(group >> 12) & 63]);
        text.push_back(kAlphabet[(group >> 6) & 63]);
        text.push_back(kAlphabet[group & 63]);
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The absent bytes count as zero bits: the single byte "M" becomes "TQ==".
        std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (rest == 2) {
            group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        }
        text.push_back(kAlphabet[(group >> 18) & 63]);
        text.push_back(kAlphabet[(group >> 12) & 63]);
        text.push_back(rest == 2 ? kAlphabet[(group >> 6) & 63] : '=');
        text.push_back('=');
    }
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    return decode(text, true);
}

std::optional<std::string> base64DecodeUnpadded(std::string_view text) {
    return decode(text, false);
}

}  // namespace platform
