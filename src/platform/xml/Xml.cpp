#include "platform/xml/Xml.h"

#include <pugixml.hpp>

#include <algorithm>

namespace platform {
namespace {

// Whitespace-only text is kept where it is an element's only content ("<string> </string>"
// holds a blank), and dropped where it only indents markup.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol |
                                   pugi::parse_wconv_attribute | pugi::parse_ws_pcdata_single |
                                   pugi::parse_doctype;  // parsed only to be refused

pugi::xml_node nodeOf(void* node) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node));
}

std::string_view localPart(std::string_view name) {
    std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool matches(pugi::xml_node node, std::string_view name, XmlElement::Match match) {
    std::string_view own = node.name();
    return match == XmlElement::Match::Name ? own == name : localPart(own) == name;
}

// Asked once: every question to a node is a call into the library.
bool isText(pugi::xml_node node) {
    const pugi::xml_node_type type = node.type();
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

// Nearly every text is one node alone, which needs no joining.
bool isSoleText(pugi::xml_node first) {
    return isText(first) && !first.next_sibling();
}

// The next node of a pre-order walk below `top`, without recursion: hostile nesting must not
// cost stack. `depth` follows the walk.
pugi::xml_node nextInWalk(pugi::xml_node node, pugi::xml_node top, int& depth) {
    if (node.first_child()) {
        ++depth;
        return node.first_child();
    }
    while (node != top) {
        if (node.next_sibling()) {
            return node.next_sibling();
        }
        node = node.parent();
        --depth;
    }
    return {};
}

// Whether elements nest deeper than `maxDepth` in the text, the root counting as 1. It runs
// before the parse, so that the library never builds a hostile tree, and it reads the text
// alone, for stepping a tree node by node costs a call into the library at every step. In a
// well-formed text, the only kind that the parse then lets through, a '<' outside comments,
// character data and processing instructions opens a tag, and a '>' in a tag outside quotes
// closes it; what it answers for another text does not matter, for the parse refuses that.
bool nestsDeeper(std::string_view text, int maxDepth) {
    // Byte by byte: the texts and tags between two marks are a few bytes each, too short for
    // a search to pay for its start.
    const char* at = text.data();
    const char* const end = at + text.size();
    auto startsWith = [&at, end](std::string_view mark) {
        return static_cast<std::size_t>(end - at) >= mark.size() && std::string_view(at, mark.size()) == mark;
    };
    auto skipPast = [&text, &at, end](std::string_view mark) {
        const std::size_t found = text.find(mark, static_cast<std::size_t>(at - text.data()) + 1);
        at = found == std::string_view::npos ? end : text.data() + found + mark.size();
    };
    int depth = 0;
    while (at < end) {
        if (*at != '<') {
            ++at;
        } else if (at + 1 < end && at[1] == '/') {
            depth = std::max(0, depth - 1);
            while (at < end && *at != '>') {
                ++at;
            }
        } else if (at + 1 < end && (at[1] == '!' || at[1] == '?')) {
            if (startsWith("<!--")) {
                skipPast("-->");
            } else if (startsWith("<![CDATA[")) {
                skipPast("]]>");
            } else {
                skipPast(at[1] == '?' ? "?>" : ">");
            }
        } else {
            if (++depth > maxDepth) {
                return true;
            }
            // To the end of the tag, past quoted values, which may hold a '>'.
            char quote = 0;
            for (++at; at < end && (quote != 0 || *at != '>'); ++at) {
                if (quote != 0) {
                    quote = *at == quote ? 0 : quote;
                } else if (*at == '"' || *at == '\'') {
                    quote = *at;
                }
            }
            // An empty element closes where it opens.
            if (at < end && at[-1] == '/') {
                --depth;
            }
        }
    }
    return false;
}

struct StringWriter final : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

}  // namespace

std::string_view XmlElement::name() const {
    return node_ ? nodeOf(node_).name() : "";
}

std::string_view XmlElement::localName() const {
    return localPart(name());
}

std::string_view XmlElement::prefix() const {
    std::string_view own = name();
    std::size_t colon = own.find(':');
    return colon == std::string_view::npos ? std::string_view{} : own.substr(0, colon);
}

std::string_view XmlElement::namespaceUri() const {
    std::string declaration = prefix().empty() ? "xmlns" : "xmlns:" + std::string(prefix());
    for (pugi::xml_node node = nodeOf(node_); node; node = node.parent()) {
        if (pugi::xml_attribute bound = node.attribute(declaration.c_str())) {
            return bound.value();
        }
    }
    return {};
}

std::string_view XmlElement::attribute(std::string_view name) const {
    for (pugi::xml_attribute a : nodeOf(node_).attributes()) {
        if (a.name() == name) {
            return a.value();
        }
    }
    return {};
}

bool XmlElement::hasAttribute(std::string_view name) const {
    for (pugi::xml_attribute a : nodeOf(node_).attributes()) {
        if (a.name() == name) {
            return true;
        }
    }
    return false;
}

std::vector<XmlAttribute> XmlElement::attributes() const {
    std::vector<XmlAttribute> result;
    for (pugi::xml_attribute a : nodeOf(node_).attributes()) {
        result.push_back({a.name(), a.value()});
    }
    return result;
}

// The loops below step with first_child and next_sibling: every call crosses into the
// library, and the range's iterator makes three of them a step where these make one.
std::string XmlElement::text() const {
    pugi::xml_node first = nodeOf(node_).first_child();
    if (isSoleText(first)) {
        return first.value();
    }
    std::string result;
    for (pugi::xml_node child = first; child; child = child.next_sibling()) {
        if (isText(child)) {
            result += child.value();
        }
    }
    return result;
}

std::string_view XmlElement::text(std::string& joined) const {
    pugi::xml_node first = nodeOf(node_).first_child();
    if (isSoleText(first)) {
        return first.value();
    }
    joined = text();
    return joined;
}

std::string XmlElement::markup() const {
    if (!node_) {
        return {};
    }
    StringWriter writer;
    nodeOf(node_).print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return std::move(writer.text);
}

bool XmlElement::hasChildElements() const {
    return static_cast<bool>(childAt(0));
}

std::vector<XmlElement> XmlElement::children() const {
    std::vector<XmlElement> result;
    for (pugi::xml_node child = nodeOf(node_).first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) {
            result.push_back(XmlElement(child.internal_object()));
        }
    }
    return result;
}

std::vector<XmlElement> XmlElement::children(std::string_view name, Match match) const {
    std::vector<XmlElement> result;
    for (pugi::xml_node child = nodeOf(node_).first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && matches(child, name, match)) {
            result.push_back(XmlElement(child.internal_object()));
        }
    }
    return result;
}

XmlElement XmlElement::child(std::string_view name, Match match) const {
    for (pugi::xml_node child = nodeOf(node_).first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && matches(child, name, match)) {
            return XmlElement(child.internal_object());
        }
    }
    return {};
}

XmlElement XmlElement::childAt(std::size_t index) const {
    for (pugi::xml_node child = nodeOf(node_).first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && index-- == 0) {
            return XmlElement(child.internal_object());
        }
    }
    return {};
}

std::size_t XmlElement::childCount() const {
    std::size_t count = 0;
    for (pugi::xml_node child = nodeOf(node_).first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) {
            ++count;
        }
    }
    return count;
}

XmlElement XmlElement::nextSibling() const {
    for (pugi::xml_node next = nodeOf(node_).next_sibling(); next; next = next.next_sibling()) {
        if (next.type() == pugi::node_element) {
            return XmlElement(next.internal_object());
        }
    }
    return {};
}

std::vector<XmlElement> XmlElement::descendants(std::string_view name, Match match) const {
    std::vector<XmlElement> result;
    pugi::xml_node top = nodeOf(node_);
    if (!top) {
        return result;
    }
    int depth = 0;
    for (pugi::xml_node node = nextInWalk(top, top, depth); node; node = nextInWalk(node, top, depth)) {
        if (node.type() == pugi::node_element && matches(node, name, match)) {
            result.push_back(XmlElement(node.internal_object()));
        }
    }
    return result;
}

XmlElement XmlElement::parent() const {
    pugi::xml_node up = nodeOf(node_).parent();
    return up.type() == pugi::node_element ? XmlElement(up.internal_object()) : XmlElement();
}

struct XmlDocument::Tree {
    std::string text;  ///< The text that the document was built in, when it was taken over.
    pugi::xml_document document;
    pugi::xml_node root;
};

XmlDocument::XmlDocument() = default;
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

XmlDocument XmlDocument::parse(std::string_view text, const XmlLimits& limits) {
    return parseWith(text, limits, false);
}

XmlDocument XmlDocument::parseInPlace(std::string text, const XmlLimits& limits) {
    return parseWith(text, limits, false, &text);
}

XmlDocument XmlDocument::parseContent(std::string_view text, const XmlLimits& limits) {
    return parseWith(text, limits, true);
}

XmlElement XmlDocument::root() const {
    return tree_ && tree_->root ? XmlElement(tree_->root.internal_object()) : XmlElement();
}

XmlDocument XmlDocument::parseWith(std::string_view text, const XmlLimits& limits, bool content,
                                   std::string* owned) {
    XmlDocument result;
    auto fail = [&result](std::string why) {
        result.tree_.reset();
        result.error_ = std::move(why);
        return std::move(result);
    };
    if (text.size() > limits.maxBytes) {
        return fail("document of " + std::to_string(text.size()) + " bytes passes the bound of " +
                    std::to_string(limits.maxBytes));
    }
    if (nestsDeeper(text, limits.maxDepth)) {
        return fail("elements nest deeper than " + std::to_string(limits.maxDepth));
    }
    result.tree_ = std::make_unique<Tree>();
    pugi::xml_document& document = result.tree_->document;
    // Fragment parsing keeps stray text beside the root, so that a document can refuse it.
    unsigned options = kParseOptions | pugi::parse_fragment;
    pugi::xml_parse_result parsed;
    if (owned != nullptr) {
        // Declared before the document, the text outlives the nodes that point into it. Once
        // moved, the text is only `kept`; `text` must not be read again.
        std::string& kept = result.tree_->text;
        kept = std::move(*owned);
        parsed = document.load_buffer_inplace(kept.data(), kept.size(), options, pugi::encoding_utf8);
    } else {
        parsed = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    }
    if (!parsed) {
        return fail(std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset));
    }

    int elements = 0;
    int texts = 0;
    for (pugi::xml_node node : document.children()) {
        if (node.type() == pugi::node_doctype) {
            return fail("document type declarations are refused");
        }
        if (node.type() == pugi::node_element) {
            ++elements;
            result.tree_->root = node;
        } else if (isText(node)) {
            ++texts;
        }
    }
    if (content ? elements + texts > 1 : elements != 1 || texts != 0) {
        return fail(content ? "content holds more than one node" : "document needs exactly one root element");
    }
    return result;
}

}  // namespace platform
