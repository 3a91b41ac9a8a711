/*
 * Fixes the numbering of hand results, on which several tables rest. A code from 0 to 34 indexes
 * both name arrays directly, and DX_BakedTheme picks an armature by ranges of the same codes.
 * Renumbering a hand therefore means changing the names, the sound ids and those ranges together.
 * The jackpot tag 35 of DX_BakedTheme lies one past the end of the name arrays and must not be
 * used as an index.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// The hand codes by which the server reports a hand's result, and their display names.
/// The game table shows `INDONESIAN_TEXT`; the sound ids "win_1" to "win_34" follow the
/// same numbering.
struct DX_Const {
    // Codes start at 1, because 0 stands for no winning hand in the name arrays.
    static constexpr std::int32_t WINNING_HIGH_CARD = 1;
    static constexpr std::int32_t WINNING_PAIR_ACES = 2;
    static constexpr std::int32_t WINNING_TWO_PAIRS = 3;
    static constexpr std::int32_t WINNING_THREE_OF_A_KIND = 4;
    static constexpr std::int32_t WINNING_STRAIGHT = 5;
    static constexpr std::int32_t WINNING_FLUSH = 6;
    // A full house goes by the rank of its three cards: rank + 5 for the ranks 2 to 10.
    static constexpr std::int32_t WINNING_FULL_HOUSE_2 = 7;
    static constexpr std::int32_t WINNING_FULL_HOUSE_3 = 8;
    static constexpr std::int32_t WINNING_FULL_HOUSE_4 = 9;
    static constexpr std::int32_t WINNING_FULL_HOUSE_5 = 10;
    static constexpr std::int32_t WINNING_FULL_HOUSE_6 = 11;
    static constexpr std::int32_t WINNING_FULL_HOUSE_7 = 12;
    static constexpr std::int32_t WINNING_FULL_HOUSE_8 = 13;
    static constexpr std::int32_t WINNING_FULL_HOUSE_9 = 14;
    static constexpr std::int32_t WINNING_FULL_HOUSE_10 = 15;
    // The same sum carries on when the jack counts as 11 and the ace as 14: 11 + 5 is 16 and 14 +
    // 5 is 19.
    static constexpr std::int32_t WINNING_FULL_HOUSE_JACK = 16;
    static constexpr std::int32_t WINNING_FULL_HOUSE_QUEEN = 17;
    static constexpr std::int32_t WINNING_FULL_HOUSE_KING = 18;
    static constexpr std::int32_t WINNING_FULL_HOUSE_ACES = 19;
    // The first code with an armature: DX_BakedTheme maps 20 to 22 to index 0, and anything lower
    // gives -1.
    static constexpr std::int32_t WINNING_FOUR_OF_A_KIND = 20;
    static constexpr std::int32_t WINNING_FOUR_OF_A_KIND_MURNI = 21;
    static constexpr std::int32_t WINNING_FOUR_OF_A_KIND_MINYAK = 22;
    // The four straight flush codes, 23 to 26, share the armature at index 1.
    static constexpr std::int32_t WINNING_STRAIGHT_FLUSH = 23;
    static constexpr std::int32_t WINNING_STRAIGHT_FLUSH_MURNI = 24;
    static constexpr std::int32_t WINNING_STRAIGHT_FLUSH_SEVEN = 25;
    static constexpr std::int32_t WINNING_STRAIGHT_FLUSH_SEVEN_MURNI = 26;
    static constexpr std::int32_t WINNING_FIVE_OF_A_KIND = 27;
    static constexpr std::int32_t WINNING_FIVE_OF_A_KIND_MURNI = 28;
    static constexpr std::int32_t WINNING_FIVE_OF_A_KIND_MINYAK = 29;
    // Six of a kind has no armature of its own: it closes the range 27 to 30, which plays the five
    // of a kind.
    static constexpr std::int32_t WINNING_SIX_OF_A_KIND = 30;
    static constexpr std::int32_t WINNING_ROYAL_FLUSH = 31;
    static constexpr std::int32_t WINNING_ROYAL_FLUSH_MURNI = 32;
    static constexpr std::int32_t WINNING_ROYAL_FLUSH_SEVEN = 33;
    // The highest hand code, and so the last valid index of the name arrays. A further hand needs
    // both arrays enlarged, and 35 is already taken as a tag by the jackpot.
    static constexpr std::int32_t WINNING_ROYAL_FLUSH_SEVEN_MURNI = 34;

    /// Names by hand code, "NONE" at 0 for no winning hand. An index must lie in 0 to 34.
    static constexpr std::array<std::string_view, 35> INDONESIAN_TEXT{
        "NONE",
        "HIGH CARD",
        "PAIR ACES",
        "TWO PAIRS (10)",
        "THREE OF A KIND",
        "STRAIGHT",
        "FLUSH",
        "FULL HOUSE OF 2",
        "FULL HOUSE OF 3",
        "FULL HOUSE OF 4",
        "FULL HOUSE OF 5",
        "FULL HOUSE OF 6",
        "FULL HOUSE OF 7",
        "FULL HOUSE OF 8",
        "FULL HOUSE OF 9",
        "FULL HOUSE OF 10",
        "FULL HOUSE OF JACK",
        "FULL HOUSE OF QUEEN",
        "FULL HOUSE OF KING",
        "FULL HOUSE OF ACES",
        "FOUR OF A KIND",
        "FOUR OF A KIND MURNI",
        "FOUR OF A KIND MINYAK",
        "STRAIGHT FLUSH",
        "STRAIGHT FLUSH MURNI",
        "STRAIGHT SERI 7",
        "STRAIGHT FLUSH MURNI SERI 7",
        "FIVE OF A KIND",
        "FIVE OF A KIND MURNI",
        "FIVE OF A KIND MINYAK",
        "SIX OF A KIND",
        "ROYAL FLUSH",
        "ROYAL FLUSH MURNI",
        "ROYAL FLUSH SERI 7",
        "ROYAL FLUSH MURNI SERI 7",
    };

    // Follows the same order as INDONESIAN_TEXT and differs from it only at the codes 21, 22, 24
    // to 26, 28, 29 and 32 to 34. The size is written out, so a name left out still compiles: the
    // later names move down by one code and the last entry becomes an empty view.
    static constexpr std::array<std::string_view, 35> ENGLISH_TEXT{
        "NONE",
        "HIGH CARD",
        "PAIR ACES",
        "TWO PAIRS (10)",
        "THREE OF A KIND",
        "STRAIGHT",
        "FLUSH",
        "FULL HOUSE OF 2",
        "FULL HOUSE OF 3",
        "FULL HOUSE OF 4",
        "FULL HOUSE OF 5",
        "FULL HOUSE OF 6",
        "FULL HOUSE OF 7",
        "FULL HOUSE OF 8",
        "FULL HOUSE OF 9",
        "FULL HOUSE OF 10",
        "FULL HOUSE OF JACK",
        "FULL HOUSE OF QUEEN",
        "FULL HOUSE OF KING",
        "FULL HOUSE OF ACES",
        "FOUR OF A KIND",
        "FOUR OF A KIND PURE",
        "FOUR OF A KIND SLICK",
        "STRAIGHT FLUSH",
        "STRAIGHT FLUSH PURE",
        "STRAIGHT FLUSH SEVEN",
        "STRAIGHT FLUSH SEVEN PURE",
        "FIVE OF A KIND",
        "FIVE OF A KIND PURE",
        "FIVE OF A KIND SLICK",
        "SIX OF A KIND",
        "ROYAL FLUSH",
        "ROYAL FLUSH PURE",
        "ROYAL FLUSH SEVEN",
        "ROYAL FLUSH SEVEN PURE",
    };
};
