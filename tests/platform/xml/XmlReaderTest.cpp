#include <gtest/gtest.h>

#include <optional>

#include "platform/xml/Xml.h"
#include "platform/xml/XmlReader.h"

namespace platform {
namespace {

using namespace std::string_literals;

// An element as both readers see it: its name, its own text, its attribute "a" and its child
// elements.
struct Node {
    std::string name;
    std::string text;
    std::string a;
    std::vector<Node> children;
    friend bool operator==(const Node&, const Node&) = default;
};

// As markup of its own, for a failure's message.
void PrintTo(const Node& node, std::ostream* out) {
    *out << '<' << node.name << " a='" << node.a << "'>" << node.text;
    for (const Node& child : node.children) {
        PrintTo(child, out);
    }
    *out << "</" << node.name << '>';
}

Node fromTree(const XmlElement& element) {
    Node node{std::string(element.name()), element.text(), std::string(element.attribute("a")), {}};
    for (const XmlElement& child : element.children()) {
        node.children.push_back(fromTree(child));
    }
    return node;
}

Node fromStream(XmlReader& reader) {
    Node node{std::string(reader.name()), {}, std::string(reader.attribute("a")), {}};
    for (;;) {
        switch (reader.next()) {
            case XmlReader::Token::Start:
                node.children.push_back(fromStream(reader));
                break;
            case XmlReader::Token::Text:
                node.text += reader.text();
                break;
            default:
                return node;
        }
    }
}

std::optional<Node> tree(std::string_view text, const XmlLimits& limits = {}) {
    XmlDocument document = XmlDocument::parse(text, limits);
    return document.ok() ? std::optional<Node>(fromTree(document.root())) : std::nullopt;
}

std::optional<Node> stream(std::string_view text, const XmlLimits& limits = {}) {
    XmlReader reader(text, limits);
    std::optional<Node> root;
    if (reader.next() == XmlReader::Token::Start) {
        root = fromStream(reader);
    }
    while (reader.next() != XmlReader::Token::Done) {
    }
    return reader.ok() ? root : std::nullopt;
}

std::string nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "<a>";
    }
    for (int i = 0; i < depth; ++i) {
        text += "</a>";
    }
    return text;
}

}  // namespace

// The stream is read for large replies and the tree for the others: both must take and refuse
// the same documents and find the same texts in them.
TEST(XmlReader, ReadsWhatTheDocumentReads) {
    struct Case {
        std::string text;
        bool ok;
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\"?>\n<!-- c --><map>\n  <entry><string>k</string><int> 7 "
         "</int></entry>\n</map>\n",
         true},
        {"\xEF\xBB\xBF<a a='x &amp; y'>t<![CDATA[ <kept> &amp; ]]>u<?pi ?>v</a>", true},
        // White space alone is content only where it is all an element holds.
        {"<a> </a>", true},
        {"<a> <b> </b> </a>", true},
        {"<a><!-- c --> </a>", true},
        {"<a> <!-- c --></a>", true},
        {"<a> <![CDATA[]]></a>", true},
        // References: the five names and numbers decode, anything else stands as written.
        {"<a>&lt;&gt;&amp;&apos;&quot;&#65;&#x20AC;&#x1F600;&#4294967361;</a>", true},
        {"<a>&unknown; &am &ampx &apo; &#; &#x; &#X41; &#12a; & &#x2G;</a>", true},
        {"<a>x&#0;y</a>", true},
        {"<a a=\"&#0;z\"/>", true},
        // Line ends are "\n" in texts, and spaces in attribute values, as tabs are.
        {"<a a=\"1\r\n2\r3\t4\n5\">x\r\ny\rz<![CDATA[\r\n]]></a>", true},
        {"<a/>\0<b/>"s, true},
        {"<a a = \"1\" b='\"'  ></a  >", true},
        {"", false},
        {"text <a/>", false},
        {"<a/>text", false},
        {"<a/><b/>", false},
        {"<![CDATA[x]]><a/>", false},
        {"<a>", false},
        {"<a></b>", false},
        {"</a>", false},
        {"<a>\0</a>"s, false},
        {"<!DOCTYPE a><a/>", false},
        {"<a><!DOCTYPE a></a>", false},
        {"<a b='1'c='2'/>", false},
        {"<a b=1/>", false},
        {"<a b/>", false},
        {"<a/ >", false},
        {"<1a/>", false},
        {"<a><!- x --></a>", false},
        {"<a><!-- x</a>", false},
        {"<a><![CDATA[x</a>", false},
        {"<a><? x?></a>", false},
        {"<a><?pi x</a>", false},
        {"<a b=\"x></a>", false},
        {"<a><", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Node> expected = tree(c.text);
        EXPECT_EQ(expected.has_value(), c.ok);
        EXPECT_EQ(stream(c.text), expected);
    }
    EXPECT_EQ(stream("<a>&#x20AC;<b/>&amp;</a>")->text, "\u20ac&");
}

TEST(XmlReader, KeepsTheBoundsOfTheDocument) {
    EXPECT_TRUE(stream(nested(256)));
    EXPECT_FALSE(stream(nested(257)));
    XmlLimits small;
    small.maxBytes = 10;
    EXPECT_FALSE(stream("<a>0123456789</a>", small));
    EXPECT_TRUE(stream("<a>01</a>", small));

    // A refusal ends the reading, whatever it is asked next.
    XmlReader reader("<a><b></a>");
    EXPECT_EQ(reader.next(), XmlReader::Token::Start);
    EXPECT_EQ(reader.next(), XmlReader::Token::Start);
    EXPECT_EQ(reader.next(), XmlReader::Token::Done);
    EXPECT_FALSE(reader.ok());
    EXPECT_FALSE(reader.error().empty());
    EXPECT_EQ(reader.next(), XmlReader::Token::Done);
}

TEST(XmlReader, SkipsAnElementAndTellsWhereItsMarkupStands) {
    const std::string_view text = "<r><a x='1'><b>t</b><c/></a><d>u</d></r>";
    XmlReader reader(text);
    reader.next();
    ASSERT_EQ(reader.next(), XmlReader::Token::Start);
    const std::size_t begin = reader.tokenBegin();
    EXPECT_EQ(reader.attribute("x"), "1");
    reader.skipElement();
    EXPECT_EQ(reader.name(), "a");
    EXPECT_EQ(text.substr(begin, reader.tokenEnd() - begin), "<a x='1'><b>t</b><c/></a>");
    ASSERT_EQ(reader.next(), XmlReader::Token::Start);
    EXPECT_EQ(reader.name(), "d");
}

}  // namespace platform
