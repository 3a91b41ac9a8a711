/*
 * Copies a text byte by byte and replaces the five characters that can act as XML markup. It does
 * not look for existing references, so a text escaped twice turns "&amp;" into "&amp;amp;".
 */
#include "platform/xml/XmlEscape.h"

namespace platform {

std::string xmlEscape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&apos;";
                break;
            default:
                escaped.push_back(c);
        }
    }
    return escaped;
}

}  // namespace platform
