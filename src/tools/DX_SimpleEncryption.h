#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Events.h"
#include "platform/net/HttpRequest.h"
#include "tools/DX_StringCipher.h"

/// The protocol's own reversible text cipher, shared with the game server, and the time
/// token from which each login derives its password. The computation itself is
/// `DX_StringCipher`; this class adds the fetch of the server's token and the activity report.
class DX_SimpleEncryption : public platform::EventDispatcher {
public:
    static constexpr const char* DONE = "done";
    static constexpr const char* SIMPLE_PASS_CREATED = "simplePassCreated";
    static constexpr const char* INVALID_PASSWORD = DX_StringCipher::INVALID_PASSWORD;
    static constexpr const char* CRC_ERROR = DX_StringCipher::CRC_ERROR;
    /// Separates the three fields of a time token.
    static constexpr std::string_view TOKEN_SEPARATOR = DX_StringCipher::TOKEN_SEPARATOR;
    /// The path of the server's time token, below the first game server.
    static constexpr std::string_view TIME_PATH = "/varno/resources/now";

    /// The key and seed of the build (RG_Root's settings).
    DX_SimpleEncryption();
    /// An explicit key and seed, for tests and for texts under another shared key.
    DX_SimpleEncryption(const std::string& sharedKey, std::int32_t checksumSeed);

    std::string encrypt(std::string_view text, std::string_view password) const {
        return cipher_.encrypt(text, password);
    }
    /// The plain text, or INVALID_PASSWORD or CRC_ERROR; it never fails otherwise.
    std::string decrypt(std::string_view text, std::string_view password) const {
        return cipher_.decrypt(text, password);
    }
    /// Eight characters, nine for a negative sum whose magnitude needs eight hex digits.
    std::string makeCRC(std::string_view text) const { return cipher_.makeCRC(text); }

    /// The password that the server derives from the same token.
    std::string passwordForToken(std::string_view token) const { return cipher_.passwordForToken(token); }
    /// The client's own time token for the given moment, in milliseconds since the epoch.
    std::string clientToken(std::int64_t epochMilliseconds) const {
        return cipher_.clientToken(epochMilliseconds);
    }
    /// True for a server token: three fields, the first "W".
    static bool isServerToken(std::string_view text) { return DX_StringCipher::isServerToken(text); }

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
    static std::u16string splitJoin(std::u16string_view text, std::size_t keyLength) {
        return DX_StringCipher::splitJoin(text, keyLength);
    }
    static std::u16string joinSplit(std::u16string_view text, std::size_t keyLength) {
        return DX_StringCipher::joinSplit(text, keyLength);
    }
    static std::u16string shiftLeft(std::u16string_view text, std::size_t keyLength) {
        return DX_StringCipher::shiftLeft(text, keyLength);
    }
    static std::u16string shiftRight(std::u16string_view text, std::size_t keyLength) {
        return DX_StringCipher::shiftRight(text, keyLength);
    }

private:
    /// The URL of the time token at the first game server, or "" when no server is known.
    static std::string timeUrl();

    DX_StringCipher cipher_;
    std::string _r;
    std::string simplePassword_;
    std::string pingPassword_;
    platform::HttpRequest fetch_;  ///< Dropping the cipher cancels its fetch.
};
