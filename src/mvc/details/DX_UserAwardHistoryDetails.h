#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mvc/details/DX_CardEntry.h"

/// One winning hand of a history: the player's award history, or a table's recent hands.
struct DX_UserAwardHistoryDetails {
    /// The row tag of a history slot that holds no hand; it is no hand code.
    static constexpr std::int32_t EMPTY_ROW = 99;

    std::int32_t winningTag = 0;
    std::int32_t sumOfBet = 0;
    std::vector<DX_CardEntry> cards;  ///< In the order of the row.
    std::string userID;
    std::int32_t numOfBet = 0;
    std::string date;
    std::string date2;  ///< Begins "yyyy-MM-dd HH:mm:ss": the time the views show.
    std::int32_t score = 0;
    std::string tableName;
    std::int32_t step = 0;
    /// Each decimal digit names one kicker card by its position in `cards`, counted from 1.
    std::int32_t handKickers = 0;
    std::int32_t jpBonus = 0;

    /// Whether the hand is ranked with kickers; the hands made of all seven cards are not.
    bool doKicker() const;
    std::string_view winningString() const;
    /// Ten lines for the debug trace.
    std::string toString() const;
};
