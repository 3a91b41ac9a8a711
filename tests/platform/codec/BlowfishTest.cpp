/*
 * Tests Blowfish in ECB mode with PKCS#5 padding in both directions. A fixed ciphertext proves
 * agreement with another implementation, a round trip over several lengths proves the padding, and
 * damaged input or unusable keys must come back as an empty optional.
 */
#include <gtest/gtest.h>

#include "platform/codec/Base64.h"
#include "platform/codec/Blowfish.h"

namespace platform {

// An update-properties file enciphered by an independent implementation: Base64 of Blowfish
// ECB with PKCS#5 padding, under the Base64-decoded key text, of a 16-bit big-endian length
// and that many bytes of UTF-8.
constexpr std::string_view kKeyText = "cHJhY3RpY2Uga2V5IG9ubHkgMjAyNg";
constexpr std::string_view kEnciphered =
    "5jYXkuCtHLWMz1kmbP4x2+FQGY1m77GToicn4PI0cHqOm+BY6L8Hz3rNUHVuzaH33qLvRjE7/"
    "N6wqJcaRHBeBvaHjNBtRCeq3CYq60mW0YrfHW7n"
    "d457FLk+qoHyEyGq20rgj0x6QepImNNW/FqUsOH9XHAI7ZXjt2xSmqNSUou6mc+pM1U01wh1TDxUZ/"
    "ERGSz9GFHWDSD3+xnjgr3WAMmbwaPQBbZP"
    "ilkuf57Dk7IDAXUyJvcqx+Itu/"
    "ifxdEd1mdrzlq8ck+PldU7VjHa65rh6vjy6gzH5hvG6Fwxcx+S+wNi1P0uqwGxQQGLvxWVh9WeXpyepwkvyRA3"
    "J0zC+xSibE3RclpUeX9iKLrmXKIeVXirZhcvZA==";
// The ellipsis takes three bytes in UTF-8, so the length prefix counts bytes and not characters.
constexpr std::string_view kText =
    "<update "
    "xmlns=\"urn:varno\"><versionNumber>1.0.0</versionNumber><urls><url>http://127.0.0.1:8477/installer</url>"
    "</urls><servers><server ip=\"127.0.0.1\" port=\"8477\" name=\"latihan\"/></servers><checkUpdate>false"
    "</checkUpdate><description>Versi pertama\u2026</description></update>";

TEST(Blowfish, DeciphersAPropertiesFileFromAnotherImplementation) {
    std::optional<std::string> key = base64DecodeUnpadded(kKeyText);
    std::optional<std::string> cipher = base64Decode(kEnciphered);
    ASSERT_TRUE(key && cipher);
    std::optional<std::string> plain = blowfishEcbDecrypt(*key, *cipher);
    ASSERT_TRUE(plain);
    ASSERT_GE(plain->size(), 2u);
    // The casts matter where char is signed: a byte of 0x80 or more would be sign-extended and
    // spoil the result. Bytes 0x01 and 0x2C, for instance, give 256 + 44 = 300.
    std::size_t length = static_cast<std::uint8_t>((*plain)[0]) << 8 | static_cast<std::uint8_t>((*plain)[1]);
    ASSERT_EQ(length, plain->size() - 2);
    EXPECT_EQ(plain->substr(2), kText);

    // And enciphering the same bytes gives the same file back: ECB has no nonce.
    EXPECT_EQ(base64Encode(*blowfishEcbEncrypt(*key, *plain)), kEnciphered);
}

TEST(Blowfish, PadsEveryLengthToWholeBlocksAndBack) {
    const std::string key = "Latihan8";
    for (std::size_t length : {0u, 1u, 7u, 8u, 9u, 16u, 1000u}) {
        std::string plain(length, 'x');
        std::optional<std::string> cipher = blowfishEcbEncrypt(key, plain);
        ASSERT_TRUE(cipher);
        // PKCS#5 padding adds at least one byte, so whole blocks grow by another block: 7 bytes
        // become 8, 8 become 16, and empty input becomes 8.
        EXPECT_EQ(cipher->size(), (length / 8 + 1) * 8);
        EXPECT_EQ(blowfishEcbDecrypt(key, *cipher), plain);
    }
}

TEST(Blowfish, RefusesBrokenCiphertextsAndUnusableKeys) {
    const std::string key = "Latihan8";
    std::string cipher = *blowfishEcbEncrypt(key, "exactly 16 bytes");
    std::string wrongPadding = cipher;
    wrongPadding.back() ^= 0x40;  // the last block now deciphers to noise
    // Sixteen bytes of text encipher to 24, the last block being padding alone. The cases are thus
    // empty input, 23 and 25 bytes, which are not whole blocks, and a whole length with spoiled
    // padding.
    for (const std::string& broken : {std::string(), cipher.substr(0, 23), cipher + "x", wrongPadding}) {
        EXPECT_FALSE(blowfishEcbDecrypt(key, broken).has_value());
    }
    EXPECT_FALSE(blowfishEcbDecrypt("other key", cipher).has_value());
    // Blowfish takes at most 56 bytes of key, so 57 is one too many; 0 and 3 bytes are too short.
    for (const std::string& badKey : {std::string(), std::string("abc"), std::string(57, 'k')}) {
        EXPECT_FALSE(blowfishEcbEncrypt(badKey, "text").has_value());
        EXPECT_FALSE(blowfishEcbDecrypt(badKey, cipher).has_value());
    }
}

}  // namespace platform
