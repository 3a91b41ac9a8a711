#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Inflates one zlib stream (RFC 1950). Fails on a damaged or truncated stream, and as soon as
/// the output would pass `maxOutputBytes`, so a small hostile payload cannot exhaust memory.
/// Bytes after the end of the stream are ignored.
std::optional<std::string> zlibInflate(std::string_view compressed, std::size_t maxOutputBytes);

/// Deflates bytes into one zlib stream at zlib's default level.
std::string zlibDeflate(std::string_view bytes);

}  // namespace platform
