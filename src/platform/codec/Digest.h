#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Digests of FIPS 180-4, written as lower-case hexadecimal digits.

std::string sha1Hex(std::string_view bytes);
std::string sha256Hex(std::string_view bytes);

/// SHA-256 of a whole file, read in chunks so that a large installer is never held in memory.
/// Nothing when the file cannot be opened or read to its end.
std::optional<std::string> sha256FileHex(const std::filesystem::path& file);

}  // namespace platform
