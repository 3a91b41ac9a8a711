#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The rules of the game table that need no screen: the paytable's rows, the bet size and
/// its arrows, the labels' texts, and which sections a round's result is paid in. All of them
/// take plain values, so that a value from the server never indexes out of range.
namespace game_table {

/// One row of the paytable: its name, the hand codes it pays, and its place on the table.
struct PaytableRow {
    std::string_view name;
    std::int32_t firstCode;
    std::int32_t lastCode;
    int column;  ///< 0 the left column, 1 the right.
    int line;    ///< 0 at the top.
};

/// The ten rows by index: ACE PAIR is row 0 and ROYAL FLUSH row 9.
inline constexpr std::array<PaytableRow, 10> COMBINATIONS{{
    {"ACE PAIR", 2, 2, 1, 4},
    {"2 PAIR (10)", 3, 3, 1, 3},
    {"3 OF A KIND", 4, 4, 1, 2},
    {"STRAIGHT", 5, 5, 1, 1},
    {"FLUSH", 6, 6, 1, 0},
    {"FULL HOUSE", 7, 19, 0, 4},
    {"4 OF A KIND", 20, 22, 0, 3},
    {"STR FLUSH", 23, 26, 0, 2},
    {"5 OF A KIND", 27, 30, 0, 1},
    {"ROYAL FLUSH", 31, 34, 0, 0},
}};
inline constexpr int ROW_COUNT = static_cast<int>(COMBINATIONS.size());

/// The row that pays a hand code; none for 0, HIGH CARD, negative codes and 35 or above.
std::optional<int> rowOfHand(std::int32_t code);

/// The Indonesian name of a hand code; "NONE" for a code without one.
std::string handName(std::int32_t code);

/// Row highlight: the value modulo the row count, keeping its sign (13 gives 3, -11 gives -1).
int wrapRow(int value);

/// The full-house ranks the player steps through.
inline constexpr std::array<std::string_view, 13> FULL_HOUSE_CYCLE{"A", "2", "3", "4", "5", "6", "7",
                                                                   "8", "9", "10", "J", "Q", "K"};
/// The rank after `current`; a text outside the cycle stays as it is.
std::string nextFullHouseChoice(const std::string& current);

/// What the bet-size arrows and the amount rule look at.
struct BetState {
    std::int32_t numOfBet = 0;
    std::int32_t maxBet = 0;
    std::int32_t value = 0;  ///< The bet size shown.
    std::vector<std::int32_t> previousBet;
    bool isEndOfRound = false;
    bool isLastBet = false;

    /// The last bet placed, 0 when none (or when the count points past the slots).
    std::int32_t lastBet() const;
};

/// The arrows step the bet by 10, never below 10 and never above the last bet placed.
inline constexpr std::int32_t BET_STEP = 10;
std::int32_t stepUp(const BetState& state);
std::int32_t stepDown(const BetState& state);

struct ArrowStates {
    bool up = false;
    bool down = false;
    friend bool operator==(const ArrowStates&, const ArrowStates&) = default;
};
ArrowStates arrowStates(const BetState& state);

/// The amount of the next BET: the table's first bet, or the chosen size when it is smaller.
std::int32_t betAmount(const BetState& state);

/// The bet size at a full redraw: the first bet before the round starts, else the last bet.
std::int32_t betSizeAtRedraw(const BetState& state);

/// The nickname, cut to seven characters and "..." when it is longer than eight.
std::string shortNickname(const std::string& nickname);
/// "x3" for a multiplier above 1, else the first bet and "c" ("50c").
std::string tableTypeText(std::int32_t multiplier, std::int32_t maxBet);
/// The hand step and "S" once the round has a second bet or was dealt, else "?S".
std::string handStepText(std::int32_t handStep, std::int32_t numOfBet, bool isLastBet);

/// Whether the deal piece of the n-th card lets the table go: after the 3rd, 5th, 6th and
/// 7th card, the ends of the four deal steps.
bool dealEndsStep(std::size_t cards);
/// The table stays busy from the fourth bet or the deal until the round is cleaned up.
bool staysBusy(std::int32_t numOfBet, bool isLastBet);

/// Seconds a count takes: the whole part of value / divisor, at least 1.
int countSeconds(std::int32_t value, int divisor);

/// The bonus sections that follow the winning hand, in the order they are paid.
enum class BonusKind { Green, UpperRed, LowerRed, Extra };
struct BonusSection {
    BonusKind kind;
    std::string_view title;
    std::uint32_t titleColor;
    std::int32_t credited;  ///< In table units.
    int greenIndex = -1;    ///< The green label counted down, for the green section.
};

/// What the server said of a round's bonuses.
struct RoundResult {
    std::vector<std::int32_t> greenBonus;
    std::vector<std::int32_t> winningGreenBonuses;  ///< Four label values, then the index won.
    std::int32_t redBonusTop = 0;
    std::int32_t redBonusBottom = 0;
    bool isFullhouseWin = false;
    std::int32_t extraBonus = 0;
};
std::vector<BonusSection> bonusSections(const RoundResult& result);

/// The green label values after a round: the list's entries but its last, at most four.
std::vector<std::int32_t> greenLabelsAfterRound(const std::vector<std::int32_t>& winningGreenBonuses);

/// An entry of a list of ints, 0 when the list does not reach it.
std::int32_t entryOr0(const std::vector<std::int32_t>& values, std::size_t index);

/// The stake of a table button: by the table's first bet, or its type name.
std::string stakeText(std::int32_t betMax, std::int32_t multiplier, const std::string& typeName);
/// "MEJA", a line break, the name and the stake in parentheses (left out with no stake).
std::string tableButtonText(const std::string& name, const std::string& stake);

}  // namespace game_table
