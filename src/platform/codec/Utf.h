#pragma once

#include <string>
#include <string_view>

namespace platform {

// Conversions between UTF-8, the encoding of every text in the program, and UTF-16, whose code
// units the protocol's string cipher and character references count.

/// Bytes that are not well-formed UTF-8 (a stray continuation byte, a truncated, overlong or
/// out-of-range sequence, an encoded surrogate) each become U+FFFD, as the Unicode standard
/// recommends: one replacement for each maximal ill-formed part.
std::u16string utf8ToUtf16(std::string_view text);

/// A surrogate without its partner becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);

/// Appends the UTF-8 form of one code point; a surrogate or a value past U+10FFFF appends U+FFFD.
void appendUtf8(std::string& text, char32_t codePoint);

}  // namespace platform
