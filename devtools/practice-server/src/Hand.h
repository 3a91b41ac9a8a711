#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace practice {

/// A card as the wire writes it: face 1 spades, 2 hearts, 3 clubs, 4 diamonds, rank 2 to 14
/// (ace high); face 0 with rank 1 or 2 is one of the two jokers, face 0 rank 0 the back.
struct Card {
    int face = 0;
    int rank = 0;

    bool isJoker() const { return face == 0 && (rank == 1 || rank == 2); }
    bool operator==(const Card&) const = default;
};

inline constexpr Card kBack{0, 0};

/// Hand codes, numbered as the client numbers them.
namespace hand {
inline constexpr int kHighCard = 1;
inline constexpr int kPairOfAces = 2;
inline constexpr int kTwoPairs = 3;
inline constexpr int kThreeOfAKind = 4;
inline constexpr int kStraight = 5;
inline constexpr int kFlush = 6;
inline constexpr int kFullHouseOfTwo = 7;  // up to 19, full house of aces
inline constexpr int kFourOfAKind = 20;
inline constexpr int kFourOfAKindMurni = 21;
inline constexpr int kFourOfAKindMinyak = 22;
inline constexpr int kStraightFlush = 23;
inline constexpr int kStraightFlushMurni = 24;
inline constexpr int kStraightFlushSeven = 25;
inline constexpr int kStraightFlushSevenMurni = 26;
inline constexpr int kFiveOfAKind = 27;
inline constexpr int kFiveOfAKindMurni = 28;
inline constexpr int kFiveOfAKindMinyak = 29;
inline constexpr int kSixOfAKind = 30;
inline constexpr int kRoyalFlush = 31;
inline constexpr int kRoyalFlushMurni = 32;
inline constexpr int kRoyalFlushSeven = 33;
inline constexpr int kRoyalFlushSevenMurni = 34;
}  // namespace hand

/// The paytable: ten rows, each keyed by the lowest hand code it covers.
struct PaytableRow {
    int key;
    int multiplier;
};
inline constexpr std::array<PaytableRow, 10> kPaytable{
    {{2, 1}, {3, 1}, {4, 2}, {5, 3}, {6, 5}, {7, 7}, {20, 50}, {23, 120}, {27, 200}, {31, 500}}};

/// The paytable row of a hand code, or -1 for a code that wins nothing (high card).
int paytableRow(int code);

/// The best hand that seven cards (or fewer) make, jokers taking whatever value serves best.
struct HandResult {
    int code = hand::kHighCard;
    uint8_t used = 0;   ///< Bit i set: card i is part of the combination.
    int tripsRank = 0;  ///< For a full house: the rank of its three.
    int suit = 0;       ///< For the flush families: the suit of the flush.
};
HandResult evaluate(std::span<const Card> cards);

/// Whether the cards hold a full house whose three are of `rank`, jokers wild, whatever the
/// best hand they make.
bool holdsFullHouseOf(std::span<const Card> cards, int rank);

/// Cards written as "AS" (the ace of spades), "TD" (the ten of diamonds) or "*" (a joker, the
/// first one and then the second), apart by spaces or commas. Nothing for a text that holds a
/// word that is no card.
std::optional<std::vector<Card>> parseCards(std::string_view text);

/// The rank that a full-house choice names ("A", "2" to "10", "J", "Q", "K"), or 0.
int fullHouseChoiceRank(const std::string& choice);

}  // namespace practice
