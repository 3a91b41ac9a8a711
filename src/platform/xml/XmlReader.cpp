/*
 * Reads an XML text as a stream of start, text and end tokens, without building a tree. Each call
 * of next() looks at the character at `at_` and hands over to the function for that kind of
 * markup, passing over comments and processing instructions. `open_` holds the elements not yet
 * closed, on which the checks of end tags, nesting and the single root rest. Names and values that
 * need no decoding are views into the caller's text, which must outlive them; decoded values sit
 * in buffers that later decoding overwrites. The first failure ends the stream.
 */
#include "platform/xml/XmlReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// The characters that may begin a name, and those that may follow: the document reader's.
constexpr std::uint8_t kNameStart = 1;
constexpr std::uint8_t kNamePart = 2;

// Two bits for each byte value, worked out at compile time: 'a' gets both, '7' only kNamePart, a
// space neither. Bytes from 0x80 up count as letters, so UTF-8 names pass without being decoded.
constexpr std::array<std::uint8_t, 256> kNameCharacters = [] {
    std::array<std::uint8_t, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const bool letter =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
        const bool more = (c >= '0' && c <= '9') || c == '-' || c == '.';
        table[static_cast<std::size_t>(c)] =
            static_cast<std::uint8_t>((letter ? kNameStart | kNamePart : 0) | (more ? kNamePart : 0));
    }
    return table;
}();

// The cast matters where char is signed: a byte such as 0xC3 would otherwise be a negative index
// into the table.
bool isNameStart(char c) {
    return (kNameCharacters[static_cast<unsigned char>(c)] & kNameStart) != 0;
}

bool isNamePart(char c) {
    return (kNameCharacters[static_cast<unsigned char>(c)] & kNamePart) != 0;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

const char* skipBlanks(const char* at, const char* end) {
    while (at < end && isBlank(*at)) {
        ++at;
    }
    return at;
}

// Tests no first character apart, so "7a" is passed over too; where a name must begin properly,
// isNameStart is asked beforehand.
const char* skipName(const char* at, const char* end) {
    while (at < end && isNamePart(*at)) {
        ++at;
    }
    return at;
}

// A code point as the document reader writes it: every value below 2^32 has a form, of one to
// four bytes, so that a text reads the same through either reader.
void appendCodePoint(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // For example 0xE9 becomes the bytes C3 A9: the upper bits, 3, go into the lead byte and
        // the lower six, 0x29, into the second.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(static_cast<std::uint8_t>(0xF0 | (c >> 18)));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The reference that begins with the '&' at `at`, decoded onto `out`; where it is none, the
// characters up to the first that does not fit stand as they are. Gives where to read on.
std::size_t reference(std::string_view raw, std::size_t at, std::string& out) {
    // Answers false past the end, so the look-ahead below needs no bounds checks of its own.
    auto has = [&raw](std::size_t i, char c) {
        return i < raw.size() && raw[i] == c;
    };
    // The named references, each of which must stand complete.
    struct Named {
        std::string_view rest;  ///< After the '&'.
        char character;
    };
    static constexpr Named kNamed[] = {
        {"amp;", '&'}, {"apos;", '\''}, {"gt;", '>'}, {"lt;", '<'}, {"quot;", '"'}};
    std::size_t i = at + 1;
    if (has(i, '#')) {
        const bool hex = has(i + 1, 'x');
        i += hex ? 2 : 1;
        // Without digits there is nothing to decode: "&#" or "&#x" goes out as written, and the
        // ';' is left for the caller to copy.
        if (has(i, ';')) {
            out.append(raw.substr(at, i - at));
            return i;
        }
        std::uint32_t code = 0;
        for (;; ++i) {
            // The null that stands for the end of the input is neither a digit nor ';', so a
            // reference cut short leaves through the last branch.
            const char c = i < raw.size() ? raw[i] : '\0';
            // Unsigned subtraction turns anything below '0' into a huge number, so one comparison
            // checks both ends of the range. The next line does the same for letters, with the
            // space's bit folding capitals: 'B' gives 1, which counts as 11.
            const unsigned digit = static_cast<unsigned char>(c) - '0';
            const unsigned letter = (static_cast<unsigned char>(c) | ' ') - 'a';
            if (digit <= 9) {
                code = code * (hex ? 16u : 10u) + digit;
            } else if (hex && letter <= 5) {
                code = code * 16u + letter + 10;
            } else if (c == ';') {
                break;
            } else {
                out.append(raw.substr(at, i - at));
                return i;
            }
        }
        appendCodePoint(out, code);
        return i + 1;
    }
    // The longest run of the input that some name begins with: where it stops is where the
    // reference fails. Names that share a first letter ("amp", "apos") part at the second.
    std::size_t matched = 0;
    for (const Named& named : kNamed) {
        std::size_t n = 0;
        while (n < named.rest.size() && has(i + n, named.rest[n])) {
            ++n;
        }
        if (n == named.rest.size()) {
            out += named.character;
            return i + n;
        }
        matched = std::max(matched, n);
    }
    // In "&apple;" the best match is the "ap" of "apos;", so "&ap" goes out and reading resumes at
    // the second 'p'. An '&' that breaks off a name is thus still read as the start of a
    // reference.
    out.append(raw.substr(at, 1 + matched));
    return i + matched;
}

enum class Decoding { Text, CharacterData, Attribute };

// A raw text as the document reader stores it: references decoded (not in character data),
// line ends made "\n" (in attribute values, every line end and tab a space), and cut at a
// decoded null character, where the stored text ends.
void decode(std::string_view raw, Decoding how, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < raw.size();) {
        const char c = raw[i];
        if (c == '&' && how != Decoding::CharacterData) {
            // What a reference yields is not examined again: "&amp;lt;" gives "&lt;", and "&#10;"
            // in an attribute value stays a line end where a literal one becomes a space.
            i = reference(raw, i, out);
        } else if (c == '\r') {
            out += how == Decoding::Attribute ? ' ' : '\n';
            // A carriage return and the line feed after it are one line end, so both are consumed
            // for the single character written.
            i += i + 1 < raw.size() && raw[i + 1] == '\n' ? 2 : 1;
        } else if (how == Decoding::Attribute && (c == '\n' || c == '\t')) {
            out += ' ';
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    // The constructor cuts the input at its first null, so one found here came from a reference:
    // "a&#0;b" is stored as "a".
    if (std::size_t nul = out.find('\0'); nul != std::string::npos) {
        out.resize(nul);
    }
}

// Must name exactly the characters that decode() treats specially. Where this answers false, the
// callers hand out the raw view, so a case added only to decode() would be missed.
bool needsDecoding(std::string_view raw, Decoding how) {
    for (char c : raw) {
        if (c == '\r' || (c == '&' && how != Decoding::CharacterData) ||
            (how == Decoding::Attribute && (c == '\n' || c == '\t'))) {
            return true;
        }
    }
    return false;
}

}  // namespace

XmlReader::XmlReader(std::string_view text, const XmlLimits& limits) : begin_(text.data()), limits_(limits) {
    if (text.size() > limits.maxBytes) {
        // Set directly, since fail() computes a position from `at_`, which has no value yet. The
        // size tested is that of the whole text, before the cut at a null character.
        error_ = "document of " + std::to_string(text.size()) + " bytes passes the bound of " +
                 std::to_string(limits.maxBytes);
    }
    // The document ends at a null character, as a text in memory does.
    text = text.substr(0, text.find('\0'));
    // A UTF-8 byte order mark is passed over, while `begin_` stays in front of it, so positions in
    // errors count its three bytes.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    at_ = text.data();
    end_ = at_ + text.size();
}

// Keeps the first error and gives Done, so that a caller can return the result as its token. The
// position must be taken before `at_` jumps to the end; it is the start of the markup where the
// caller has not yet moved `at_`.
XmlReader::Token XmlReader::fail(std::string why) {
    if (error_.empty()) {
        error_ = std::move(why) + " at byte " + std::to_string(at_ - begin_);
    }
    at_ = end_;
    open_.clear();
    return Token::Done;
}

// Marks the innermost open element as having content, by which characters() later drops white
// space. Comments and processing instructions do not count, so the blank in "<a><!--x--> </a>" is
// still given.
void XmlReader::noteChild() {
    if (!open_.empty()) {
        open_.back().hasChild = true;
    }
}

XmlReader::Token XmlReader::next() {
    if (!ok()) {
        return Token::Done;
    }
    // "<a/>" gives a start and an end token from one tag. The element stays in `open_` between the
    // two, so callers see the same sequence as for "<a></a>".
    if (pendingEnd_) {
        pendingEnd_ = false;
        tokenBegin_ = tokenEnd();
        name_ = open_.back().name;
        open_.pop_back();
        return Token::End;
    }
    while (at_ < end_) {
        tokenBegin_ = tokenEnd();
        if (*at_ != '<') {
            // No token means that the characters were skipped; `at_` has moved on all the same, so
            // the loop makes progress.
            if (std::optional<Token> token = characters()) {
                return *token;
            }
            continue;
        }
        if (at_ + 1 == end_) {
            return fail("markup ends inside a tag");
        }
        const char kind = at_[1];
        if (kind == '/') {
            return endTag();
        }
        if (kind == '!') {
            if (std::optional<Token> token = markupDeclaration()) {
                return *token;
            }
            continue;
        }
        // The XML declaration "<?xml ...?>" takes this path too and is skipped unread, so an
        // encoding named in it has no effect.
        if (kind == '?') {
            if (at_ + 2 == end_ || !isNameStart(at_[2])) {
                return fail("bad processing instruction");
            }
            std::string_view rest(at_, static_cast<std::size_t>(end_ - at_));
            const std::size_t close = rest.find("?>", 2);
            if (close == std::string_view::npos) {
                return fail("processing instruction without its end");
            }
            at_ += close + 2;
            continue;
        }
        if (isNameStart(kind)) {
            return startTag();
        }
        return fail("unrecognised tag");
    }
    // The text ran out with elements still open. The innermost is named, being the one whose end
    // tag was due next.
    if (!open_.empty()) {
        return fail("element \"" + std::string(open_.back().name) + "\" is not closed");
    }
    if (!rootSeen_) {
        return fail("document needs exactly one root element");
    }
    return Token::Done;
}

// Text up to the next tag. White space alone is given only where it is all that an element
// holds; outside the root it is skipped, and any other text there refuses the document.
std::optional<XmlReader::Token> XmlReader::characters() {
    const char* start = at_;
    bool blank = true;
    while (at_ < end_ && *at_ != '<') {
        blank = blank && isBlank(*at_);
        ++at_;
    }
    if (blank) {
        // The run stopped at a '<' or at the end, so only the character after it needs a look.
        // "<a> </a>" gives its blank, while both blanks in "<a> <b/> </a>" are dropped: the first
        // is followed by a start tag, the second comes after a child.
        const bool closesNext = end_ - at_ >= 2 && at_[1] == '/';
        if (open_.empty() || !closesNext || open_.back().hasChild) {
            return std::nullopt;
        }
    } else if (open_.empty()) {
        return fail("text outside the root element");
    }
    noteChild();
    const std::string_view raw(start, static_cast<std::size_t>(at_ - start));
    if (needsDecoding(raw, Decoding::Text)) {
        // `text_` now points into `decoded_`, so it holds only until another text is decoded; a
        // caller that wants it longer must copy it.
        decode(raw, Decoding::Text, decoded_);
        text_ = decoded_;
    } else {
        text_ = raw;
    }
    return Token::Text;
}

std::optional<XmlReader::Token> XmlReader::markupDeclaration() {
    const std::string_view rest(at_, static_cast<std::size_t>(end_ - at_));
    if (rest.starts_with("<!--")) {
        // Searching from 4 keeps the opening dashes from serving as the closing ones: "<!-->" does
        // not end a comment.
        const std::size_t close = rest.find("-->", 4);
        if (close == std::string_view::npos) {
            return fail("comment without its end");
        }
        at_ += close + 3;
        return std::nullopt;
    }
    if (rest.starts_with("<![CDATA[")) {
        const std::size_t close = rest.find("]]>", 9);
        if (close == std::string_view::npos) {
            return fail("character data without its end");
        }
        if (open_.empty()) {
            return fail("text outside the root element");
        }
        noteChild();
        // The 9 is the length of "<![CDATA[". Unlike plain text, a section that is blank or empty
        // still gives a token.
        const std::string_view raw = rest.substr(9, close - 9);
        at_ += close + 3;
        if (needsDecoding(raw, Decoding::CharacterData)) {
            decode(raw, Decoding::CharacterData, decoded_);
            text_ = decoded_;
        } else {
            text_ = raw;
        }
        return Token::Text;
    }
    if (rest.starts_with("<!DOCTYPE")) {
        return fail("document type declarations are refused");
    }
    return fail("unrecognised declaration");
}

// Checks the whole tag with a local pointer and moves `at_` only once it is sound, so syntax
// errors are reported at the tag's '<'. next() has already seen that a name begins there.
XmlReader::Token XmlReader::startTag() {
    const char* nameStart = at_ + 1;
    const char* at = skipName(nameStart, end_);
    const std::string_view name(nameStart, static_cast<std::size_t>(at - nameStart));
    const char* attributesStart = at;
    bool empty = false;
    // The attributes are checked here, and read only when asked for.
    for (;;) {
        const char* afterBlanks = skipBlanks(at, end_);
        if (afterBlanks == end_) {
            return fail("start tag without its end");
        }
        if (*afterBlanks == '>' || *afterBlanks == '/') {
            at = afterBlanks;
            break;
        }
        // Something other than white space, '>' or '/' directly after the name or a value, as in
        // "<a=", fails here.
        if (afterBlanks == at || !isNameStart(*afterBlanks)) {
            return fail("bad start tag");
        }
        at = skipBlanks(skipName(afterBlanks, end_), end_);
        if (at == end_ || *at != '=') {
            return fail("attribute without a value");
        }
        at = skipBlanks(at + 1, end_);
        if (at == end_ || (*at != '"' && *at != '\'')) {
            return fail("attribute value without quotes");
        }
        // Only the quote that opened the value closes it, so the value may hold the other quote or
        // a '>'.
        const void* close = std::memchr(at + 1, *at, static_cast<std::size_t>(end_ - at - 1));
        if (close == nullptr) {
            return fail("attribute value without its end");
        }
        at = static_cast<const char*>(close) + 1;
        if (at < end_ && isNameStart(*at)) {
            return fail("attributes without space between them");
        }
    }
    const std::string_view attributes(attributesStart, static_cast<std::size_t>(at - attributesStart));
    if (*at == '/') {
        if (at + 1 == end_ || at[1] != '>') {
            return fail("bad start tag");
        }
        empty = true;
        ++at;
    }
    at_ = at + 1;
    if (open_.empty()) {
        if (rootSeen_) {
            return fail("document needs exactly one root element");
        }
        rootSeen_ = true;
    }
    // `open_` does not yet hold this element: with a bound of 2, the root and its child pass, and
    // a grandchild finds two open and is refused.
    if (static_cast<int>(open_.size()) >= limits_.maxDepth) {
        return fail("elements nest deeper than " + std::to_string(limits_.maxDepth));
    }
    // Must come before the push, or the new element would be marked as its own child and its
    // parent left unmarked.
    noteChild();
    open_.push_back({name});
    name_ = name;
    attributes_ = attributes;
    pendingEnd_ = empty;
    return Token::Start;
}

XmlReader::Token XmlReader::endTag() {
    // The name must be the open element's, and end there: compared in place, without reading
    // the name on its own first.
    const char* nameStart = at_ + 2;
    const std::string_view name = open_.empty() ? std::string_view() : open_.back().name;
    const auto length = static_cast<std::size_t>(end_ - nameStart);
    // The length is tested before the bytes are compared, to stay inside the text. The last
    // condition keeps "</ab>" from closing an open "a".
    const bool matches = !open_.empty() && length >= name.size() &&
                         std::memcmp(nameStart, name.data(), name.size()) == 0 &&
                         (length == name.size() || !isNamePart(nameStart[name.size()]));
    if (!matches) {
        const std::string_view written(nameStart,
                                       static_cast<std::size_t>(skipName(nameStart, end_) - nameStart));
        return fail("end tag \"" + std::string(written) + "\" matches no start tag");
    }
    const char* at = skipBlanks(nameStart + name.size(), end_);
    if (at == end_ || *at != '>') {
        return fail("bad end tag");
    }
    at_ = at + 1;
    // `name` views the input and not the entry in `open_`, so it stays valid after the pop.
    name_ = name;
    open_.pop_back();
    return Token::End;
}

// Walks the latest start tag's attributes afresh on each call. The first of that name wins, and an
// absent attribute gives the same empty view as an empty value.
std::string_view XmlReader::attribute(std::string_view name) {
    const char* at = attributes_.data();
    const char* const end = at + attributes_.size();
    // The tag was checked when it was read, so each step here finds what it looks for.
    while ((at = skipBlanks(at, end)) < end) {
        const char* nameEnd = skipName(at, end);
        const std::string_view own(at, static_cast<std::size_t>(nameEnd - at));
        // Steps over the '=' and the white space on either side of it, to the opening quote.
        at = skipBlanks(skipBlanks(nameEnd, end) + 1, end);
        const char quote = *at;
        const char* valueEnd =
            static_cast<const char*>(std::memchr(at + 1, quote, static_cast<std::size_t>(end - at - 1)));
        const std::string_view raw(at + 1, static_cast<std::size_t>(valueEnd - at - 1));
        at = valueEnd + 1;
        if (own == name) {
            if (!needsDecoding(raw, Decoding::Attribute)) {
                return raw;
            }
            // All decoded attribute values share this buffer, so a view from an earlier call must
            // be copied before another attribute is asked for.
            decode(raw, Decoding::Attribute, attributeValue_);
            return attributeValue_;
        }
    }
    return {};
}

// Called after a start token, it reads through that element's end token, nested elements included.
// What is skipped is still checked, so a fault inside it fails the reader, and Done then stops the
// loop.
void XmlReader::skipElement() {
    const int depth = this->depth();
    while (this->depth() >= depth && next() != Token::Done) {
    }
}

}  // namespace platform
