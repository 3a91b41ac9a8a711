/*
 * Compares SHA-1 and SHA-256 digests, in lower-case hex, with published values, both for strings
 * in memory and for a file on disk.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "platform/codec/Digest.h"

namespace platform {

TEST(Digest, MatchesTheStandardVectors) {
    EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(Digest, HashesAFileReadInChunks) {
    // The process id keeps test runs going on at the same time from overwriting each other's file.
    auto path = std::filesystem::temp_directory_path() / ("varno-digest-" + std::to_string(::getpid()));
    {
        // The inner scope closes the stream, which flushes it, before the file is hashed.
        std::ofstream out(path, std::ios::binary);
        out << std::string(1000000, 'a');  // many chunks and a short last one
    }
    EXPECT_EQ(sha256FileHex(path), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    std::filesystem::remove(path);
    EXPECT_FALSE(sha256FileHex(path).has_value());
    // A directory exists but has no bytes to read, so it must yield no digest rather than that of
    // empty input.
    EXPECT_FALSE(sha256FileHex(std::filesystem::temp_directory_path()).has_value());
}

}  // namespace platform
