#pragma once

#include <cstdint>
#include <string_view>

/// The short hand names that the history lists show.
struct DX_Converter {
    /// The name of a hand code; any code outside 0 to 34 (the empty history row's 99
    /// among them) is named "NONE". Never fails.
    static std::string_view convertWinningIndexToName(std::int32_t code);
};
