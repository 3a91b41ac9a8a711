#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The code points of a UTF-8 text. A malformed sequence (a stray byte, an overlong or
/// truncated one, a surrogate) yields U+FFFD and decoding goes on after it.
std::u32string decodeUtf8(std::string_view utf8);

}  // namespace platform
