#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Blowfish in ECB mode (8-byte blocks, each enciphered on its own) with PKCS#5 padding.
// Keys are 4 to 56 bytes, Blowfish's defined range; any other key fails.

/// Pads `plain` by PKCS#5 and enciphers it: the result is a whole number of blocks.
std::optional<std::string> blowfishEcbEncrypt(std::string_view key, std::string_view plain);

/// Deciphers and strips the padding. Fails on a length that is not a whole, non-zero number of
/// blocks, on padding that PKCS#5 could not have written, and on an unusable key.
std::optional<std::string> blowfishEcbDecrypt(std::string_view key, std::string_view cipher);

}  // namespace platform
