/*
 * Wraps Nettle's Blowfish with key checks and padding. Both directions set up a fresh key schedule
 * on each call and return nothing if the key length is out of range. Encryption pads a copy and
 * works on it in place; decryption fills a new buffer, then checks the padding before cutting it
 * off.
 */
#include "platform/codec/Blowfish.h"

#include <nettle/blowfish.h>

#include <cstdint>

namespace platform {
namespace {

constexpr std::size_t kMinKeyBytes = 4;

const std::uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}
std::uint8_t* bytesOf(std::string& text) {
    return reinterpret_cast<std::uint8_t*>(text.data());
}

bool setKey(blowfish_ctx& context, std::string_view key) {
    if (key.size() < kMinKeyBytes || key.size() > BLOWFISH_MAX_KEY_SIZE) {
        return false;
    }
    // Nettle reports a weak key (repeated S-box entries) but schedules it all the same. Other
    // implementations accept such keys, so the file's producer may have used one: do so too.
    blowfish_set_key(&context, key.size(), bytesOf(key));
    return true;
}

}  // namespace

std::optional<std::string> blowfishEcbEncrypt(std::string_view key, std::string_view plain) {
    blowfish_ctx context;
    if (!setKey(context, key)) {
        return std::nullopt;
    }
    // Padding is always added, 1 to 8 bytes each holding the count: 5 bytes of text gain three
    // bytes of value 3, and 8 bytes gain a whole block of eights.
    std::size_t padding = BLOWFISH_BLOCK_SIZE - plain.size() % BLOWFISH_BLOCK_SIZE;
    std::string block(plain);
    block.append(padding, static_cast<char>(padding));
    blowfish_encrypt(&context, block.size(), bytesOf(block), bytesOf(block));
    return block;
}

std::optional<std::string> blowfishEcbDecrypt(std::string_view key, std::string_view cipher) {
    blowfish_ctx context;
    // Refusing empty input here also guarantees that there is a last byte to read the padding
    // count from.
    if (!setKey(context, key) || cipher.empty() || cipher.size() % BLOWFISH_BLOCK_SIZE != 0) {
        return std::nullopt;
    }
    std::string plain(cipher.size(), '\0');
    blowfish_decrypt(&context, cipher.size(), bytesOf(plain), bytesOf(cipher));
    std::size_t padding = static_cast<std::uint8_t>(plain.back());
    if (padding == 0 || padding > BLOWFISH_BLOCK_SIZE) {
        return std::nullopt;
    }
    // The count is at most one block and the text at least one, so the start cannot fall below
    // zero.
    for (std::size_t i = plain.size() - padding; i < plain.size(); ++i) {
        if (static_cast<std::uint8_t>(plain[i]) != padding) {
            return std::nullopt;
        }
    }
    plain.resize(plain.size() - padding);
    return plain;
}

}  // namespace platform
