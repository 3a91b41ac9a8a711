/*
 * Holds RG_Blowfish to one fixed text, key and ciphertext in both directions, then goes through
 * the inputs that it turns down. Both functions answer with an optional, so a refusal reads as
 * std::nullopt and neither throws nor returns half a text.
 */
#include "engine/tools/RG_Blowfish.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An answer worked out by an independent implementation of the properties cipher.
constexpr const char* KEY = "cHJhY3RpY2Uga2V5IG9ubHkgMjAyNg";
constexpr const char* TEXT =
    "<update "
    "xmlns=\"urn:varno\"><versionNumber>1.0.0</versionNumber><urls><url>http://127.0.0.1:8477/installer</url>"
    "</urls><servers><server ip=\"127.0.0.1\" port=\"8477\" name=\"latihan\"/></servers><checkUpdate>false"
    "</checkUpdate><description>Versi pertama\u2026</description></update>";
constexpr const char* ENCIPHERED =
    "5jYXkuCtHLWMz1kmbP4x2+FQGY1m77GToicn4PI0cHqOm+BY6L8Hz3rNUHVuzaH33qLvRjE7/"
    "N6wqJcaRHBeBvaHjNBtRCeq3CYq60mW0Yrf"
    "HW7nd457FLk+qoHyEyGq20rgj0x6QepImNNW/FqUsOH9XHAI7ZXjt2xSmqNSUou6mc+pM1U01wh1TDxUZ/"
    "ERGSz9GFHWDSD3+xnjgr3WAMmbw"
    "aPQBbZPilkuf57Dk7IDAXUyJvcqx+Itu/"
    "ifxdEd1mdrzlq8ck+PldU7VjHa65rh6vjy6gzH5hvG6Fwxcx+S+wNi1P0uqwGxQQGLvxWVh9WeXp"
    "yepwkvyRA3J0zC+xSibE3RclpUeX9iKLrmXKIeVXirZhcvZA==";

TEST(RG_Blowfish, MatchesTheKnownAnswerBothWays) {
    // A round trip alone would also pass for a cipher that errs the same way in both directions;
    // the fixed answer pins the bytes themselves.
    EXPECT_EQ(RG_Blowfish::encrypt(TEXT, KEY), ENCIPHERED);
    EXPECT_EQ(RG_Blowfish::decrypt(ENCIPHERED, KEY), TEXT);
}

TEST(RG_Blowfish, RefusesWhatItCannotReadOrCarry) {
    // The limit is inclusive: a text of exactly MAX_TEXT_BYTES survives the round trip, one byte
    // more is refused.
    const std::string tooLong(RG_Blowfish::MAX_TEXT_BYTES + 1, 'a');
    const std::string longest(RG_Blowfish::MAX_TEXT_BYTES, 'a');
    EXPECT_EQ(RG_Blowfish::decrypt(*RG_Blowfish::encrypt(longest, KEY), KEY), longest);
    EXPECT_EQ(RG_Blowfish::encrypt(tooLong, KEY), std::nullopt);
    EXPECT_EQ(RG_Blowfish::encrypt("x", "a"), std::nullopt);             // Not Base64 of a usable key.
    EXPECT_EQ(RG_Blowfish::decrypt("AAAAAAAAAAA=", KEY), std::nullopt);  // Not whole blocks.
    EXPECT_EQ(RG_Blowfish::decrypt("not base64!", KEY), std::nullopt);
    // A key other than the enciphering one gives no value, not garbled text.
    EXPECT_EQ(RG_Blowfish::decrypt(ENCIPHERED, "b3RoZXIga2V5IG9ubHkgMjAyNg"), std::nullopt);
    EXPECT_EQ(RG_Blowfish::decrypt(ENCIPHERED), std::nullopt);
}

}  // namespace
