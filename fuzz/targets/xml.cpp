// Markup from the server and from the properties file: the parse must never fail loudly,
// every query must answer on whatever tree it gives, and what it writes out must read back
// as the same markup.
#include "platform/xml/Xml.h"
#include "FuzzTarget.h"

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

}  // namespace

FUZZ_TARGET(xml) {
    for (bool content : {false, true}) {
        const XmlDocument document = content ? XmlDocument::parseContent(input) : XmlDocument::parse(input);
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
