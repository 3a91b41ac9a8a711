#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The catalogue's short name of one history entry ("4K", "SF", "+RF", "SF7*" and so on):
/// a first run and a second run, each in its own colour.
struct DX_HandNotation {
    static constexpr std::uint32_t RED = 0xFF0000;
    static constexpr std::uint32_t GREEN = 0x008800;
    static constexpr std::uint32_t BLACK = 0x000000;
    /// What the first cell of the first page shows when its entry has no short name, and
    /// what an empty history slot shows.
    static constexpr const char* EMPTY_CELL = " <->";

    std::string first;
    std::uint32_t firstColor = BLACK;
    std::string second;
    std::uint32_t secondColor = BLACK;

    friend bool operator==(const DX_HandNotation&, const DX_HandNotation&) = default;
};

/// The short name of an entry with hand code `winningTag` and jackpot code `jpBonus`. A
/// jackpot above the hand is shown instead of it, marked "+"; a big hand that also won a
/// big jackpot is marked "*". Hands below four of a kind have none.
std::optional<DX_HandNotation> handNotation(std::int32_t winningTag, std::int32_t jpBonus);

/// The small bet count beside an entry: "F" for a full bet of four, otherwise the number;
/// empty for an empty history slot, which shows no count.
std::string betCountText(std::int32_t winningTag, std::int32_t jpBonus, std::int32_t numOfBet);
