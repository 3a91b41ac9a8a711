#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// The characters a text input accepts, written as a pattern of single characters and
/// ranges: "A-Za-z0-9 " is letters, digits and the space. A backslash takes the next
/// character as it stands, so "\\-" is the hyphen and "\\\\" the backslash. The empty
/// pattern accepts everything.
class CharacterSet {
public:
    CharacterSet() = default;
    /// Throws std::invalid_argument "invalid character pattern" for a range that runs
    /// backwards or a pattern that ends in a lone backslash.
    explicit CharacterSet(std::u32string_view pattern);

    bool acceptsAll() const { return ranges_.empty(); }
    bool contains(char32_t c) const;

private:
    std::vector<std::pair<char32_t, char32_t>> ranges_;
};

}  // namespace platform
