#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Credit fields are 32-bit. Sums and products are worked out in 64 bits and a result beyond
// the 32-bit range is held at its limit, so a balance never wraps round to a wrong number.
namespace credit {

constexpr std::int32_t clamp(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

/// `amount` table units in account credit at `multiplier` account units each. Two 32-bit
/// factors always fit in 64 bits.
constexpr std::int64_t inAccountUnits(std::int32_t amount, std::int32_t multiplier) {
    return static_cast<std::int64_t>(amount) * multiplier;
}

constexpr std::int32_t plus(std::int32_t balance, std::int64_t change) {
    // |change| stays below 2^63 - 2^31 for every caller, so the sum cannot overflow.
    return clamp(static_cast<std::int64_t>(balance) + change);
}

}  // namespace credit
