/*
 * Parses the pattern once into inclusive ranges, which each lookup then tries in turn; a single
 * character is a range with equal ends.
 */
#include "platform/controls/CharacterSet.h"

#include <stdexcept>

namespace platform {

CharacterSet::CharacterSet(std::u32string_view pattern) {
    auto next = [&](std::size_t& i) {
        if (pattern[i] == U'\\') {
            if (++i == pattern.size()) {
                throw std::invalid_argument("invalid character pattern");
            }
        }
        return pattern[i++];
    };
    std::size_t i = 0;
    while (i < pattern.size()) {
        char32_t first = next(i);
        char32_t last = first;
        // A hyphen joins two characters only when something follows it, so in "a-" it stands for
        // itself, as it does at the start.
        if (i + 1 < pattern.size() && pattern[i] == U'-') {
            ++i;
            last = next(i);
            if (last < first) {
                throw std::invalid_argument("invalid character pattern");
            }
        }
        ranges_.emplace_back(first, last);
    }
}

bool CharacterSet::contains(char32_t c) const {
    if (ranges_.empty()) {
        return true;
    }
    for (auto [first, last] : ranges_) {
        if (c >= first && c <= last) {
            return true;
        }
    }
    return false;
}

}  // namespace platform
