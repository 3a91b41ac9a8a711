/*
 * Turns text into Base64 ciphertext and back. encrypt() writes a two-byte length before the text,
 * and decrypt() uses it to cut the text out again; a failed step is traced and answered with
 * nothing instead of an exception.
 */
#include "engine/tools/RG_Blowfish.h"

#include "engine/tools/RG_DebugTrace.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Blowfish.h"

namespace {

std::optional<std::string> keyBytes(std::string_view keyText) {
    return platform::base64DecodeUnpadded(keyText);
}

std::optional<std::string> failDecrypt() {
    rgTrace("A decryption error occured.");
    return std::nullopt;
}

std::optional<std::string> failEncrypt() {
    rgTrace("An encryption error occured.");
    return std::nullopt;
}

}  // namespace

std::optional<std::string> RG_Blowfish::decrypt(std::string_view text, std::string_view key) {
    const std::optional<std::string> cipherKey = keyBytes(key);
    const std::optional<std::string> cipher = platform::base64Decode(text);
    if (!cipherKey || !cipher) {
        return failDecrypt();
    }
    const std::optional<std::string> plain = platform::blowfishEcbDecrypt(*cipherKey, *cipher);
    if (!plain || plain->size() < 2) {
        return failDecrypt();
    }
    // High byte first: 0x01 and 0x2C give 300. The casts keep a byte above 0x7F from being
    // sign-extended where char is signed.
    const std::size_t length =
        (static_cast<unsigned char>((*plain)[0]) << 8) | static_cast<unsigned char>((*plain)[1]);
    // The check for two bytes above keeps this subtraction from wrapping. A length equal to the
    // remaining bytes still passes, and 0 gives an empty text, not a failure.
    if (length > plain->size() - 2) {
        return failDecrypt();
    }
    return plain->substr(2, length);
}

std::optional<std::string> RG_Blowfish::encrypt(std::string_view text, std::string_view key) {
    const std::optional<std::string> cipherKey = keyBytes(key);
    if (!cipherKey || text.size() > MAX_TEXT_BYTES) {
        return failEncrypt();
    }
    std::string plain;
    plain.reserve(text.size() + 2);
    // The size limit checked above makes the shifted value fit one byte; 300 is written as 0x01,
    // 0x2C.
    plain.push_back(static_cast<char>(text.size() >> 8));
    plain.push_back(static_cast<char>(text.size() & 0xFF));
    plain.append(text);
    const std::optional<std::string> cipher = platform::blowfishEcbEncrypt(*cipherKey, plain);
    if (!cipher) {
        return failEncrypt();
    }
    return platform::base64Encode(*cipher);
}
