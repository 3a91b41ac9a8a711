#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The update-properties file: the XML that names the game server, enciphered as the client
// expects it (Base64 of Blowfish-ECB of a 16-bit big-endian length and the UTF-8 text).
namespace practice::properties {

/// The properties of the practice configuration: this server, on loopback, at `port`.
/// Without `checkUpdate` the client takes itself as up to date whatever `version` says. The
/// installer URLs are paths on this server; `installerDigest` is its SHA-256.
std::string practiceXml(int port, std::string_view version, bool checkUpdate = false,
                        const std::vector<std::string>& installerPaths = {"/installer"},
                        std::string_view installerDigest = "");

/// The key bytes are the Base64 decoding of the key text, which is written without padding.
std::optional<std::string> encipher(std::string_view xml, std::string_view keyText);
std::optional<std::string> decipher(std::string_view body, std::string_view keyText);

}  // namespace practice::properties
