/*
 * Checks the XML parser and the escaper on short literal documents, nearly all written out in the
 * tests. Each test parses a text into an `XmlDocument`, walks from `root()` through `XmlElement`
 * handles, and compares names, texts or markup with the source. A refused text is seen through
 * `ok()` and `error()`, with no exception expected. The tests run in any order, since they share
 * only the constant `kReply`.
 */
#include <gtest/gtest.h>

#include "platform/xml/Xml.h"
#include "platform/xml/XmlEscape.h"

namespace platform {
namespace {

using Match = XmlElement::Match;

// The second child of each entry is a different case: a plain number, a single blank, text mixed
// with references and CDATA, and a nested list. The indentation counts too, because it puts
// whitespace between elements that the walks must step over. Changing entries shifts the indexes
// and totals checked below.
constexpr std::string_view kReply = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- a reply -->
<S:Envelope xmlns:S="http://schemas.xmlsoap.org/soap/envelope/">
  <S:Body>
    <ns2:userPlaceBetResponse xmlns:ns2="http://ws.varno.example/">
      <return>
        <map>
          <entry><string>errorCode</string><int>0</int></entry>
          <entry><string>nickname</string><string> </string></entry>
          <entry><string>note</string><string>Rp &amp; &#8364;<![CDATA[ <kept> ]]></string></entry>
          <entry><string>cards</string><list><int>1</int><int>14</int></list></entry>
        </map>
      </return>
    </ns2:userPlaceBetResponse>
  </S:Body>
</S:Envelope>)";

}  // namespace

TEST(Xml, ReadsNamesNamespacesAndTexts) {
    XmlDocument document = XmlDocument::parse(kReply);
    ASSERT_TRUE(document.ok()) << document.error();
    XmlElement envelope = document.root();
    EXPECT_EQ(envelope.name(), "S:Envelope");
    EXPECT_EQ(envelope.localName(), "Envelope");
    EXPECT_EQ(envelope.prefix(), "S");
    EXPECT_EQ(envelope.namespaceUri(), "http://schemas.xmlsoap.org/soap/envelope/");
    EXPECT_EQ(envelope.attribute("xmlns:S"), "http://schemas.xmlsoap.org/soap/envelope/");

    // By default a name must match with its prefix, so "Body" does not find `S:Body`;
    // `Match::LocalName` compares only the part after the colon.
    EXPECT_FALSE(envelope.child("Body"));
    XmlElement response = envelope.child("Body", Match::LocalName).childAt(0);
    EXPECT_EQ(response.localName(), "userPlaceBetResponse");
    EXPECT_EQ(response.namespaceUri(), "http://ws.varno.example/");
    EXPECT_EQ(response.parent().name(), "S:Body");

    std::vector<XmlElement> returns = envelope.descendants("return");
    ASSERT_EQ(returns.size(), 1u);
    // `xmlns:ns2` on the parent binds a prefix and no default namespace, so the unprefixed
    // `return` belongs to none.
    EXPECT_EQ(returns[0].namespaceUri(), "");
    std::vector<XmlElement> entries = returns[0].child("map").children("entry");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].childAt(0).text(), "errorCode");
    EXPECT_EQ(entries[0].childAt(1).text(), "0");
    EXPECT_EQ(entries[1].childAt(1).text(), " ");  // a blank value is a value
    // The text is joined from character data, two decoded references (8364 is hexadecimal 20AC)
    // and the CDATA section, whose inner blanks are kept.
    EXPECT_EQ(entries[2].childAt(1).text(), "Rp & \u20ac <kept> ");
    EXPECT_FALSE(entries[2].childAt(1).hasChildElements());
    EXPECT_TRUE(entries[3].childAt(1).hasChildElements());
    EXPECT_EQ(entries[3].childAt(1).markup(), "<list><int>1</int><int>14</int></list>");
    // The search goes through every depth: the 0 of `errorCode`, then the 1 and 14 inside the
    // list.
    EXPECT_EQ(envelope.descendants("int").size(), 3u);

    // The view reads the document where the text is one node, and the joined parts where not.
    std::string joined;
    // The caller's string is filled only when parts must be joined, so it has to live as long as
    // the returned view.
    EXPECT_EQ(entries[0].childAt(1).text(joined), "0");
    EXPECT_TRUE(joined.empty());
    EXPECT_EQ(entries[2].childAt(1).text(joined), "Rp & \u20ac <kept> ");
    EXPECT_EQ(joined, "Rp & \u20ac <kept> ");

    // Stepping along the siblings meets the elements that `children` lists, in order.
    XmlElement map = returns[0].child("map");
    std::vector<XmlElement> stepped;
    for (XmlElement entry = map.firstChild(); entry; entry = entry.nextSibling()) {
        stepped.push_back(entry);
    }
    // Both walks must pass over the whitespace between entries, or the two lists would differ.
    EXPECT_EQ(stepped, entries);
    EXPECT_EQ(map.childCount(), 4u);
    EXPECT_FALSE(envelope.nextSibling());
}

TEST(Xml, ParsedInPlaceTheDocumentIsTheSame) {
    XmlDocument copied = XmlDocument::parse(kReply);
    XmlDocument taken = XmlDocument::parseInPlace(std::string(kReply));
    ASSERT_TRUE(taken.ok()) << taken.error();
    // The tree is read only after the move, which shows that the text it rests on moves along with
    // the document.
    XmlDocument moved = std::move(taken);
    EXPECT_EQ(moved.root().markup(), copied.root().markup());
    EXPECT_EQ(moved.root().descendants("entry")[2].childAt(1).text(), "Rp & \u20ac <kept> ");

    XmlLimits small;
    small.maxBytes = 8;
    EXPECT_FALSE(XmlDocument::parseInPlace(std::string(kReply), small).ok());
    EXPECT_FALSE(XmlDocument::parseInPlace("<a><b></a>").ok());
}

TEST(Xml, MissingElementsAnswerNothingAllTheWayDown) {
    XmlDocument document = XmlDocument::parse("<servers><server ip=\"127.0.0.1\" port=\"\"/></servers>");
    XmlElement server = document.root().child("server");
    EXPECT_EQ(server.attribute("ip"), "127.0.0.1");
    // An attribute with an empty value still exists; `hasAttribute` tells it from a missing one.
    EXPECT_TRUE(server.hasAttribute("port"));
    EXPECT_FALSE(server.hasAttribute("name"));
    EXPECT_EQ(server.attributes().size(), 2u);

    // The first `child` call already finds nothing, so the next two run on an empty element and
    // must give an empty one again.
    XmlElement nothing = document.root().child("urls").child("url").childAt(3);
    EXPECT_FALSE(nothing);
    EXPECT_EQ(nothing.name(), "");
    EXPECT_EQ(nothing.text(), "");
    EXPECT_EQ(nothing.markup(), "");
    EXPECT_TRUE(nothing.children().empty());
    EXPECT_TRUE(nothing.descendants("url").empty());
    EXPECT_FALSE(XmlDocument().root());
}

TEST(Xml, MarkupKeepsCdataAndEscapes) {
    XmlDocument document = XmlDocument::parse(
        "<soap><web:sayHello xmlns:web=\"urn:x\"><arg0><![CDATA[<string>__arg0__</string>]]></arg0>"
        "<note a=\"&quot;\">&lt;&amp;</note></web:sayHello></soap>");
    ASSERT_TRUE(document.ok());
    // Unlike `text()`, `markup()` decodes nothing: the CDATA wrapper and the references come back
    // as written.
    EXPECT_EQ(document.root().childAt(0).markup(),
              "<web:sayHello xmlns:web=\"urn:x\"><arg0><![CDATA[<string>__arg0__</string>]]></arg0>"
              "<note a=\"&quot;\">&lt;&amp;</note></web:sayHello>");
}

TEST(Xml, DocumentsNeedExactlyOneRootAndContentExactlyOneNode) {
    struct Case {
        std::string_view text;
        bool document;
        bool content;
    };
    // Content may be empty, bare text or one element, but not two elements or text beside one.
    // Whitespace around a single root does not count against it.
    const Case cases[] = {
        {"<a/>", true, true},        {"<?xml version=\"1.0\"?><!-- c --><a/><?pi x?>", true, true},
        {"", false, true},           {"just text", false, true},
        {"  <a/>\n", true, true},    {"<a/><b/>", false, false},
        {"text <a/>", false, false}, {"<a>", false, false},
        {"<a></b>", false, false},   {"<a>&unknown;</a>", true, true},  // left as it stands, never looked up
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XmlDocument::parse(c.text).ok(), c.document) << c.text;
        EXPECT_EQ(XmlDocument::parseContent(c.text).ok(), c.content) << c.text;
    }
    EXPECT_EQ(XmlDocument::parseContent("<a>x</a>").root().text(), "x");
    XmlDocument failed = XmlDocument::parse("<a>");
    EXPECT_FALSE(failed.error().empty());
    EXPECT_FALSE(failed.root());
}

TEST(Xml, RefusesHostileMarkupWithoutACrash) {
    std::string deep;
    // The text is well formed, so only its depth can get it refused. A parser that recursed once
    // per level could run out of stack here.
    for (int i = 0; i < 100000; ++i) {
        deep += "<a>";
    }
    deep += "x";
    for (int i = 0; i < 100000; ++i) {
        deep += "</a>";
    }
    EXPECT_FALSE(XmlDocument::parse(deep).ok());

    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) {
            text += "<a>";
        }
        for (int i = 0; i < depth; ++i) {
            text += "</a>";
        }
        return text;
    };
    // These two lines fix the default bound: 256 levels pass and 257 fail.
    EXPECT_TRUE(XmlDocument::parse(nested(256)).ok());
    EXPECT_FALSE(XmlDocument::parse(nested(257)).ok());

    // Expanded, `lol3` would be ten times ten times "lol", 300 characters, and each further level
    // would multiply that by ten.
    const std::string laughs = R"(<?xml version="1.0"?>
<!DOCTYPE lolz [<!ENTITY lol "lol"><!ENTITY lol2 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">
<!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;">]>
<lolz>&lol3;</lolz>)";
    XmlDocument refused = XmlDocument::parse(laughs);
    EXPECT_FALSE(refused.ok());
    EXPECT_FALSE(XmlDocument::parseContent(laughs).ok());
    EXPECT_FALSE(XmlDocument::parse("<!DOCTYPE a SYSTEM \"file:///etc/passwd\"><a/>").ok());

    XmlLimits small;
    // The first text is 17 bytes long and the second 9, on either side of the limit of 10.
    small.maxBytes = 10;
    EXPECT_FALSE(XmlDocument::parse("<a>0123456789</a>", small).ok());
    EXPECT_TRUE(XmlDocument::parse("<a>01</a>", small).ok());
}

// The depth bound counts elements alone: markup inside comments, character data, processing
// instructions and quoted values is no element, and an empty element is one level.
TEST(Xml, TheDepthBoundCountsElementsOnly) {
    auto nested = [](int depth, std::string_view open, std::string_view inner) {
        std::string text;
        for (int i = 0; i < depth; ++i) {
            text += open;
        }
        text += inner;
        for (int i = 0; i < depth; ++i) {
            text += "</a>";
        }
        return text;
    };
    // 300 opening tags would pass the bound of 256 if they were counted, and they are never
    // closed.
    std::string crowd;
    for (int i = 0; i < 300; ++i) {
        crowd += "<a>";
    }
    struct Case {
        std::string text;
        bool ok;
    };
    // An empty `<b/>` inside 255 levels makes 256 and passes; inside 256 it makes 257 and fails.
    // The quoted `/>` must not end a tag early, or those levels would be miscounted.
    const Case cases[] = {
        {nested(255, "<a>", "<b/>"), true},
        {nested(256, "<a>", "<b/>"), false},
        {nested(256, "<a x=\"/>\" y='>'>", ""), true},
        {nested(257, "<a x=\"/>\" y='>'>", ""), false},
        {nested(1, "<a>", "<!--" + crowd + "-->"), true},
        {nested(1, "<a>", "<![CDATA[" + crowd + "]]>"), true},
        {nested(1, "<a>", "<?pi " + crowd + "?>"), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XmlDocument::parse(c.text).ok(), c.ok) << c.text.substr(0, 60);
    }
}

TEST(Xml, EscapesTheFiveMarkupCharacters) {
    // Escaping each `>` also breaks up `]]>`, which XML does not allow in character data.
    EXPECT_EQ(xmlEscape("a&b<c>d\"e'f]]>"), "a&amp;b&lt;c&gt;d&quot;e&apos;f]]&gt;");
    // `$1` and `\1` must come out unchanged, although a regex replacement could read them as group
    // references.
    EXPECT_EQ(xmlEscape("Rp \u20ac $1 \\1"), "Rp \u20ac $1 \\1");
    // The same five characters make the round trip as a quoted attribute value and as element
    // text.
    XmlDocument back =
        XmlDocument::parse("<v a=\"" + xmlEscape("<\"'&>") + "\">" + xmlEscape("<\"'&>") + "</v>");
    EXPECT_EQ(back.root().text(), "<\"'&>");
    EXPECT_EQ(back.root().attribute("a"), "<\"'&>");
}

}  // namespace platform
