#include <gtest/gtest.h>

#include <string>

#include "tools/DX_SimpleEncryption.h"

namespace {

// Answers of an independent implementation of the server's cipher: a round trip through
// our own code alone would prove nothing, since client and practice server share it.
constexpr const char* kKey = "Latihan8";
constexpr std::int32_t kSeed = 19088743;

std::u16string u(const char* text) {
    return std::u16string(text, text + std::char_traits<char>::length(text));
}
std::string s(const std::u16string& text) {
    return std::string(text.begin(), text.end());
}

TEST(StringCipher, ChecksumsMatchTheServer) {
    struct Case {
        const char* text;
        std::int32_t seed;
        const char* checksum;
    } cases[] = {
        {"", 19088743, "01234567"},          {"pemain01", 19088743, "012350E5"}, {"a", -200, "00000-67"},
        {"a", -2147483647 - 1, "-7FFFFF9F"}, {"zz", 2147483647, "-7FFFFE93"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DX_SimpleEncryption(kKey, c.seed).makeCRC(c.text), c.checksum) << c.text << " " << c.seed;
    }
}

TEST(StringCipher, EnciphersAsTheServerDoes) {
    struct Case {
        const char* text;
        const char* password;
        const char* enciphered;
    } cases[] = {
        {"", "Latihan8", "UVR1V=B1lVUdgUQNBVVW=VVd"},
        {"pemain01", "Latihan8", "UVVVVUVIFVF1lFVFAUQcYAd1VAIEMLVU"},
        {"pemain01", "ganjil7", "ncwZ3NieyA2pidzdyY3InctsE3cuFNQc"},
        {"Kata>Sandi\\9", "ab", "ksxUGHwh4MbmRQC0ltKJSSEkwt+LSSkQh=O=QThD"},
        {"kopi \xC3\xA9\xE2\x82\xAC", "Latihan8", "iVQVVUwXSUKUlVoeBOVVBcxKQV1YF=TDVFcM"},
        {"pemain01", "02D8L3c,,t0i0h0a0n080Lthn813B7W0a13;;,,1a719b82aia",
         "sLJcFdNBoJ8cBBJwe3rHz3y32Hyyjn33"},
    };
    DX_SimpleEncryption cipher(kKey, kSeed);
    for (const Case& c : cases) {
        EXPECT_EQ(cipher.encrypt(c.text, c.password), c.enciphered) << c.text << " / " << c.password;
        EXPECT_EQ(cipher.decrypt(c.enciphered, c.password), c.text) << c.enciphered;
    }
}

TEST(StringCipher, RefusesAWrongPasswordAndADamagedText) {
    DX_SimpleEncryption cipher(kKey, kSeed);
    std::string sealed = cipher.encrypt("token-1234", "Latihan8");
    EXPECT_EQ(cipher.decrypt(sealed, "Latihan9"), DX_SimpleEncryption::INVALID_PASSWORD);
    EXPECT_EQ(cipher.decrypt("not base64 at all", "Latihan8"), DX_SimpleEncryption::INVALID_PASSWORD);
    std::string damaged = sealed;
    damaged[3] = damaged[3] == 'A' ? 'B' : 'A';
    std::string result = cipher.decrypt(damaged, "Latihan8");
    EXPECT_TRUE(result == DX_SimpleEncryption::CRC_ERROR || result == DX_SimpleEncryption::INVALID_PASSWORD)
        << result;
    for (const char* password : {"ab", "abc", "x", "Latihan8"}) {
        EXPECT_EQ(cipher.decrypt(cipher.encrypt("", password), password), "");
    }
}

TEST(StringCipher, TimeTokensAndTheirPasswords) {
    DX_SimpleEncryption cipher(kKey, kSeed);
    EXPECT_EQ(cipher.clientToken(1798310000000), "L,;,1798310000000,;,0301798318ahn16F00000n0ta823Latiha0Li");
    EXPECT_EQ(cipher.passwordForToken("W,;,1798310000000,;,a1b2c3"),
              "02D8L3c,,t0i0h0a0n080Lthn813B7W0a13;;,,1a719b82aia");
    EXPECT_EQ(cipher.passwordForToken("L,;,1798310000000,;,0301798318ahn16F00000n0ta823Latiha0Li"),
              "0263L370i,,1a;;6t,,Fi100ha703808an900a0208801h03LLatihan815CBL0nLa19nt080i03th01a");

    EXPECT_TRUE(DX_SimpleEncryption::isServerToken("W,;,1,;,x"));
    for (const char* other : {"W,;,1", "L,;,1,;,x", "W,;,1,;,x,;,y", "", "W"}) {
        EXPECT_FALSE(DX_SimpleEncryption::isServerToken(other)) << other;
    }
}

TEST(StringCipher, TranspositionsAndRotations) {
    using C = DX_SimpleEncryption;
    EXPECT_EQ(s(C::splitJoin(u("abcdefghij"), 3)), "adgjbehcfi");
    EXPECT_EQ(s(C::joinSplit(u("adgjbehcfi"), 3)), "abcdefghij");
    EXPECT_EQ(s(C::splitJoin(u("abcdefghij"), 8)), "aibjcdefgh");
    EXPECT_EQ(s(C::splitJoin(u("abc"), 8)), "acb");
    EXPECT_EQ(s(C::splitJoin(u("abcdefgh"), 8)), "abcdefgh");
    EXPECT_EQ(s(C::shiftLeft(u("abcdef"), 2)), "cdefab");
    EXPECT_EQ(s(C::shiftRight(u("abcdef"), 2)), "efabcd");
    EXPECT_EQ(s(C::shiftLeft(u("abcdef"), 6)), "abcdef");
    for (std::size_t key = 1; key < 14; ++key) {
        for (const char* text : {"a", "ab", "abcdefg", "abcdefghijklm"}) {
            EXPECT_EQ(s(C::joinSplit(C::splitJoin(u(text), key), key)), text) << key;
        }
    }
}

}  // namespace
