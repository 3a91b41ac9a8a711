/*
 * Computes SHA digests with Nettle in the order it needs, init, update, digest, and writes them as
 * hexadecimal. Text in memory goes through one update; a file goes through one for each chunk,
 * which gives the same digest as hashing it whole.
 */
#include "platform/codec/Digest.h"

#include <nettle/sha1.h>
#include <nettle/sha2.h>

#include <array>
#include <cstdint>
#include <fstream>

namespace platform {
namespace {

constexpr std::size_t kFileChunkBytes = std::size_t{64} * 1024;

template <std::size_t N>
std::string hex(const std::array<std::uint8_t, N>& digest) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(N * 2);
    for (std::uint8_t byte : digest) {
        // The high half comes first: the byte 0xA5 becomes "a5".
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

const std::uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

}  // namespace

std::string sha1Hex(std::string_view bytes) {
    sha1_ctx context;
    sha1_init(&context);
    sha1_update(&context, bytes.size(), bytesOf(bytes));
    std::array<std::uint8_t, SHA1_DIGEST_SIZE> digest;
    sha1_digest(&context, digest.size(), digest.data());
    return hex(digest);
}

std::string sha256Hex(std::string_view bytes) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), bytesOf(bytes));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest;
    sha256_digest(&context, digest.size(), digest.data());
    return hex(digest);
}

std::optional<std::string> sha256FileHex(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    sha256_ctx context;
    sha256_init(&context);
    std::array<char, kFileChunkBytes> chunk;
    // A short last read sets the fail state yet still delivers bytes, so the count is tested too.
    // A file of 100000 bytes comes as 65536 and then 34464.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        sha256_update(&context, static_cast<std::size_t>(in.gcount()),
                      reinterpret_cast<const std::uint8_t*>(chunk.data()));
    }
    // Only reaching the end counts as success; a read that broke off earlier must not pass for the
    // digest of the whole file. An empty file gets here with no update and yields the digest of no
    // bytes.
    if (in.bad() || !in.eof()) {
        return std::nullopt;
    }
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest;
    sha256_digest(&context, digest.size(), digest.data());
    return hex(digest);
}

}  // namespace platform
