#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

/// Whether a catalogue table is free: nobody's id, or the server's text "null".
bool isFreeTable(const std::string& userID);

/// What a second tap on the selected catalogue row leads to.
enum class DX_JoinStep : std::uint8_t {
    BusyAtTwoTables,      ///< Notice: empty a table first.
    Nothing,              ///< No row is selected.
    Occupied,             ///< Notice: the table is taken (also the player's own), then a refresh.
    Join,                 ///< Take the table at once.
    AskChangeThenSecond,  ///< Ask to change table; "no" asks to open it as a second table.
    AskChange,            ///< Ask to change table; "no" refreshes.
    AskSecond,            ///< Ask to open it as a second table; "no" refreshes.
};

/// The facts the join decision reads, taken when the row is tapped again.
struct DX_JoinSituation {
    std::size_t openTables = 0;  ///< Records in the game's table array.
    std::int32_t numOfBet = 0;   ///< Bets of the current round at the current table.
    bool rowSelected = false;
    std::string rowUserID;  ///< The player seated at the tapped table.
    std::string rowName;
    /// The name of the one table open, when exactly one is.
    std::optional<std::string> openTableName;
};

/// The first rule that applies decides.
DX_JoinStep joinStep(const DX_JoinSituation& situation);

/// The paging row of the catalogue after a step.
struct DX_Paging {
    bool hidden = true;  ///< No list: every paging control hides and the offset stays.
    std::int32_t offset = 0;
    std::int32_t maximum = 0;
    bool showPrevious = false;
    bool showNext = false;
    bool showText = false;

    friend bool operator==(const DX_Paging&, const DX_Paging&) = default;
};

/// History cells each catalogue row shows.
inline constexpr std::int32_t kHistoryCells = 8;

/// Pages to `requested` over tables with the given history lengths (none for a table
/// without a history list). A request past either end wraps to the other.
DX_Paging pageTo(std::int32_t requested, std::span<const std::optional<std::size_t>> historyLengths);

/// "2/5".
std::string pageText(const DX_Paging& paging);
