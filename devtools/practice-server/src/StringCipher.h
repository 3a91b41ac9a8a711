#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The protocol's own reversible text cipher and the password that a time token yields. Client
// and server must agree on it to the letter, so it stands alone in this file, ready to be
// replaced by the client's implementation. Texts are UTF-8 at the surface; inside, lengths and
// positions count UTF-16 code units, as the client counts them.
namespace practice::cipher {

/// The checksum text: the seed plus every code unit times its position from 1, in 32 bits,
/// written as hexadecimal with a leading "-" when negative, then padded with "0" to 8.
std::string makeCRC(std::string_view text, int32_t seed);

std::string encrypt(std::string_view text, std::string_view password, int32_t seed);

/// The plain text, or "Invalid password" or "CRC error"; it never fails otherwise.
std::string decrypt(std::string_view text, std::string_view password, int32_t seed);

/// The login password derived from a time token under the shared key.
std::string passwordForToken(std::string_view token, std::string_view sharedKey, int32_t seed);

/// The client's own time token for a moment, for tests that log in without fetching one.
std::string clientToken(int64_t milliseconds, std::string_view sharedKey, int32_t seed);

// The transpositions and rotations of the cipher, exposed for their tests.
std::string splitJoin(std::string_view text, std::string_view key);
std::string joinSplit(std::string_view text, std::string_view key);

}  // namespace practice::cipher
