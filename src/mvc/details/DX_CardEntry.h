#pragma once

#include <cstdint>

/// One card as the server's card element gives it: face 1 to 4 with rank 2 to 14, face 0
/// with rank 0 for the back and rank 1 or 2 for the jokers.
struct DX_CardEntry {
    std::int32_t rank = 0;
    std::int32_t face = 0;
    /// True while the game table has not drawn the card yet.
    bool needUpdate = false;

    friend bool operator==(const DX_CardEntry&, const DX_CardEntry&) = default;
};
