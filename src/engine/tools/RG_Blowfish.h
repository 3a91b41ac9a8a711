#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The cipher of the update-properties file: Blowfish in ECB mode with PKCS#5 padding over a
/// 16-bit big-endian length and that many bytes of UTF-8 text, carried as Base64. The key is
/// the bytes that the key text stands for in Base64, its padding left out or not.
class RG_Blowfish {
public:
    /// The text, or nothing on any failure: no Base64, no whole blocks, bad padding, a length
    /// beyond the deciphered bytes, an unusable key. Bytes after the text are ignored.
    static std::optional<std::string> decrypt(std::string_view text, std::string_view key = {});
    /// Base64 of the ciphertext, or nothing for a text over 65535 bytes or an unusable key.
    static std::optional<std::string> encrypt(std::string_view text, std::string_view key);

    /// Longest text that the 16-bit length can carry, in UTF-8 bytes.
    static constexpr std::size_t MAX_TEXT_BYTES = 65535;
};
