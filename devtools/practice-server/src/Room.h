#pragma once

#include "Rules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace practice {

/// One winning hand as the histories keep it; `empty` marks a slot that holds no hand.
struct HistoryEntry {
    bool empty = false;
    int winningTag = 0;
    int sumOfBet = 0;
    std::vector<Card> cards;  ///< In record order: the five open cards, then the two hidden ones.
    std::string userId;
    int numOfBet = 0;
    std::string date;
    int score = 0;
    std::string tableName;
    int step = 0;
    int handKickers = 0;
    int jpBonus = 0;
    std::string date2;
};

struct Table {
    int id = 0;
    std::string name;
    size_t type = 0;       ///< Index into Room::types.
    std::string occupant;  ///< Who sits there: a player's ID, or empty for a free table.
    TableBonuses bonuses;
    uint32_t color = 0;                 ///< 0xAARRGGBB, the row tint of the catalogue.
    std::vector<HistoryEntry> history;  ///< Most recent first.
};

/// Everything the server shows besides the player's own account.
struct Room {
    std::vector<TableType> types;
    std::vector<Table> tables;
    std::vector<std::string> globalWinnings;  ///< Oldest first; clients ask for what is new.
    std::string marquee;
    std::string announcement;  ///< HTML.
    int promoId = 7;
    int promoType = 1;
    int nextHistoryId = 1;

    Table* table(int id);
    const TableType* type(const std::string& id) const;

    /// A room with several table types, more tables than fit one page, some of them taken,
    /// histories long enough to page and a run of global winnings.
    static Room lively(Random& random, int64_t nowMs);
};

/// "YYYY-MM-DD HH:MM:SS" in western Indonesian time (UTC+7), which the client labels WIB.
std::string wibTime(int64_t milliseconds);

/// Deals seven cards until they make a winning hand (a big one, four of a kind or better,
/// when asked) and records it as a history entry.
HistoryEntry sampleHistoryEntry(Random& random, const TableType& type, const std::string& tableName,
                                const std::string& userId, int64_t timeMs, bool big);

/// The line that the global winning history shows for a hand.
std::string globalWinningLine(const std::string& player, int code, const std::string& tableName,
                              int64_t credit);

/// The Indonesian name of a hand code, as the table shows it: the client's own table of
/// names, so that the two never disagree. "NONE" for a code outside it.
std::string handName(int code);

}  // namespace practice
