#include "Rules.h"

#include <algorithm>
#include <numeric>

namespace practice {
namespace {

bool isRed(int face) {
    return face == 2 || face == 4;
}

bool coversAll(int code, int low, int high) {
    return code >= low && code <= high;
}

}  // namespace

std::vector<Card> shuffledDeck(Random& random) {
    std::vector<Card> deck;
    deck.reserve(54);
    for (int face = 1; face <= 4; ++face)
        for (int rank = 2; rank <= 14; ++rank) deck.push_back({face, rank});
    deck.push_back({0, 1});
    deck.push_back({0, 2});
    std::shuffle(deck.begin(), deck.end(), random);
    return deck;
}

std::array<int, 4> greenBase(const TableType& type) {
    return {type.maxBet * 25, type.maxBet * 50, type.maxBet * 100, type.maxBet * 250};
}

int jackpotBase(const TableType& type) {
    return type.maxBet * 500;
}
int jackpotMaxRolling(const TableType& type) {
    return type.maxBet * 5000;
}

int extraBonusFactor(int code) {
    // Hand code and what it pays per unit of the first bet. Five of a kind MURNI would need five
    // natural cards of one rank, which four suits never deal, so it is not offered.
    static constexpr std::pair<int, int> kFactors[] = {{20, 10},  {21, 15},  {22, 20},  {23, 25}, {24, 30},
                                                       {25, 40},  {26, 50},  {27, 60},  {29, 70}, {30, 100},
                                                       {31, 150}, {32, 200}, {33, 300}, {34, 500}};
    for (const auto& [hand, factor] : kFactors)
        if (hand == code)
            return factor;
    return 0;
}

const std::vector<int>& extraBonusHands() {
    static const std::vector<int> hands{20, 21, 22, 23, 24, 25, 26, 27, 29, 30, 31, 32, 33, 34};
    return hands;
}

std::vector<int> paytableScores(int sumOfBets) {
    std::vector<int> scores;
    for (const auto& row : kPaytable) scores.push_back(row.multiplier * sumOfBets);
    return scores;
}

int lowerRedBonus(int sumOfBets) {
    return 5 * sumOfBets;
}

Settlement settle(const std::array<Card, 7>& table, const std::vector<int>& bets,
                  const std::string& fullHouseChoice, int handBonus, const TableType& type,
                  TableBonuses& bonuses) {
    Settlement s;
    const int sum = std::accumulate(bets.begin(), bets.end(), 0);
    // Green bonuses, extra bonus and jackpot ask for a full round: all four bets placed.
    const bool boughtFull = bets.size() >= 4;
    s.hand = evaluate(table);
    const int code = s.hand.code;
    const int row = paytableRow(code);

    // Every round feeds the table's progressive amounts.
    for (int& g : bonuses.green) g += std::max(1, sum / 10);
    bonuses.jackpot = std::min(jackpotMaxRolling(type), bonuses.jackpot + sum);
    s.greenBefore = bonuses.green;

    if (row >= 0) {
        s.winningTag = code;
        s.score = kPaytable[size_t(row)].multiplier * sum;
        for (int position = 0; position < 7; ++position)
            if (!(s.hand.used >> position & 1))
                s.kickers.push_back(position);
        s.doKicker = !s.kickers.empty();
        for (int k = 0; k < 7; ++k)
            if (!(s.hand.used >> kRecordOrder[size_t(k)] & 1))
                s.handKickers = s.handKickers * 10 + (k + 1);

        const bool flushFamily = code == hand::kFlush || coversAll(code, 23, 26) || coversAll(code, 31, 34);
        if (flushFamily && isRed(s.hand.suit))
            s.redBonusTop = 5 * sum;
        // The full-house choice is a bet of its own on the seven cards: it pays when they hold a
        // full house of the chosen rank, also beside a better hand, such as a red straight
        // flush that takes the upper red bonus as well.
        s.fullHouseWin = holdsFullHouseOf(table, fullHouseChoiceRank(fullHouseChoice));
        if (s.fullHouseWin)
            s.redBonusBottom = lowerRedBonus(sum);

        if (boughtFull) {
            if (code == handBonus)
                s.extraBonus = extraBonusFactor(code) * type.maxBet;
            // Green bonus by family: four of a kind, straight flush, five or six of a kind, royal flush.
            static constexpr std::pair<int, int> kGreenFamilies[] = {{20, 22}, {23, 26}, {27, 30}, {31, 34}};
            for (int i = 0; i < 4; ++i)
                if (coversAll(code, kGreenFamilies[i].first, kGreenFamilies[i].second))
                    s.greenIndex = i;
            if (s.greenIndex >= 0)
                bonuses.green[size_t(s.greenIndex)] = greenBase(type)[size_t(s.greenIndex)];
            if (code >= hand::kFiveOfAKind) {
                s.jpBonus = code;
                s.jpBonusPrize = bonuses.jackpot;
                bonuses.jackpot = jackpotBase(type);
                if (code == hand::kRoyalFlushSeven || code == hand::kRoyalFlushSevenMurni) {
                    s.jpExtraTag = code;
                    s.jpExtraBonusPrize = type.maxBet * 2000;
                }
            }
        }
    }
    s.greenAfter = bonuses.green;
    const int green = s.greenIndex >= 0 ? s.greenBefore[size_t(s.greenIndex)] : 0;
    s.total = s.score + green + s.redBonusTop + s.redBonusBottom + s.extraBonus + s.jpBonusPrize +
              s.jpExtraBonusPrize;
    return s;
}

}  // namespace practice
