#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::html {

/// How much of a page the layout takes on: beyond any of these, laying it out could take
/// seconds (tables nested deeply take exponential time), so the page is shown as plain text.
struct PageLimits {
    std::size_t maxBytes = std::size_t{64} * 1024;
    std::size_t maxElements = 2000;
    int maxTableDepth = 12;
    int maxElementDepth = 64;
};

/// Whether the page stays within the limits. Counting needs no parse beyond the limits: a
/// page with too many tags is refused before the HTML parser sees it.
bool withinLimits(std::string_view html, const PageLimits& limits = {});

/// The page's text without its markup: tags removed (and the content of scripts and style
/// sheets with them), block ends and <br> as line breaks, the common character references decoded.
std::string plainText(std::string_view html);

}  // namespace platform::html
