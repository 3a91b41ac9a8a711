#pragma once

#include "Hand.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// The rules of a round that need no session: the deck, the bonuses and the settlement. The
// README tells them in words.
namespace practice {

using Random = std::mt19937_64;

/// The 52 natural cards and the two jokers, shuffled.
std::vector<Card> shuffledDeck(Random& random);

/// The table positions of the seven cards in the order a history record lists them: the five
/// open cards as they were dealt, then the two that were dealt face down.
inline constexpr std::array<int, 7> kRecordOrder{0, 2, 4, 5, 6, 1, 3};

struct TableType {
    std::string id;
    std::string name;
    int maxBet;      ///< The first bet of every round, in table units.
    int multiplier;  ///< Account credit per table unit.
};

/// The progressive amounts that belong to one table, in table units.
struct TableBonuses {
    std::array<int, 4> green{};
    int jackpot = 0;
};

std::array<int, 4> greenBase(const TableType& type);
int jackpotBase(const TableType& type);
int jackpotMaxRolling(const TableType& type);

/// The hands an extra bonus may name, and what it pays per unit of the table's first bet.
int extraBonusFactor(int code);
const std::vector<int>& extraBonusHands();

/// What each paytable row pays for the bets of a round: its multiplier times their sum.
std::vector<int> paytableScores(int sumOfBets);

/// The lower red bonus, paid when the seven cards hold a full house of the chosen rank.
int lowerRedBonus(int sumOfBets);

/// The outcome of a round, every amount in table units.
struct Settlement {
    HandResult hand;
    int winningTag = 0;        ///< The hand code, or 0 when the hand wins nothing.
    int score = 0;             ///< What the winning paytable row pays.
    std::vector<int> kickers;  ///< Table positions of the cards outside the combination.
    bool doKicker = false;
    int handKickers = 0;  ///< The same cards as digits of their record positions (1 to 7).
    int redBonusTop = 0;
    bool fullHouseWin = false;
    int redBonusBottom = 0;
    int extraBonus = 0;
    std::array<int, 4> greenBefore{};
    std::array<int, 4> greenAfter{};
    int greenIndex = -1;  ///< The green bonus won, or -1.
    int jpBonus = 0;
    int jpBonusPrize = 0;
    int jpExtraTag = 0;
    int jpExtraBonusPrize = 0;
    int total = 0;  ///< The sum of everything above that is paid.
};

/// Settles a round of seven cards by table position and updates the table's progressive
/// amounts. `handBonus` is the hand that the round's extra bonus named.
Settlement settle(const std::array<Card, 7>& table, const std::vector<int>& bets,
                  const std::string& fullHouseChoice, int handBonus, const TableType& type,
                  TableBonuses& bonuses);

}  // namespace practice
