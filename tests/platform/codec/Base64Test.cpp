/*
 * Checks one Base64 encoder against two decoders: a strict one that takes only correctly padded
 * text, and one that also accepts text with the padding left off. Both decoders signal refusal
 * with an empty optional.
 */
#include <gtest/gtest.h>

#include "platform/codec/Base64.h"

namespace platform {

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    struct Case {
        std::string_view bytes;
        std::string_view text;
    };
    // The lengths cover each remainder modulo 3, hence two, one and no padding characters. The
    // last entry gives its length as 3 because the zero byte would otherwise end the literal.
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {{"\xff\xfe\x00", 3}, "//4A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(base64Encode(c.bytes), c.text);
        EXPECT_EQ(base64Decode(c.text), std::string(c.bytes)) << c.text;
        EXPECT_EQ(base64DecodeUnpadded(c.text), std::string(c.bytes)) << c.text;
    }
}

TEST(Base64, StrictDecodingRefusesWhiteSpaceStrayBytesAndBadPadding) {
    const std::string_view broken[] = {"Zm9v\nYmFy", "Zm9v YmFy", " Zm9v", "Zm9v\r\n",  "Zm9-",
                                       "Zm9_",       "Zm=v",      "Zg=",   "Zg",        "Zm9vY",
                                       "Zg===",      "=Zg=",      "Zm8==", {"Zm\0v", 4}};
    for (std::string_view text : broken) {
        EXPECT_FALSE(base64Decode(text).has_value()) << text;
    }
}

TEST(Base64, TheUnpaddedVariantTakesAKeyTextWithoutItsPadding) {
    std::optional<std::string> key = base64DecodeUnpadded("cHJhY3RpY2Uga2V5IG9ubHkgMjAyNg");
    ASSERT_TRUE(key);
    EXPECT_EQ(*key, "practice key only 2026");
    // The 30 characters are seven groups of four, 21 bytes, and two left over that carry one more
    // byte: 22.
    EXPECT_EQ(key->size(), 22u);
    EXPECT_FALSE(base64Decode("cHJhY3RpY2Uga2V5IG9ubHkgMjAyNg"));
    // Dropping padding is all it forgives.
    for (std::string_view text : {"Zm9vY", "Zm9v\nYg", "Zm8==", "Zg="}) {
        EXPECT_FALSE(base64DecodeUnpadded(text).has_value()) << text;
    }
}

}  // namespace platform
