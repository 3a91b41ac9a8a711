#pragma once

#include <optional>
#include <string>
#include <string_view>

// The byte codecs that the server shares with the client in spirit: Base64, zlib streams and
// Blowfish. They live in this one file so that it can be pointed at the client's own codecs
// without touching the rest of the server.
namespace practice::codec {

/// Standard Base64 alphabet with "=" padding and no line breaks.
std::string base64Encode(std::string_view bytes);

/// Decodes standard Base64. Padding may be left off (the properties key is written without it);
/// any character outside the alphabet, white space included, makes the text unreadable.
std::optional<std::string> base64Decode(std::string_view text);

/// A zlib stream (header, deflate data, Adler-32) of the bytes.
std::string deflate(std::string_view bytes);

/// The bytes of a complete zlib stream; nothing when the stream is damaged or cut short.
std::optional<std::string> inflate(std::string_view stream);

/// Blowfish in ECB mode with PKCS#5 padding. Nothing when the key is not 8 to 56 bytes.
std::optional<std::string> blowfishEncrypt(std::string_view plain, std::string_view key);

/// The inverse of blowfishEncrypt; nothing for a partial block, bad padding or a bad key.
std::optional<std::string> blowfishDecrypt(std::string_view cipher, std::string_view key);

}  // namespace practice::codec
