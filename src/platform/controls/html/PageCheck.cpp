/*
 * Decides whether a page is small and shallow enough to lay out, and reduces one that is not to
 * readable text. withinLimits() rejects on size and a rough tag count first, then parses and
 * measures the real tree. plainText() uses no parser: it scans the source once from left to right,
 * dropping tags, decoding a few entities and folding white space, so nesting costs it nothing.
 */
#include "platform/controls/html/PageCheck.h"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>
#include <vector>

namespace platform::html {

namespace {

/// Counts the tags that open something ("<" then a letter): an upper bound of the elements.
std::size_t openingTags(std::string_view html) {
    std::size_t count = 0;
    // Written as i + 1 < size so that an empty page does not wrap the unsigned size around.
    for (std::size_t i = 0; i + 1 < html.size(); ++i) {
        if (html[i] == '<' && std::isalpha(static_cast<unsigned char>(html[i + 1]))) {
            ++count;
        }
    }
    return count;
}

// The root has depth 1. deepestTables is the largest number of tables on one path from the root,
// not the number of tables in the page.
struct Depths {
    std::size_t elements = 0;
    int deepest = 0;
    int deepestTables = 0;
};

/// Walks the parsed tree without recursion, so that a deep page cannot exhaust the stack.
Depths measure(const GumboNode* root) {
    Depths d;
    struct Visit {
        const GumboNode* node;
        int depth;
        int tables;
    };
    std::vector<Visit> stack{{root, 1, 0}};
    while (!stack.empty()) {
        Visit v = stack.back();
        stack.pop_back();
        ++d.elements;
        int tables = v.tables + (v.node->v.element.tag == GUMBO_TAG_TABLE ? 1 : 0);
        d.deepest = std::max(d.deepest, v.depth);
        d.deepestTables = std::max(d.deepestTables, tables);
        const GumboVector& children = v.node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i) {
            const auto* child = static_cast<const GumboNode*>(children.data[i]);
            // Only these two node types carry the element data read above; text and comments hold
            // another member of the union and must not be pushed. For "<p><b>x</b></p>" the parser
            // adds html, head and body, giving 5 elements and a depth of 4.
            if (child->type == GUMBO_NODE_ELEMENT || child->type == GUMBO_NODE_TEMPLATE) {
                stack.push_back({child, v.depth + 1, tables});
            }
        }
    }
    return d;
}

struct Entity {
    std::string_view name;
    std::string_view text;
};
// Matched with exact case and with the semicolon; an entity not listed here stays in the text as
// written.
constexpr Entity kEntities[] = {
    {"&amp;", "&"}, {"&lt;", "<"},   {"&gt;", ">"},   {"&quot;", "\""},
    {"&#39;", "'"}, {"&apos;", "'"}, {"&nbsp;", " "},
};

/// Tags after which the text goes on on a new line.
constexpr std::string_view kLineBreakers[] = {"br",  "/p",  "p",   "/div", "/li",    "/tr", "/h1", "/h2",
                                              "/h3", "/h4", "/h5", "/h6",  "/table", "/ul", "/ol", "hr"};

// The name must be given in lower case, as only the page's side is lowered. The character after it
// must not be a letter or digit, so "p" matches "p>" and "P class" but not "pre".
bool startsWithTag(std::string_view rest, std::string_view name) {
    if (rest.size() < name.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(rest[i])) != name[i]) {
            return false;
        }
    }
    return rest.size() == name.size() || !std::isalnum(static_cast<unsigned char>(rest[name.size()]));
}

/// Where "</name" next begins at or after `from`, in any case; the end when nowhere.
std::size_t findClosing(std::string_view html, std::size_t from, std::string_view name) {
    for (std::size_t i = html.find("</", from); i != std::string_view::npos; i = html.find("</", i + 2)) {
        if (startsWithTag(html.substr(i + 2), name)) {
            return i;
        }
    }
    return html.size();
}

}  // namespace

bool withinLimits(std::string_view html, const PageLimits& limits) {
    // The cheap tests come first, so that an oversized page is never parsed. Values equal to a
    // limit still pass.
    if (html.size() > limits.maxBytes || openingTags(html) > limits.maxElements) {
        return false;
    }
    std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> parsed(
        gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()),
        [](GumboOutput* output) { gumbo_destroy_output(&kGumboDefaultOptions, output); });
    if (!parsed) {
        return false;
    }
    // Elements are counted again here because the parser adds some that have no tag in the source.
    Depths d = measure(parsed->root);
    return d.elements <= limits.maxElements && d.deepest <= limits.maxElementDepth &&
           d.deepestTables <= limits.maxTableDepth;
}

std::string plainText(std::string_view html) {
    std::string out;
    // Enough for the whole result, since each tag, entity or character adds no more bytes than it
    // takes up.
    out.reserve(html.size());
    std::size_t i = 0;
    while (i < html.size()) {
        char c = html[i];
        if (c == '<') {
            std::string_view rest = html.substr(i + 1);
            // The content of a script or a style sheet is not text of the page.
            for (std::string_view hidden : {"script", "style"}) {
                if (startsWithTag(rest, hidden)) {
                    // Moves to the closing tag, which the code below then skips like any other.
                    // With no closing tag this is the end of the page, and the rest is dropped.
                    i = findClosing(html, i + 1, hidden);
                    // The minimum keeps the start within the page, as substr() throws when it lies
                    // beyond the end.
                    rest = html.substr(std::min(i + 1, html.size()));
                    break;
                }
            }
            if (i >= html.size()) {
                break;
            }
            for (std::string_view breaker : kLineBreakers) {
                if (startsWithTag(rest, breaker)) {
                    // Adjoining breakers make one line break, not several: "</p><p>" adds a single
                    // newline, and none is put at the very start.
                    if (!out.empty() && out.back() != '\n') {
                        out += '\n';
                    }
                    break;
                }
            }
            std::size_t close = html.find('>', i);
            // A tag that is never closed by ">" takes the rest of the page with it.
            i = close == std::string_view::npos ? html.size() : close + 1;
            continue;
        }
        if (c == '&') {
            bool decoded = false;
            for (const Entity& e : kEntities) {
                if (html.substr(i, e.name.size()) == e.name) {
                    out += e.text;
                    // Continues after the entity, so what it produced is not decoded again:
                    // "&amp;lt;" becomes "&lt;" and not "<".
                    i += e.name.size();
                    decoded = true;
                    break;
                }
            }
            if (decoded) {
                continue;
            }
        }
        if (c == '\r' || c == '\n' || c == '\t') {
            c = ' ';
        }
        // A space is dropped at the start, after another space or after a line break, so a run of
        // mixed white space between two words comes out as one space.
        if (c == ' ' && (out.empty() || out.back() == ' ' || out.back() == '\n')) {
            ++i;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace platform::html
