#include "lists/DX_HandNotation.h"

#include <array>

#include "mvc/details/DX_UserAwardHistoryDetails.h"
#include "tools/DX_Const.h"

namespace {

struct NotationRow {
    std::int32_t code;
    const char* first;
    std::uint32_t firstColor;
    const char* second;
    std::uint32_t secondColor;
    bool takesSuffix;  ///< The royal flushes never carry the "*".
};

constexpr std::uint32_t R = DX_HandNotation::RED;
constexpr std::uint32_t G = DX_HandNotation::GREEN;
constexpr std::uint32_t B = DX_HandNotation::BLACK;

// clang-format off
constexpr std::array<NotationRow, 16> kNotations{{
    // code                                          first   colour  second colour suffix
    {DX_Const::WINNING_FOUR_OF_A_KIND,               "4K",   B,      "",    B,     true},
    {DX_Const::WINNING_FOUR_OF_A_KIND_MURNI,         "4K",   B,      "M",   G,     true},
    {DX_Const::WINNING_FOUR_OF_A_KIND_MINYAK,        "4",    B,      "MK",  G,     true},
    {DX_Const::WINNING_STRAIGHT_FLUSH,               "SF",   R,      "",    B,     true},
    {DX_Const::WINNING_STRAIGHT_FLUSH_MURNI,         "SF",   R,      "M",   G,     true},
    {DX_Const::WINNING_STRAIGHT_FLUSH_SEVEN,         "SF",   R,      "7",   G,     true},
    {DX_Const::WINNING_STRAIGHT_FLUSH_SEVEN_MURNI,   "SF",   R,      "7M",  G,     true},
    {DX_Const::WINNING_FIVE_OF_A_KIND,               "5K",   R,      "",    B,     true},
    {DX_Const::WINNING_FIVE_OF_A_KIND_MURNI,         "5K",   R,      "M",   G,     true},
    {DX_Const::WINNING_FIVE_OF_A_KIND_MINYAK,        "5",    R,      "MK",  G,     true},
    {DX_Const::WINNING_SIX_OF_A_KIND,                "6K",   R,      "",    B,     true},
    {DX_Const::WINNING_ROYAL_FLUSH,                  "RF",   R,      "",    B,     false},
    {DX_Const::WINNING_ROYAL_FLUSH_MURNI,            "RF",   R,      "M",   G,     false},
    {DX_Const::WINNING_ROYAL_FLUSH_SEVEN,            "RF",   R,      "7",   G,     false},
    {DX_Const::WINNING_ROYAL_FLUSH_SEVEN_MURNI,      "RF",   R,      "7M",  G,     false},
    {DX_UserAwardHistoryDetails::EMPTY_ROW,          " <->", B,      "",    B,     false},
}};
// clang-format on

constexpr std::int32_t kBigHand = DX_Const::WINNING_FOUR_OF_A_KIND;
constexpr std::int32_t kFullBet = 4;

/// The code whose name the entry shows: the jackpot's when it is the greater hand.
std::int32_t shownCode(std::int32_t winningTag, std::int32_t jpBonus) {
    return winningTag != DX_UserAwardHistoryDetails::EMPTY_ROW && jpBonus > winningTag ? jpBonus : winningTag;
}

}  // namespace

std::optional<DX_HandNotation> handNotation(std::int32_t winningTag, std::int32_t jpBonus) {
    const std::int32_t code = shownCode(winningTag, jpBonus);
    std::string prefix = code != winningTag ? "+" : "";
    std::string suffix;
    if (winningTag >= kBigHand && jpBonus >= kBigHand) {
        prefix.clear();
        suffix = "*";
    }
    for (const NotationRow& row : kNotations) {
        if (row.code != code) {
            continue;
        }
        if (code == DX_UserAwardHistoryDetails::EMPTY_ROW) {
            return DX_HandNotation{row.first, row.firstColor, "", row.secondColor};
        }
        return DX_HandNotation{prefix + row.first, row.firstColor,
                               row.second + (row.takesSuffix ? suffix : std::string{}), row.secondColor};
    }
    return std::nullopt;
}

std::string betCountText(std::int32_t winningTag, std::int32_t jpBonus, std::int32_t numOfBet) {
    if (shownCode(winningTag, jpBonus) == DX_UserAwardHistoryDetails::EMPTY_ROW) {
        return {};
    }
    return numOfBet == kFullBet ? "F" : std::to_string(numOfBet);
}
