/*
 * Builds SOAP replies from Node trees and takes SOAP requests apart into a method name and
 * argument texts. On the way out, small constructors assemble a tree, toXml serialises it, and an
 * envelope carries it either as escaped markup or as compressed Base64. On the way in, parseCall
 * finds the method element and files each argument under the number in its slot's name;
 * readIntList then parses an argument that holds a list.
 */
#include "Wire.h"

#include "platform/codec/Base64.h"
#include "platform/codec/Zlib.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>
#include <sstream>

namespace practice::wire {
namespace {

// Appends to one string through the whole recursion, a node's text before its children. Values and
// text are escaped here, but names go out as they are, so they must already be valid XML names. A
// "list" with no text and no children becomes <list/>.
void write(const Node& node, std::string& out) {
    out += '<';
    out += node.name;
    for (const auto& [name, value] : node.attributes) {
        out += ' ';
        out += name;
        out += "=\"";
        out += escape(value);
        out += '"';
    }
    if (node.text.empty() && node.children.empty()) {
        out += "/>";
        return;
    }
    out += '>';
    out += escape(node.text);
    for (const Node& child : node.children) write(child, out);
    out += "</";
    out += node.name;
    out += '>';
}

// Inserts returnText untouched, so the caller must make it fit for element content: plainReply
// escapes it, compressedReply passes Base64.
std::string envelope(std::string_view method, std::string_view serviceNamespace,
                     std::string_view returnText) {
    std::string out = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                      R"(<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/">)"
                      "<soapenv:Body><ns2:";
    out += method;
    out += "Response xmlns:ns2=\"";
    out += escape(serviceNamespace);
    out += "\"><return>";
    out += returnText;
    out += "</return></ns2:";
    out += method;
    out += "Response></soapenv:Body></soapenv:Envelope>";
    return out;
}

// "soapenv:Body" gives "Body", and a name without a prefix comes back whole. The result is a view
// into the given characters and must not outlive them.
std::string_view localName(const char* name) {
    std::string_view n = name;
    const auto colon = n.find(':');
    return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

std::string markupOf(const pugi::xml_node& node) {
    std::ostringstream out;
    // Raw format adds no indentation or line breaks, so the argument gains no whitespace of its
    // own.
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// Scalars lose their tag, while anything else keeps its outer element; readIntList depends on
// that, because it checks for the enclosing "list".
std::string valueOf(const pugi::xml_node& node) {
    const std::string_view name = localName(node.name());
    if (name == "string" || name == "int")
        return node.child_value();
    return markupOf(node);
}

// Tries three forms in turn: a child element, markup carried as text, and bare text. An "int"
// element of 5 placed directly in the slot, the same element inside CDATA, and the plain text " 5
// " all give "5".
std::string slotValue(const pugi::xml_node& slot) {
    if (const auto element =
            slot.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; }))
        return valueOf(element);
    // The usual form: the value's markup inside a CDATA section.
    std::string text;
    // The text may be split over several text and CDATA nodes, so the pieces are joined before
    // they are parsed.
    for (const auto& child : slot.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    // Fragment mode accepts text without a root element; otherwise a bare value would fail here
    // and never reach the trimming below. Malformed markup gives the empty text.
    pugi::xml_document fragment;
    if (!fragment.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment))
        return {};
    if (const auto element =
            fragment.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; }))
        return valueOf(element);
    // Blank text has to be caught first, since substr throws when it starts at npos. Once begin is
    // found, the search from the end must succeed too.
    const auto begin = text.find_first_not_of(" \t\r\n");
    return begin == std::string::npos ? std::string{}
                                      : text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

}  // namespace

// These builders fill Node in field order: name, text, children, attributes. Leaves set the text,
// containers the children.
Node str(std::string text) {
    return Node{"string", std::move(text), {}, {}};
}
Node integer(int64_t value) {
    return Node{"int", std::to_string(value), {}, {}};
}
Node flag(bool value) {
    return str(value ? "true" : "false");
}
Node list(std::vector<Node> items) {
    return Node{"list", {}, std::move(items), {}};
}
Node map(std::vector<Node> entries) {
    return Node{"map", {}, std::move(entries), {}};
}
Node hashtable(std::vector<Node> entries) {
    return Node{"hashtable", {}, std::move(entries), {}};
}
Node entry(Node key, Node value) {
    // The key must come first: in the output only the position tells it from the value.
    return Node{"entry", {}, {std::move(key), std::move(value)}, {}};
}
Node entry(std::string key, Node value) {
    return entry(str(std::move(key)), std::move(value));
}

Node intList(const std::vector<int>& values) {
    Node node = list({});
    for (int v : values) node.children.push_back(integer(v));
    return node;
}

// Face and rank are written as bare numbers in their own elements, not wrapped in "int".
Node card(const Card& c) {
    return Node{"card",
                {},
                {Node{"face", std::to_string(c.face), {}, {}}, Node{"rank", std::to_string(c.rank), {}, {}}},
                {}};
}

Node stringArray(const std::vector<std::string>& texts) {
    Node node{"string-array", {}, {}, {}};
    for (const auto& t : texts) node.children.push_back(str(t));
    return node;
}

// A single pass over the input, so the "&" of an entity just written is not escaped again. The
// bytes of multi-byte UTF-8 characters match no case and pass through unchanged.
std::string escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string toXml(const Node& node) {
    std::string out;
    write(node, out);
    return out;
}

// Text inside the result is escaped twice, once by toXml and once here: "a&b" becomes "a&amp;b"
// and then "a&amp;amp;b". Dropping either pass would break the markup after the client's decoding.
std::string plainReply(std::string_view method, std::string_view serviceNamespace, const Node& result) {
    return envelope(method, serviceNamespace, escape(toXml(result)));
}

// The document carries its own XML declaration inside the compressed data. The Base64 alphabet has
// no markup characters, so the result needs no escaping.
std::string compressedReply(std::string_view method, std::string_view serviceNamespace, const Node& root) {
    const std::string document = R"(<?xml version="1.0" encoding="UTF-8"?>)" + toXml(root);
    return envelope(method, serviceNamespace, platform::base64Encode(platform::zlibDeflate(document)));
}

// Only the message is escaped; the code is inserted as given.
std::string fault(std::string_view code, std::string_view message) {
    std::string out = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                      R"(<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/">)"
                      "<soapenv:Body><soapenv:Fault><faultcode>soapenv:";
    out += code;
    out += "</faultcode><faultstring>";
    out += escape(message);
    out += "</faultstring></soapenv:Fault></soapenv:Body></soapenv:Envelope>";
    return out;
}

// The shared empty string lets a missing slot return a reference that stays valid. A reference to
// a present argument lasts only as long as args is left unchanged.
const std::string& Call::arg(size_t i) const {
    static const std::string kNone;
    return i < args.size() ? args[i] : kNone;
}

namespace {

// The URI that a prefix stands for at a node: the nearest declaration on it or an ancestor.
std::string namespaceOf(pugi::xml_node node) {
    const std::string_view name = node.name();
    const size_t colon = name.find(':');
    // "ns2:login" looks for xmlns:ns2, a name without a prefix for the default xmlns.
    const std::string attribute =
        colon == std::string_view::npos ? "xmlns" : "xmlns:" + std::string(name.substr(0, colon));
    for (; node; node = node.parent())
        if (const auto declared = node.attribute(attribute.c_str()))
            return declared.value();
    return {};
}

}  // namespace

std::optional<std::vector<int64_t>> readIntList(std::string_view markup) {
    std::vector<int64_t> values;
    // Handled before parsing, because the parser rejects a document without a root element.
    if (markup.empty())
        return values;
    pugi::xml_document doc;
    if (!doc.load_buffer(markup.data(), markup.size()))
        return std::nullopt;
    const auto list = doc.document_element();
    if (std::string_view(list.name()) != "list")
        return std::nullopt;
    for (const auto& item : list.children()) {
        // One foreign element or stray text rejects the whole list. Whitespace between the
        // elements does no harm, as the parser's default mode drops it.
        if (item.type() != pugi::node_element || std::string_view(item.name()) != "int")
            return std::nullopt;
        const std::string_view text = item.child_value();
        int64_t value = 0;
        // The whole text must be consumed: "12a" yields 12 but stops at the "a" and is refused.
        // Numbers beyond 64 bits fail through ec.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc{} || end != text.data() + text.size())
            return std::nullopt;
        values.push_back(value);
    }
    return values;
}

// The error pointer must not be null: it is written without a test on failure and left alone on
// success.
std::optional<Call> parseCall(std::string_view body, std::string* error) {
    pugi::xml_document doc;
    const auto parsed = doc.load_buffer(body.data(), body.size());
    if (!parsed) {
        *error = std::string("The request is not well-formed XML: ") + parsed.description();
        return std::nullopt;
    }
    const auto root = doc.document_element();
    if (localName(root.name()) != "Envelope") {
        *error = "The request is not a SOAP envelope.";
        return std::nullopt;
    }
    // Without a Body this is a null node, whose search finds nothing, so the single test on method
    // covers both cases.
    const auto body_ = root.find_child([](const pugi::xml_node& n) { return localName(n.name()) == "Body"; });
    const auto method =
        body_.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    if (!method) {
        *error = "The SOAP body names no method.";
        return std::nullopt;
    }
    Call call;
    call.method = std::string(localName(method.name()));
    call.methodNamespace = namespaceOf(method);
    for (const auto& slot : method.children()) {
        const std::string_view name = localName(slot.name());
        // Admits "arg" plus one or two characters, which caps the index at 99 and so the resize
        // below at 100 slots; "arg100" is skipped.
        if (name.size() < 4 || name.substr(0, 3) != "arg" || name.size() > 5)
            continue;
        size_t index = 0;
        bool digits = true;
        for (char c : name.substr(3)) {
            if (c < '0' || c > '9')
                digits = false;
            // A non-digit can make this wrap, but the index is then discarded through the digits
            // flag.
            index = index * 10 + size_t(c - '0');
        }
        if (!digits)
            continue;
        // Slots may come in any order and leave gaps: arg2 arriving first makes three entries,
        // with 0 and 1 empty until filled. When a slot is repeated, the last one wins.
        if (call.args.size() <= index)
            call.args.resize(index + 1);
        call.args[index] = slotValue(slot);
    }
    return call;
}

}  // namespace practice::wire
