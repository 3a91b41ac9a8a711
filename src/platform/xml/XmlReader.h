#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/Xml.h"

namespace platform {

/// A forward-only reader of one document, for markup too large to be worth a tree: it hands
/// out the tags and texts in document order and keeps nothing behind. It accepts exactly the
/// documents that `XmlDocument::parse` accepts, within the same `XmlLimits`, and its texts are
/// the text nodes of that document's tree: references decoded, line ends made "\n", a text of
/// white space alone kept only where it is an element's only content. A refusal can come at
/// any step, and the reader then reports `End` with `ok()` false, so whatever was read before
/// belongs to no document.
class XmlReader {
public:
    enum class Token {
        Start,  ///< A start tag, or an empty element, whose end follows as its own token.
        Text,   ///< One text or character data section of the element open.
        End,    ///< The end of the element open.
        Done,   ///< The end of the document, or a refusal.
    };

    explicit XmlReader(std::string_view text, const XmlLimits& limits = {});

    Token next();

    /// The name of the element that the last `Start` or `End` opened or closed.
    std::string_view name() const { return name_; }
    /// The last `Text`, valid until the next step.
    std::string_view text() const { return text_; }
    /// An attribute of the last `Start`, "" when it has none of the name; valid until the next
    /// step.
    std::string_view attribute(std::string_view name);
    /// Elements open, the one just started counting and the one just ended not.
    int depth() const { return static_cast<int>(open_.size()); }
    /// The offset in the text where the last token began, and where it ended: the markup of an
    /// element is the text from its start tag's beginning to its end tag's end.
    std::size_t tokenBegin() const { return tokenBegin_; }
    std::size_t tokenEnd() const { return static_cast<std::size_t>(at_ - begin_); }

    /// Reads on to the end of the element open, its content unread.
    void skipElement();

    bool ok() const { return error_.empty(); }
    /// Why the document was refused, for logs; "" while it was not.
    const std::string& error() const { return error_; }

private:
    struct Open {
        std::string_view name;
        bool hasChild = false;  ///< An element or kept text came inside it.
    };

    Token fail(std::string why);
    Token startTag();
    Token endTag();
    // These two give nothing where they read something that is no token: blank text between
    // tags, a comment.
    std::optional<Token> markupDeclaration();
    std::optional<Token> characters();
    void noteChild();

    const char* begin_;
    const char* at_;
    const char* end_;
    XmlLimits limits_;
    std::vector<Open> open_;
    bool rootSeen_ = false;
    bool pendingEnd_ = false;  ///< The last start tag closed itself.
    std::string_view name_;
    std::string_view text_;
    std::string decoded_;
    std::string_view attributes_;  ///< The attributes of the last start tag, undecoded.
    std::string attributeValue_;
    std::size_t tokenBegin_ = 0;
    std::string error_;
};

}  // namespace platform
