// The string cipher, the time token and the properties file against answers worked out by an
// independent implementation: a round trip through our own code alone would prove nothing.
#include "PracticeClient.h"
#include "Properties.h"

using namespace practice;
using practice::testing::kSeed;
using practice::testing::kSharedKey;

// The expected values fit the seed plus each character code times its position from 1, wrapped to
// 32 bits: "zz" adds 122 + 244 = 366 to INT32_MAX and comes out negative. The result is signed
// hexadecimal, filled with zeros to eight characters before the minus sign, so -200 + 97 = -103
// gives "00000-67".
TEST(StringCipher, ChecksumsMatchKnownAnswers) {
    struct Case {
        const char* text;
        int32_t seed;
        const char* checksum;
    };
    for (const Case& c :
         {Case{"", kSeed, "01234567"}, Case{"pemain01", kSeed, "012350E5"}, Case{"a", -200, "00000-67"},
          Case{"a", INT32_MIN, "-7FFFFF9F"}, Case{"zz", INT32_MAX, "-7FFFFE93"}})
        EXPECT_EQ(cipher::makeCRC(c.text, c.seed), c.checksum) << c.text << " " << c.seed;
}

// Just the key's length counts here. With three letters, each third character is taken from the
// first, then the second, then the third: "adgj", "beh", "cfi". joinSplit undoes it.
TEST(StringCipher, TranspositionsFollowTheKeyLength) {
    EXPECT_EQ(cipher::splitJoin("abcdefghij", "key"), "adgjbehcfi");
    EXPECT_EQ(cipher::joinSplit("adgjbehcfi", "key"), "abcdefghij");
    EXPECT_EQ(cipher::splitJoin("abcdefghij", "eightkey"), "aibjcdefgh");
    // A text shorter than the key is still shuffled: the result fits a step of two, "ac" then "b".
    // With exactly the key's length, as below, it stays unchanged.
    EXPECT_EQ(cipher::splitJoin("abc", "eightkey"), "acb");
    EXPECT_EQ(cipher::splitJoin("abcdefgh", "eightkey"), "abcdefgh");
    // 13 characters over a key of 8 leave groups of unequal length, five of two and three of one,
    // which joinSplit has to work out again from the length alone.
    EXPECT_EQ(cipher::joinSplit(cipher::splitJoin("abcdefghijklm", "eightkey"), "eightkey"), "abcdefghijklm");
}

TEST(StringCipher, EnciphersAndDeciphersKnownAnswers) {
    struct Case {
        const char* text;
        const char* password;
        const char* enciphered;
    };
    // The cases cover an empty text, passwords of even and odd length, a separator-like character
    // and a backslash, multi-byte UTF-8, and the long password that the token test below derives.
    const Case cases[] = {
        {"", "Latihan8", "UVR1V=B1lVUdgUQNBVVW=VVd"},
        {"pemain01", "Latihan8", "UVVVVUVIFVF1lFVFAUQcYAd1VAIEMLVU"},
        {"pemain01", "ganjil7", "ncwZ3NieyA2pidzdyY3InctsE3cuFNQc"},
        {"Kata>Sandi\\9", "ab", "ksxUGHwh4MbmRQC0ltKJSSEkwt+LSSkQh=O=QThD"},
        {"kopi \xc3\xa9\xe2\x82\xac", "Latihan8", "iVQVVUwXSUKUlVoeBOVVBcxKQV1YF=TDVFcM"},
        {"pemain01", "02D8L3c,,t0i0h0a0n080Lthn813B7W0a13;;,,1a719b82aia",
         "sLJcFdNBoJ8cBBJwe3rHz3y32Hyyjn33"},
    };
    for (const Case& c : cases) {
        // Comparing with a fixed text works because the cipher adds nothing random: the same text,
        // password and seed must give the same result.
        EXPECT_EQ(cipher::encrypt(c.text, c.password, kSeed), c.enciphered) << c.text << " / " << c.password;
        EXPECT_EQ(cipher::decrypt(c.enciphered, c.password, kSeed), c.text) << c.text << " / " << c.password;
    }
}

// decrypt has no separate error result; the message comes back in place of the plain text, so a
// caller has to compare against these exact words.
TEST(StringCipher, AWrongPasswordOrADamagedTextIsReportedAsText) {
    EXPECT_EQ(cipher::decrypt("UVVVVUVIFVF1lFVFAUQcYAd1VAIEMLVU", "Latihan9", kSeed), "Invalid password");
    const std::string damaged = cipher::decrypt("UVVVVUVIFVF1lFVFAUQcYAd1VAIEMLVV", "Latihan8", kSeed);
    // Just the last character was changed. Which of the two checks notices it is left open, so
    // either message passes.
    EXPECT_TRUE(damaged == "CRC error" || damaged == "Invalid password") << damaged;
    EXPECT_EQ(cipher::decrypt("not base64 at all!", "Latihan8", kSeed), "Invalid password");
}

TEST(TimeToken, YieldsTheKnownLoginPasswords) {
    // The same token as kTimeToken, so this is the password PracticeClient::login enciphers the
    // name and password with.
    EXPECT_EQ(cipher::passwordForToken("W,;,1798310000000,;,a1b2c3", kSharedKey, kSeed),
              "02D8L3c,,t0i0h0a0n080Lthn813B7W0a13;;,,1a719b82aia");
    // The time is passed in rather than read from a clock, which keeps the answer fixed. The token
    // built here is the one fed to passwordForToken next.
    EXPECT_EQ(cipher::clientToken(1798310000000, kSharedKey, kSeed),
              "L,;,1798310000000,;,0301798318ahn16F00000n0ta823Latiha0Li");
    EXPECT_EQ(cipher::passwordForToken("L,;,1798310000000,;,0301798318ahn16F00000n0ta823Latiha0Li",
                                       kSharedKey, kSeed),
              "0263L370i,,1a;;6t,,Fi100ha703808an900a0208801h03LLatihan815CBL0nLa19nt080i03th01a");
}

TEST(PropertiesFile, EnciphersAsTheClientDeciphers) {
    // The next test deciphers the server's replies with the same key, so both have to change
    // together.
    const std::string key = "cHJhY3RpY2Uga2V5IG9ubHkgMjAyNg";
    const std::string text =
        "<update "
        "xmlns=\"urn:varno\"><versionNumber>1.0.0</versionNumber><urls><url>http://127.0.0.1:8477/installer"
        "</url></urls><servers><server ip=\"127.0.0.1\" port=\"8477\" "
        "name=\"latihan\"/></servers><checkUpdate>false"
        "</checkUpdate><description>Versi pertama\xe2\x80\xa6</description></update>";
    const std::string known =
        "5jYXkuCtHLWMz1kmbP4x2+FQGY1m77GToicn4PI0cHqOm+BY6L8Hz3rNUHVuzaH33qLvRjE7/"
        "N6wqJcaRHBeBvaHjNBtRCeq3CYq60mW0Yrf"
        "HW7nd457FLk+qoHyEyGq20rgj0x6QepImNNW/FqUsOH9XHAI7ZXjt2xSmqNSUou6mc+pM1U01wh1TDxUZ/"
        "ERGSz9GFHWDSD3+xnjgr3WAM"
        "mbwaPQBbZPilkuf57Dk7IDAXUyJvcqx+Itu/"
        "ifxdEd1mdrzlq8ck+PldU7VjHa65rh6vjy6gzH5hvG6Fwxcx+S+wNi1P0uqwGxQQGLvxWVh"
        "9WeXpyepwkvyRA3J0zC+xSibE3RclpUeX9iKLrmXKIeVXirZhcvZA==";
    // Checked in both directions against the stored text, so an error made alike by encipher and
    // decipher would still show.
    EXPECT_EQ(properties::encipher(text, key), known);
    EXPECT_EQ(properties::decipher(known, key), text);
}

TEST(PropertiesFile, EveryUpdateAddressServesThisServer) {
    // The port differs from the one in the text above, so finding 18500 in the reply shows that
    // the address comes from these options. handle is called directly and the clock is fixed.
    PracticeServer server({.seed = 3, .port = 18500, .clock = [] {
                               return int64_t(1798310000000);
                           }});
    for (const char* path :
         {"/jwlegacy/morna/JWMorna77LegacyProperties.txt", "/jwlegacy/qln/JWQuellan77LegacyProperties.txt",
          "/share/one/version.txt?dl=1", "/share/two/version.txt"}) {
        const Reply reply = server.handle({"GET", path, "", ""});
        ASSERT_EQ(reply.status, 200) << path;
        // decipher returns an optional; it must be checked before xml is dereferenced for parsing.
        const auto xml = properties::decipher(reply.body, "cHJhY3RpY2Uga2V5IG9ubHkgMjAyNg");
        ASSERT_TRUE(xml) << path;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(xml->c_str()));
        const auto root = doc.document_element();
        EXPECT_STREQ(root.child_value("versionNumber"), "1.0.0");
        EXPECT_STREQ(root.child_value("checkUpdate"), "false");
        EXPECT_EQ(std::distance(root.child("urls").begin(), root.child("urls").end()), 1);
        const auto server0 = root.child("servers").first_child();
        EXPECT_STREQ(server0.attribute("ip").value(), "127.0.0.1");
        EXPECT_STREQ(server0.attribute("port").value(), "18500");
    }
}
