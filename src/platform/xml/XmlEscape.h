#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Escapes a text for use in XML content or a quoted attribute value: the ampersand, the
/// less-than and greater-than signs and both quote characters become their predefined entity
/// references. Every other byte passes unchanged.
std::string xmlEscape(std::string_view text);

}  // namespace platform
