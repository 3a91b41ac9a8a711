#include <gtest/gtest.h>

#include "platform/codec/Utf.h"

namespace platform {

TEST(Utf, ConvertsEveryPlaneBothWays) {
    const std::string utf8 = "Rp 1.000 \u00e9\u20ac \U0001F0A1";  // one, two, three and four bytes
    const std::u16string utf16 = u"Rp 1.000 \u00e9\u20ac \U0001F0A1";
    EXPECT_EQ(utf8ToUtf16(utf8), utf16);
    EXPECT_EQ(utf16ToUtf8(utf16), utf8);
    EXPECT_EQ(utf16.size(), 14u);  // the playing card takes two code units
}

TEST(Utf, ReplacesIllFormedInputInsteadOfFailing) {
    struct Case {
        std::string_view utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"a\x80z", u"a\uFFFDz"},                            // stray continuation byte
        {"a\xC3", u"a\uFFFD"},                              // truncated at the end
        {"\xE2\x82z", u"\uFFFDz"},                          // truncated in the middle: one replacement
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong slash
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xFF", u"\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
    }
    EXPECT_EQ(utf16ToUtf8(u"x\xD800y"), "x\uFFFDy");  // a lone high surrogate
    EXPECT_EQ(utf16ToUtf8(std::u16string(1, u'\xDC00')), "\uFFFD");
}

}  // namespace platform
