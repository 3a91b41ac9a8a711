// Markup from the server and from the properties file: the parse must never fail loudly,
// every query must answer on whatever tree it gives, and what it writes out must read back
// as the same markup.
#include "platform/xml/Xml.h"
#include "FuzzTarget.h"
#include "platform/xml/XmlReader.h"

namespace {

using platform::XmlDocument;
using platform::XmlElement;

void walk(const XmlElement& element) {
    (void)element.localName();
    (void)element.prefix();
    (void)element.namespaceUri();
    for (const platform::XmlAttribute& attribute : element.attributes()) {
        fuzz::check(element.hasAttribute(attribute.name), "a listed attribute is present");
    }
    (void)element.text();
    (void)element.child("Body", XmlElement::Match::LocalName);
    (void)element.childAt(1);
    for (const XmlElement& child : element.children()) {
        fuzz::check(child.parent() == element, "a child's parent is the element it came from");
        walk(child);
    }
}

// The stream reader against the tree, element by element: the same name, own text and
// attribute "a", and the same children.
void compare(platform::XmlReader& reader, const XmlElement& element) {
    fuzz::check(reader.name() == element.name(), "the stream names the element as the tree does");
    fuzz::check(reader.attribute("a") == element.attribute("a"),
                "the stream reads the attribute as the tree does");
    std::string text;
    XmlElement child = element.firstChild();
    for (;;) {
        const platform::XmlReader::Token token = reader.next();
        if (token == platform::XmlReader::Token::Start) {
            fuzz::check(static_cast<bool>(child), "the stream has no more elements than the tree");
            if (!child) {
                return;
            }
            compare(reader, child);
            child = child.nextSibling();
        } else if (token == platform::XmlReader::Token::Text) {
            text += reader.text();
        } else {
            break;
        }
    }
    fuzz::check(!child, "the stream has every element of the tree");
    fuzz::check(text == element.text(), "the stream reads the text as the tree does");
}

// A document that the tree takes the stream takes too, with the same content, and the other
// way round.
void compareStream(std::string_view input, const XmlDocument& document) {
    platform::XmlReader reader(input);
    if (reader.next() == platform::XmlReader::Token::Start && document.ok()) {
        compare(reader, document.root());
    }
    while (reader.next() != platform::XmlReader::Token::Done) {
    }
    fuzz::check(reader.ok() == document.ok(), "the stream takes the documents that the tree takes");
}

}  // namespace

FUZZ_TARGET(xml) {
    for (bool content : {false, true}) {
        const XmlDocument document = content ? XmlDocument::parseContent(input) : XmlDocument::parse(input);
        if (!content) {
            compareStream(input, document);
        }
        const XmlElement root = document.root();
        if (!document.ok()) {
            fuzz::check(!root, "a failed document has no root");
            continue;
        }
        if (!root) {
            continue;  // content that is one text
        }
        walk(root);
        (void)root.descendants("item", XmlElement::Match::LocalName);
        const std::string markup = root.markup();
        const XmlDocument again = XmlDocument::parseContent(markup);
        fuzz::check(again.ok() && again.root(), "written markup reads back");
        fuzz::check(again.root().markup() == markup, "written markup reads back unchanged");
    }
}
