#pragma once

#include "Hand.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The server's side of the SOAP protocol: the object-serialisation vocabulary it answers in,
// the envelopes around it, and the reading of a call.
namespace practice::wire {

/// One element of a reply: a name, its text or its children, and attributes.
struct Node {
    std::string name;
    std::string text;
    std::vector<Node> children;
    std::vector<std::pair<std::string, std::string>> attributes;
};

Node str(std::string text);
Node integer(int64_t value);
Node flag(bool value);  ///< A "string" of "true" or "false".
Node list(std::vector<Node> items);
Node intList(const std::vector<int>& values);
Node map(std::vector<Node> entries);
Node hashtable(std::vector<Node> entries);
Node entry(Node key, Node value);
Node entry(std::string key, Node value);
Node card(const Card& card);
Node stringArray(const std::vector<std::string>& texts);

/// Markup characters escaped with the entities that both XML and the client's decoder know, so
/// the apostrophe, which needs no escape in text or in double-quoted attributes, stays as it is.
std::string escape(std::string_view text);
std::string toXml(const Node& node);

/// A reply whose result stands escaped inside "return", so that it arrives as markup once the
/// client has decoded the character references of the whole reply.
std::string plainReply(std::string_view method, std::string_view serviceNamespace, const Node& result);

/// A reply whose "return" holds Base64 of the zlib-compressed UTF-8 document `root`.
std::string compressedReply(std::string_view method, std::string_view serviceNamespace, const Node& root);

/// A SOAP 1.1 fault; code is "Client" or "Server".
std::string fault(std::string_view code, std::string_view message);

/// One call as it arrived: the method named in the body and the values of its argument slots,
/// in slot order. A slot holding a "string" or an "int" gives its text; a slot holding a
/// collection gives its markup; a missing slot gives the empty text.
struct Call {
    std::string method;
    std::string methodNamespace;  ///< The namespace URI of the method's element; empty when none.
    std::vector<std::string> args;

    const std::string& arg(size_t i) const;
};

/// The integers of a "list" of "int" elements as a call sends it; the empty text is the empty
/// list. Nothing when the markup is anything else.
std::optional<std::vector<int64_t>> readIntList(std::string_view markup);

/// Reads a SOAP envelope; nothing (and the reason in `error`) when it is not one.
std::optional<Call> parseCall(std::string_view body, std::string* error);

}  // namespace practice::wire
