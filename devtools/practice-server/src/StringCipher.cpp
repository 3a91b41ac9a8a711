#include "StringCipher.h"

#include "platform/codec/Base64.h"

#include <cstdio>

namespace practice::cipher {
namespace {

using Units = std::u16string;

// Lone surrogates, which the XOR step can make, travel as three-byte sequences so that a round
// trip keeps every code unit.
std::string toUtf8(const Units& units) {
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | c >> 6);
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | c >> 12);
            out += char(0x80 | (c >> 6 & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | c >> 18);
            out += char(0x80 | (c >> 12 & 0x3F));
            out += char(0x80 | (c >> 6 & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Malformed bytes become U+FFFD, one per byte, as a lenient decoder would give them.
Units toUnits(std::string_view bytes) {
    Units out;
    for (size_t i = 0; i < bytes.size();) {
        const uint8_t b = uint8_t(bytes[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        uint32_t c = extra == 0 ? b : extra == 1 ? b & 0x1F : extra == 2 ? b & 0x0F : b & 0x07;
        bool ok = extra >= 0;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + size_t(k) >= bytes.size() || (uint8_t(bytes[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = c << 6 | (uint8_t(bytes[i + k]) & 0x3F);
        }
        if (!ok) {
            out += char16_t(0xFFFD);
            ++i;
            continue;
        }
        i += size_t(extra) + 1;
        if (c >= 0x10000) {
            c -= 0x10000;
            out += char16_t(0xD800 + (c >> 10));
            out += char16_t(0xDC00 + (c & 0x3FF));
        } else {
            out += char16_t(c);
        }
    }
    return out;
}

Units crc(const Units& s, int32_t seed) {
    uint32_t sum = uint32_t(seed);
    for (size_t i = 0; i < s.size(); ++i) sum += uint32_t(s[i]) * uint32_t(i + 1);
    const int32_t value = int32_t(sum);
    const uint32_t magnitude = value < 0 ? 0u - sum : sum;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%s%X", value < 0 ? "-" : "", magnitude);
    std::string text = digits;
    if (text.size() < 8)
        text.insert(0, 8 - text.size(), '0');
    return toUnits(text);
}

Units splitJoin(const Units& s, size_t keyLength) {
    if (s.empty() || keyLength == 0)
        return s;
    const size_t width = keyLength % s.size();
    if (width == 0)
        return s;
    Units out;
    for (size_t column = 0; column < width; ++column)
        for (size_t i = column; i < s.size(); i += width) out += s[i];
    return out;
}

Units joinSplit(const Units& s, size_t keyLength) {
    if (s.empty() || keyLength == 0 || keyLength == s.size())
        return s;
    const size_t width = keyLength % s.size();
    if (width == 0)
        return s;
    const size_t rows = (s.size() + width - 1) / width;
    const size_t longColumns = s.size() % width == 0 ? width : s.size() % width;
    Units out(s.size(), u'\0');
    size_t at = 0;
    for (size_t column = 0; column < width; ++column) {
        const size_t height = column < longColumns ? rows : rows - 1;
        for (size_t row = 0; row < height; ++row) out[row * width + column] = s[at++];
    }
    return out;
}

Units shiftLeft(const Units& s, size_t keyLength) {
    if (s.empty())
        return s;
    const size_t r = keyLength % s.size();
    return s.substr(r) + s.substr(0, r);
}

Units shiftRight(const Units& s, size_t keyLength) {
    if (s.empty())
        return s;
    const size_t r = keyLength % s.size();
    return s.substr(s.size() - r) + s.substr(0, s.size() - r);
}

char16_t xorMask(const Units& password, int32_t seed) {
    char16_t mask = 0;
    for (char16_t c : password + crc(password, seed)) mask ^= c;
    return mask;
}

}  // namespace

std::string makeCRC(std::string_view text, int32_t seed) {
    return toUtf8(crc(toUnits(text), seed));
}

std::string splitJoin(std::string_view text, std::string_view key) {
    return toUtf8(splitJoin(toUnits(text), toUnits(key).size()));
}

std::string joinSplit(std::string_view text, std::string_view key) {
    return toUtf8(joinSplit(toUnits(text), toUnits(key).size()));
}

std::string encrypt(std::string_view text, std::string_view password, int32_t seed) {
    const Units s = toUnits(text);
    const Units p = toUnits(password);
    const size_t n = p.size();
    const bool even = n % 2 == 0;
    Units t = even ? joinSplit(s, n) : splitJoin(s, n);
    t += crc(s, seed) + crc(p, seed);
    t = even ? splitJoin(t, n) : joinSplit(t, n);
    const char16_t mask = xorMask(p, seed);
    for (char16_t& c : t) c ^= mask;
    t = even ? shiftRight(t, n) : shiftLeft(t, n);
    Units b = toUnits(platform::base64Encode(toUtf8(t)));
    b = even ? shiftLeft(b, n) : shiftRight(b, n);
    b = even ? joinSplit(b, n) : splitJoin(b, n);
    return toUtf8(b);
}

std::string decrypt(std::string_view text, std::string_view password, int32_t seed) {
    const Units p = toUnits(password);
    const size_t n = p.size();
    const bool even = n % 2 == 0;
    Units b = toUnits(text);
    b = even ? splitJoin(b, n) : joinSplit(b, n);
    b = even ? shiftRight(b, n) : shiftLeft(b, n);
    const auto bytes = platform::base64DecodeUnpadded(toUtf8(b));
    if (!bytes)
        return "Invalid password";
    Units t = toUnits(*bytes);
    t = even ? shiftLeft(t, n) : shiftRight(t, n);
    const char16_t mask = xorMask(p, seed);
    for (char16_t& c : t) c ^= mask;
    Units u = even ? joinSplit(t, n) : splitJoin(t, n);
    const Units passwordCrc = crc(p, seed);
    const size_t crcLength = passwordCrc.size();
    if (u.size() < crcLength || u.substr(u.size() - crcLength) != passwordCrc)
        return "Invalid password";
    u.resize(u.size() - crcLength);
    if (u.size() < crcLength)
        return "CRC error";
    const Units checksum = u.substr(u.size() - crcLength);
    Units body = u.substr(0, u.size() - crcLength);
    body = even ? splitJoin(body, n) : joinSplit(body, n);
    if (crc(body, seed) != checksum)
        return "CRC error";
    return toUtf8(body);
}

std::string passwordForToken(std::string_view token, std::string_view sharedKey, int32_t seed) {
    const Units k = toUnits(sharedKey);
    const Units r = toUnits(token);
    const Units s = splitJoin(k + r, k.size());
    return toUtf8(joinSplit(crc(s, seed) + s + k, r.size()));
}

std::string clientToken(int64_t milliseconds, std::string_view sharedKey, int32_t seed) {
    const Units k = toUnits(sharedKey);
    const Units t = toUnits(std::to_string(milliseconds));
    const Units v = joinSplit(crc(u"L,;," + t, seed) + splitJoin(k + t, k.size()) + k, t.size());
    return toUtf8(u"L,;," + t + u",;," + v);
}

}  // namespace practice::cipher
