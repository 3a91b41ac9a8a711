#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Base64 of RFC 4648: the standard alphabet with "+" and "/", "=" padding, no line breaks.
// Bytes travel in std::string; nothing here looks at text encodings.

std::string base64Encode(std::string_view bytes);

/// Strict decoding: the length is a multiple of four, padding stands only at the end, and any
/// other byte, white space and line breaks included, fails the whole text. The empty text
/// decodes to no bytes.
std::optional<std::string> base64Decode(std::string_view text);

/// As `base64Decode`, except that the final padding may be left out, as in a key text of 30
/// characters that stands for 22 bytes. Padding that is present must still be right.
std::optional<std::string> base64DecodeUnpadded(std::string_view text);

}  // namespace platform
