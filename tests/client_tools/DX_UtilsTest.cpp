#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>

#include "platform/xml/Xml.h"
#include "tools/DX_Utils.h"

namespace {

TEST(HtmlDecode, DecodesDecimalThenNamedReferences) {
    struct Case {
        const char* text;
        const char* decoded;
    } cases[] = {
        {"&lt;map&gt;&amp;&lt;/map&gt;", "<map>&</map>"},
        {"&#38;lt;", "<"},     // the decimal pass makes the reference the named pass reads
        {"&#65", "A"},         // no semicolon needed after a number
        {"a & b; c", "a  c"},  // the run from "&" to ";" names nothing and goes
        {"a & b", "a & b"},    // no ";" follows: the "&" stays
        {"&Rho;&rho;", "\xCE\xA1\xCF\x81"},
        {"&#x41;", ""},  // hexadecimal references are not decoded, so dropped
        {"&apos;", ""},  // not a name of HTML 4.01
        {"&#8364;&euro;", "\xE2\x82\xAC\xE2\x82\xAC"},
        {"&#55357;&#56832;", "\xF0\x9F\x98\x80"},  // a surrogate pair joins into one character
        {"&#65601;", "A"},                         // wraps modulo 65536
        {"plain", "plain"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DX_Utils::htmlDecode(c.text), c.decoded) << c.text;
    }
    EXPECT_EQ(DX_Utils::namedReferenceCount(), 252u);
    EXPECT_EQ(DX_Utils::namedReference("thetasym"), U'\u03D1');
    EXPECT_EQ(DX_Utils::namedReference("nbsp"), U'\u00A0');
}

TEST(HtmlDecode, StaysLinearOnHostileInput) {
    // Ampersands without an end, and runs of "&#" without digits, must not rescan the text.
    std::string hostile(2'000'000, '&');
    std::string digitless;
    for (int i = 0; i < 500'000; ++i) {
        digitless += "&#";
    }
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(DX_Utils::htmlDecode(hostile), hostile);
    EXPECT_EQ(DX_Utils::htmlDecode(digitless + ";").size(), 0u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(TextTools, StripTagsAndReferences) {
    EXPECT_EQ(DX_Utils::htmlToText("Saldo <b>cukup</b>."), "Saldo cukup.");
    EXPECT_EQ(DX_Utils::htmlToText("1 < 2 dan 3 > 2"), "1  2");
    EXPECT_EQ(DX_Utils::htmlToText("a <<b> c"), "a < c");
    EXPECT_EQ(DX_Utils::htmlToText("a < b"), "a < b");
    EXPECT_EQ(DX_Utils::htmlToText(""), "");
    EXPECT_EQ(DX_Utils::entitiesToText("a&amp;b&#38;c & d"), "abc & d");
}

TEST(TextTools, RemoveXmlnsTakesAttributesOnly) {
    platform::XmlDocument document = DX_Utils::removeXMLNS(
        "<update xmlns=\"urn:varno\" xmlns:x=\"urn:x\"><note>xmlns=\"kept\" "
        "text</note><versionNumber>1</versionNumber>"
        "</update>");
    ASSERT_TRUE(document.ok());
    EXPECT_FALSE(document.root().hasAttribute("xmlns"));
    EXPECT_EQ(document.root().child("versionNumber").text(), "1");
    EXPECT_EQ(document.root().child("note").text(), "xmlns=\"kept\" text");
    EXPECT_EQ(document.root().child("versionNumber").namespaceUri(), "");
}

TEST(TextTools, DeviceIdentifiersAreFreshAndWellFormed) {
    std::string first = DX_Utils::createUID();
    std::string second = DX_Utils::createUID();
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9A-F]{4}(-[0-9A-F]{4}){5}"))) << first;
}

}  // namespace
