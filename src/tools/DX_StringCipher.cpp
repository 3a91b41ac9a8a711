#include "tools/DX_StringCipher.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "platform/codec/Base64.h"
#include "platform/codec/Utf.h"

namespace {

using std::u16string;
using std::u16string_view;

u16string u16(std::string_view text) {
    return platform::utf8ToUtf16(text);
}
std::string u8(u16string_view text) {
    return platform::utf16ToUtf8(text);
}

bool isEven(std::size_t keyLength) {
    return keyLength % 2 == 0;
}

u16string xorAll(u16string text, char16_t mask) {
    for (char16_t& unit : text) {
        unit = static_cast<char16_t>(unit ^ mask);
    }
    return text;
}

}  // namespace

DX_StringCipher::DX_StringCipher(std::string_view sharedKey, std::int32_t checksumSeed)
    : key_(u16(sharedKey)), seed_(checksumSeed) {}

u16string DX_StringCipher::splitJoin(u16string_view text, std::size_t keyLength) {
    if (text.empty() || keyLength == 0) {
        return u16string(text);
    }
    std::size_t width = keyLength % text.size();
    if (width == 0) {
        return u16string(text);
    }
    // Written row by row in rows of `width`, read column by column.
    u16string out;
    out.reserve(text.size());
    for (std::size_t column = 0; column < width; ++column) {
        for (std::size_t i = column; i < text.size(); i += width) {
            out.push_back(text[i]);
        }
    }
    return out;
}

u16string DX_StringCipher::joinSplit(u16string_view text, std::size_t keyLength) {
    if (text.empty() || keyLength == 0 || keyLength == text.size()) {
        return u16string(text);
    }
    std::size_t width = keyLength % text.size();
    if (width == 0) {
        return u16string(text);
    }
    // The inverse of splitJoin: the columns lie one after another, the first
    // `size % width` of them one character longer than the rest.
    std::size_t size = text.size();
    std::size_t shortRows = size / width;
    std::size_t longColumns = size % width;
    u16string out(size, u'\0');
    std::size_t read = 0;
    for (std::size_t column = 0; column < width; ++column) {
        std::size_t rows = shortRows + (column < longColumns ? 1 : 0);
        for (std::size_t row = 0; row < rows; ++row) {
            out[row * width + column] = text[read++];
        }
    }
    return out;
}

u16string DX_StringCipher::shiftLeft(u16string_view text, std::size_t keyLength) {
    if (text.empty()) {
        return {};
    }
    std::size_t r = keyLength % text.size();
    return u16string(text.substr(r)) + u16string(text.substr(0, r));
}

u16string DX_StringCipher::shiftRight(u16string_view text, std::size_t keyLength) {
    if (text.empty()) {
        return {};
    }
    std::size_t r = keyLength % text.size();
    return u16string(text.substr(text.size() - r)) + u16string(text.substr(0, text.size() - r));
}

u16string DX_StringCipher::crc16(u16string_view text) const {
    // The sum wraps in 32 bits, as the server's does.
    std::uint32_t sum = static_cast<std::uint32_t>(seed_);
    for (std::size_t i = 0; i < text.size(); ++i) {
        sum += static_cast<std::uint32_t>(text[i]) * static_cast<std::uint32_t>(i + 1);
    }
    auto value = static_cast<std::int32_t>(sum);
    std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
    char digits[24];
    std::snprintf(digits, sizeof digits, "%s%llX", value < 0 ? "-" : "",
                  static_cast<unsigned long long>(magnitude));
    std::string hex = digits;
    if (hex.size() < 8) {
        hex.insert(0, 8 - hex.size(), '0');
    }
    return u16(hex);
}

std::string DX_StringCipher::makeCRC(std::string_view text) const {
    return u8(crc16(u16(text)));
}

std::string DX_StringCipher::encrypt(std::string_view text, std::string_view password) const {
    u16string s = u16(text);
    u16string p = u16(password);
    std::size_t n = p.size();
    bool even = isEven(n);
    u16string passwordCrc = crc16(p);

    u16string t = even ? joinSplit(s, n) : splitJoin(s, n);
    t += crc16(s) + passwordCrc;
    t = even ? splitJoin(t, n) : joinSplit(t, n);
    char16_t mask = 0;
    for (char16_t unit : p + passwordCrc) {
        mask = static_cast<char16_t>(mask ^ unit);
    }
    t = xorAll(std::move(t), mask);
    t = even ? shiftRight(t, n) : shiftLeft(t, n);
    u16string encoded = u16(platform::base64Encode(u8(t)));
    encoded = even ? shiftLeft(encoded, n) : shiftRight(encoded, n);
    return u8(even ? joinSplit(encoded, n) : splitJoin(encoded, n));
}

std::string DX_StringCipher::decrypt(std::string_view text, std::string_view password) const {
    u16string s = u16(text);
    u16string p = u16(password);
    std::size_t n = p.size();
    bool even = isEven(n);
    u16string passwordCrc = crc16(p);

    s = even ? splitJoin(s, n) : joinSplit(s, n);
    s = even ? shiftRight(s, n) : shiftLeft(s, n);
    std::optional<std::string> bytes = platform::base64Decode(u8(s));
    if (!bytes) {
        return INVALID_PASSWORD;
    }
    u16string t = u16(*bytes);
    t = even ? shiftLeft(t, n) : shiftRight(t, n);
    char16_t mask = 0;
    for (char16_t unit : p + passwordCrc) {
        mask = static_cast<char16_t>(mask ^ unit);
    }
    t = xorAll(std::move(t), mask);

    // The framing: body, the text's checksum, the password's checksum. The text's checksum
    // is taken to be as long as the password's.
    u16string framed = even ? joinSplit(t, n) : splitJoin(t, n);
    std::size_t crcLength = passwordCrc.size();
    if (framed.size() < crcLength || framed.compare(framed.size() - crcLength, crcLength, passwordCrc) != 0) {
        return INVALID_PASSWORD;
    }
    framed.resize(framed.size() - crcLength);
    if (framed.size() < crcLength) {
        return CRC_ERROR;
    }
    u16string checksum = framed.substr(framed.size() - crcLength);
    framed.resize(framed.size() - crcLength);
    u16string body = even ? splitJoin(framed, n) : joinSplit(framed, n);
    if (crc16(body) != checksum) {
        return CRC_ERROR;
    }
    return u8(body);
}

u16string DX_StringCipher::derivePassword(u16string_view token) const {
    u16string mixed = splitJoin(key_ + u16string(token), key_.size());
    return joinSplit(crc16(mixed) + mixed + key_, token.size());
}

std::string DX_StringCipher::passwordForToken(std::string_view token) const {
    return u8(derivePassword(u16(token)));
}

std::string DX_StringCipher::clientToken(std::int64_t epochMilliseconds) const {
    u16string time = u16(std::to_string(epochMilliseconds));
    u16string head = u"L" + u16(TOKEN_SEPARATOR) + time;
    u16string check = joinSplit(crc16(head) + splitJoin(key_ + time, key_.size()) + key_, time.size());
    return u8(head + u16(TOKEN_SEPARATOR) + check);
}

bool DX_StringCipher::isServerToken(std::string_view text) {
    std::size_t first = text.find(TOKEN_SEPARATOR);
    if (first == std::string_view::npos || text.substr(0, first) != "W") {
        return false;
    }
    std::size_t second = text.find(TOKEN_SEPARATOR, first + TOKEN_SEPARATOR.size());
    if (second == std::string_view::npos) {
        return false;
    }
    return text.find(TOKEN_SEPARATOR, second + TOKEN_SEPARATOR.size()) == std::string_view::npos;
}
