#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Events.h"
#include "platform/net/HttpRequest.h"

/// The protocol's own reversible text cipher, shared with the game server, and the time
/// token from which each login derives its password.
///
/// Every length and position counts UTF-16 code units, as the server does; texts enter and
/// leave as UTF-8. The shared key and the checksum seed are build settings that must equal
/// the server's.
class DX_SimpleEncryption : public platform::EventDispatcher {
public:
    static constexpr const char* DONE = "done";
    static constexpr const char* SIMPLE_PASS_CREATED = "simplePassCreated";
    static constexpr const char* INVALID_PASSWORD = "Invalid password";
    static constexpr const char* CRC_ERROR = "CRC error";
    /// Separates the three fields of a time token.
    static constexpr std::string_view TOKEN_SEPARATOR = ",;,";
    /// The path of the server's time token, below the first game server.
    static constexpr std::string_view TIME_PATH = "/varno/resources/now";

    /// The key and seed of the build (RG_Root's settings).
    DX_SimpleEncryption();
    /// An explicit key and seed, for tests and for texts under another shared key.
    DX_SimpleEncryption(std::string sharedKey, std::int32_t checksumSeed);

    std::string encrypt(std::string_view text, std::string_view password) const;
    /// The plain text, or INVALID_PASSWORD or CRC_ERROR; it never fails otherwise.
    std::string decrypt(std::string_view text, std::string_view password) const;
    /// Eight characters, nine for a negative sum whose magnitude needs eight hex digits.
    std::string makeCRC(std::string_view text) const;

    /// The password that the server derives from the same token.
    std::string passwordForToken(std::string_view token) const;
    /// The client's own time token for the given moment, in milliseconds since the epoch.
    std::string clientToken(std::int64_t epochMilliseconds) const;
    /// True for a server token: three fields, the first "W".
    static bool isServerToken(std::string_view text);

    /// Sets `_r` and `simplePassword` from the client's own token, then asks the server for
    /// its token and takes that instead when it has the right form. DONE follows exactly
    /// once, also when the fetch fails.
    void createPassword();
    /// Fetches a fresh token and reports the player's activity under it. Nothing at all
    /// happens without a session token or when the fetch fails.
    void createPingPassword();

    const std::string& r() const { return _r; }
    const std::string& simplePassword() const { return simplePassword_; }
    const std::string& pingPassword() const { return pingPassword_; }

    // The transformations, public for their tests. Keys matter by their length only.
    static std::u16string splitJoin(std::u16string_view text, std::size_t keyLength);
    static std::u16string joinSplit(std::u16string_view text, std::size_t keyLength);
    static std::u16string shiftLeft(std::u16string_view text, std::size_t keyLength);
    static std::u16string shiftRight(std::u16string_view text, std::size_t keyLength);

private:
    std::u16string crc16(std::u16string_view text) const;
    std::u16string derivePassword(std::u16string_view token) const;
    /// The URL of the time token at the first game server, or "" when no server is known.
    static std::string timeUrl();

    std::u16string key_;
    std::int32_t seed_;
    std::string _r;
    std::string simplePassword_;
    std::string pingPassword_;
    platform::HttpRequest fetch_;  ///< Dropping the cipher cancels its fetch.
};
