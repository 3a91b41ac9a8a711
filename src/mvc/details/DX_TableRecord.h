#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mvc/details/DX_CardEntry.h"

/// One table the player holds open, as the login and table replies describe it, with its
/// values decoded. Any field may be missing; whoever reads one says what that means.
struct DX_TableRecord {
    std::optional<std::string> tableID;
    std::optional<std::string> tableName;
    std::optional<std::string> typeName;
    std::optional<std::int32_t> betMax;           ///< The first bet of a round, in table units.
    std::optional<std::int32_t> tableMultiplier;  ///< Account credit per table unit.
    std::optional<std::vector<std::int32_t>> greenBonus;
    std::optional<std::string> subToken;         ///< The seat.
    std::optional<std::string> subPlayingToken;  ///< The round; renewed by every bet reply.
    std::optional<std::int32_t> handStep;
    std::optional<std::int32_t> tableCredit;        ///< In table units.
    std::optional<std::vector<std::int32_t>> bets;  ///< The round's bets, first bet first.
    /// The round's paytable as (hand code, multiplier) entries, in the order they came.
    std::optional<std::vector<std::pair<std::int32_t, std::int32_t>>> winningHandBonuses;
    std::optional<std::int32_t> redBonusBottom;
    std::optional<std::string> fullHouseChoice;
    std::optional<std::vector<DX_CardEntry>> cardSet;
    std::optional<std::int32_t> openCardPosition;
};
