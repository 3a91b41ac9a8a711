#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Bounds that a parse enforces, so that hostile markup is refused before anything reads it.
struct XmlLimits {
    std::size_t maxBytes = std::size_t{16} * 1024 * 1024;
    int maxDepth = 256;  ///< Elements nested inside one another, the root counting as 1.
};

struct XmlAttribute {
    std::string_view name;
    std::string_view value;  ///< With its character references decoded.
};

/// A read-only view of one element of an `XmlDocument`, valid while that document lives.
/// A default-constructed element stands for "no such element": every query on it answers
/// nothing, so lookups can be chained without checks in between.
class XmlElement {
public:
    /// How a name given to a lookup is compared with the names in the markup.
    enum class Match {
        Name,       ///< The name as written, prefix and all: "soapenv:Body".
        LocalName,  ///< The name after its prefix, if any: "Body" matches "soapenv:Body".
    };

    XmlElement() = default;
    explicit operator bool() const { return node_ != nullptr; }

    std::string_view name() const;
    std::string_view localName() const;
    std::string_view prefix() const;  ///< "" when the name has none.

    /// The namespace URI that the prefix (or, without one, the default declaration) is bound to
    /// by the "xmlns" attributes in scope; "" when none is.
    std::string_view namespaceUri() const;

    /// The attribute's value, "" when it is absent; `hasAttribute` tells the two apart.
    std::string_view attribute(std::string_view name) const;
    bool hasAttribute(std::string_view name) const;
    std::vector<XmlAttribute> attributes() const;

    /// The text and CDATA children joined, with character references decoded. The text inside
    /// child elements is not included.
    std::string text() const;
    /// The same text without a copy where it is a single node, as nearly every text is; a text
    /// in several parts is joined into `joined`, which the view then points into.
    std::string_view text(std::string& joined) const;

    /// This element written out as markup, tags included, without added white space.
    std::string markup() const;

    bool hasChildElements() const;
    std::vector<XmlElement> children() const;
    std::vector<XmlElement> children(std::string_view name, Match match = Match::Name) const;
    XmlElement child(std::string_view name, Match match = Match::Name) const;
    /// Child element number `index`, counting elements only, from 0.
    XmlElement childAt(std::size_t index) const;
    /// The number of child elements.
    std::size_t childCount() const;
    /// With `nextSibling`, a walk over the child elements that collects nothing.
    XmlElement firstChild() const { return childAt(0); }
    /// The next element after this one under the same parent.
    XmlElement nextSibling() const;
    /// Every element below this one with the name, at any depth, in document order.
    std::vector<XmlElement> descendants(std::string_view name, Match match = Match::Name) const;
    XmlElement parent() const;

    friend bool operator==(const XmlElement&, const XmlElement&) = default;

private:
    friend class XmlDocument;
    explicit XmlElement(void* node) : node_(node) {}
    void* node_ = nullptr;
};

/// A parsed document. Parsing never throws: a text that is not well-formed, passes a bound
/// of `XmlLimits` or carries a document type declaration gives a failed document, whose root
/// is the missing element. Only the five predefined entities and numeric character references
/// are decoded; no DTD is ever read. Move-only; elements stay valid across a move.
class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    /// A document with exactly one root element; comments, processing instructions and an XML
    /// declaration may stand around it.
    static XmlDocument parse(std::string_view text, const XmlLimits& limits = {});
    /// As `parse`, taking the text over: the document is built in it, without a copy of its
    /// own, which for a large document is a good part of the parse.
    static XmlDocument parseInPlace(std::string text, const XmlLimits& limits = {});

    /// Markup content of exactly one node: one element, or one text without markup (the empty
    /// text included). Comments, processing instructions and a declaration around it are
    /// ignored. The root is the element, when the node is one.
    static XmlDocument parseContent(std::string_view text, const XmlLimits& limits = {});

    bool ok() const { return error_.empty(); }
    /// Why the parse failed, for logs; "" when it did not.
    const std::string& error() const { return error_; }
    XmlElement root() const;

private:
    struct Tree;
    static XmlDocument parseWith(std::string_view text, const XmlLimits& limits, bool content,
                                 std::string* owned = nullptr);
    std::unique_ptr<Tree> tree_;
    std::string error_;
};

}  // namespace platform
