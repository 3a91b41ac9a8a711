#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The protocol's own reversible text cipher and the time-token password, as plain
/// computation: no registry, no network. The client's `DX_SimpleEncryption` and the practice
/// server both use it, so the two sides agree by construction.
///
/// Every length and position counts UTF-16 code units, as the game server does; texts enter
/// and leave as UTF-8. The shared key and the checksum seed are build settings that must equal
/// the server's.
class DX_StringCipher {
public:
    static constexpr const char* INVALID_PASSWORD = "Invalid password";
    static constexpr const char* CRC_ERROR = "CRC error";
    /// Separates the three fields of a time token.
    static constexpr std::string_view TOKEN_SEPARATOR = ",;,";

    DX_StringCipher(std::string_view sharedKey, std::int32_t checksumSeed);

    std::string encrypt(std::string_view text, std::string_view password) const;
    /// The plain text, or INVALID_PASSWORD or CRC_ERROR; it never fails otherwise.
    std::string decrypt(std::string_view text, std::string_view password) const;
    /// Eight characters, nine for a negative sum whose magnitude needs eight hex digits.
    std::string makeCRC(std::string_view text) const;

    /// The login password that both sides derive from a time token under the shared key.
    std::string passwordForToken(std::string_view token) const;
    /// The client's own time token for the given moment, in milliseconds since the epoch.
    std::string clientToken(std::int64_t epochMilliseconds) const;
    /// True for a server token: three fields, the first "W".
    static bool isServerToken(std::string_view text);

    // The transformations, public for their tests. Keys matter by their length only.
    static std::u16string splitJoin(std::u16string_view text, std::size_t keyLength);
    static std::u16string joinSplit(std::u16string_view text, std::size_t keyLength);
    static std::u16string shiftLeft(std::u16string_view text, std::size_t keyLength);
    static std::u16string shiftRight(std::u16string_view text, std::size_t keyLength);

private:
    std::u16string crc16(std::u16string_view text) const;
    std::u16string derivePassword(std::u16string_view token) const;

    std::u16string key_;
    std::int32_t seed_;
};
