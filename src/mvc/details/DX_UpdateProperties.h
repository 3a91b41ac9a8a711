#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mvc/models/DX_ModelGuest.h"

/// What an update-properties file says: the latest version, the installer and its digest,
/// the game servers and the flags that the version check applies.
struct DX_UpdateProperties {
    std::string versionNumber;  ///< Empty when the document names none.
    bool forceUpdate = false;
    std::vector<std::string> urls;  ///< Installer URLs, in document order.
    std::vector<DX_ServerEntry> servers;
    bool developer = false;  ///< `checkUpdate` is exactly "false": versions are not compared.
    bool useSSL = false;
    std::string installerDigest;  ///< SHA-256 of the installer, hexadecimal; empty when absent.
    std::string description;      ///< The changelog.

    /// Reads the XML text. Nothing when the client cannot use it, with the reason in `problem`.
    static std::optional<DX_UpdateProperties> read(std::string_view xml, std::string* problem = nullptr);

    /// Deciphers a fetched body under the key text and reads it. White space around the
    /// body is no part of it.
    static std::optional<DX_UpdateProperties> decipher(std::string_view body, std::string_view keyText,
                                                       std::string* problem = nullptr);
};
