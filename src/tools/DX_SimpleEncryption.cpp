#include "tools/DX_SimpleEncryption.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

#include "core/DX_MVC.h"
#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Root.h"
#include "network/DX_Request.h"
#include "network/DX_Webservice.h"
#include "platform/base/Clock.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Utf.h"
#include "platform/net/HttpClient.h"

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

DX_SimpleEncryption::DX_SimpleEncryption()
    : DX_SimpleEncryption(RG_Root::settings.secretKeyForSimpleEncryption, RG_Root::settings.checksumSeed) {}

DX_SimpleEncryption::DX_SimpleEncryption(std::string sharedKey, std::int32_t checksumSeed)
    : key_(u16(sharedKey)), seed_(checksumSeed) {}

u16string DX_SimpleEncryption::splitJoin(u16string_view text, std::size_t keyLength) {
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

u16string DX_SimpleEncryption::joinSplit(u16string_view text, std::size_t keyLength) {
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

u16string DX_SimpleEncryption::shiftLeft(u16string_view text, std::size_t keyLength) {
    if (text.empty()) {
        return {};
    }
    std::size_t r = keyLength % text.size();
    return u16string(text.substr(r)) + u16string(text.substr(0, r));
}

u16string DX_SimpleEncryption::shiftRight(u16string_view text, std::size_t keyLength) {
    if (text.empty()) {
        return {};
    }
    std::size_t r = keyLength % text.size();
    return u16string(text.substr(text.size() - r)) + u16string(text.substr(0, text.size() - r));
}

u16string DX_SimpleEncryption::crc16(u16string_view text) const {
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

std::string DX_SimpleEncryption::makeCRC(std::string_view text) const {
    return u8(crc16(u16(text)));
}

std::string DX_SimpleEncryption::encrypt(std::string_view text, std::string_view password) const {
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

std::string DX_SimpleEncryption::decrypt(std::string_view text, std::string_view password) const {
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

u16string DX_SimpleEncryption::derivePassword(u16string_view token) const {
    u16string mixed = splitJoin(key_ + u16string(token), key_.size());
    return joinSplit(crc16(mixed) + mixed + key_, token.size());
}

std::string DX_SimpleEncryption::passwordForToken(std::string_view token) const {
    return u8(derivePassword(u16(token)));
}

std::string DX_SimpleEncryption::clientToken(std::int64_t epochMilliseconds) const {
    u16string time = u16(std::to_string(epochMilliseconds));
    u16string head = u"L" + u16(TOKEN_SEPARATOR) + time;
    u16string check = joinSplit(crc16(head) + splitJoin(key_ + time, key_.size()) + key_, time.size());
    return u8(head + u16(TOKEN_SEPARATOR) + check);
}

bool DX_SimpleEncryption::isServerToken(std::string_view text) {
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

std::string DX_SimpleEncryption::timeUrl() {
    if (DX_Webservice::SERVER_ADDRESS.empty()) {
        return {};
    }
    return std::string(RG_Root::USE_SSL ? "https://" : "http://") + DX_Webservice::SERVER_FULLADDRESS() +
           std::string(TIME_PATH);
}

void DX_SimpleEncryption::createPassword() {
    const RG_Platform* world = RG_Root::platform;
    std::int64_t now = world != nullptr && world->wallClock != nullptr
                           ? world->wallClock->epochMilliseconds()
                           : std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    _r = clientToken(now);
    simplePassword_ = passwordForToken(_r);
    std::string url = timeUrl();
    if (url.empty() || world == nullptr || world->http == nullptr) {
        dispatchEventWith(DONE);
        return;
    }
    fetch_ = RG_Root::platform->http->get(
        platform::HttpGet{url, platform::kDefaultIdleTimeoutMs},
        [this](std::string body) {
            if (isServerToken(body)) {
                _r = std::move(body);
                simplePassword_ = passwordForToken(_r);
            }
            dispatchEventWith(DONE);
        },
        [this](const platform::HttpError&) { dispatchEventWith(DONE); });
}

void DX_SimpleEncryption::createPingPassword() {
    if (RG_Root::MVC == nullptr || RG_Root::MVC->modelUser.token().empty()) {
        return;
    }
    std::string url = timeUrl();
    if (url.empty() || RG_Root::platform == nullptr || RG_Root::platform->http == nullptr) {
        return;
    }
    fetch_ = RG_Root::platform->http->get(
        platform::HttpGet{url, platform::kDefaultIdleTimeoutMs},
        [this](std::string body) {
            pingPassword_ = passwordForToken(body);
            const std::string& token = RG_Root::MVC->modelUser.token();
            RG_Root::request->userUpdateLastActivity(body, encrypt(token, pingPassword_));
            dispatchEventWith(SIMPLE_PASS_CREATED);
        },
        [](const platform::HttpError&) {});
}
