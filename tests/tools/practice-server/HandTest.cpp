#include "Hand.h"

#include <gtest/gtest.h>

#include <vector>

using namespace practice;

namespace {

std::vector<Card> cards(const std::string& text) {
    return parseCards(text).value();
}

}  // namespace

TEST(Hand, SevenCardsMakeTheirBestHandWithJokersWild) {
    struct Case {
        const char* cards;
        int code;
    };
    const Case cases[] = {
        {"AS KS QS JS TS 8S 9S", hand::kRoyalFlushSevenMurni},
        {"AS KS QS JS * 8S 9S", hand::kRoyalFlushSeven},
        {"AS KS QS JS TS 2H 3D", hand::kRoyalFlushMurni},
        {"AS KS QS * TS 2H 3D", hand::kRoyalFlush},
        {"AH AS AD AC * * 3D", hand::kSixOfAKind},
        {"AH AS AD AC * 2C 3D", hand::kFiveOfAKind},
        {"9H 9S 9D * * 2C 3D", hand::kFiveOfAKindMinyak},
        {"2H 3H 4H 5H 6H 7H 8H", hand::kStraightFlushSevenMurni},
        {"2H 3H * 5H 6H 7H 8H", hand::kStraightFlushSeven},
        {"5D 6D 7D 8D 9D KS 2C", hand::kStraightFlushMurni},
        {"AD 2D 3D * 5D KS 9C", hand::kStraightFlush},
        {"2H 3H 4H 5H 2S 2C *", hand::kStraightFlush},  // above the four twos it also makes
        {"KH KS KD KC 2H 5C 9D", hand::kFourOfAKindMurni},
        {"KH KS KD * 2H 5C 9D", hand::kFourOfAKind},
        {"KH KS * * 2H 5C 9D", hand::kFourOfAKindMinyak},
        {"QH QS QD 4C 4D 8S 9H", 17},  // full house of queens
        {"QH QS 4C 4D * 8S 9H", 17},   // the joker completes the higher three
        {"2H 2S 2D 4C 4D 8S 9H", hand::kFullHouseOfTwo},
        {"2H 7H 9H JH KH 3S 4D", hand::kFlush},
        {"5S 6H 7D 8C 9S KH 2D", hand::kStraight},
        {"AS 2H 3D 4C * KH 9D", hand::kStraight},  // the ace below the two
        {"7S 7H 7D KC 2S 4H 9D", hand::kThreeOfAKind},
        {"TS TH 3D 3C 8S KH 2D", hand::kTwoPairs},
        {"9S 9H 3D 3C 8S KH 2D", hand::kHighCard},  // two pairs below tens pay nothing
        {"AS AH 3D 5C 8S KH 2D", hand::kPairOfAces},
        {"AS 5H 9D JC * 3S 7C", hand::kPairOfAces},  // the joker pairs the ace
        {"KS KH 3D 5C 8S QH 2D", hand::kHighCard},
    };
    for (const Case& c : cases) EXPECT_EQ(evaluate(cards(c.cards)).code, c.code) << c.cards;
}

TEST(Hand, TheCombinationMarksItsCardsAndTheRankOfAFullHouse) {
    const auto result = evaluate(cards("QH 8S QS 4C 4D QD 9H"));
    EXPECT_EQ(result.tripsRank, 12);
    EXPECT_EQ(result.used, 0b0111101);  // every card but the 8 and the 9
    EXPECT_EQ(evaluate(cards("AS 3D AH 5C 8S KH 2D")).used, 0b0000101);
}

TEST(Hand, PaytableRowsCoverTheirCodes) {
    EXPECT_EQ(paytableRow(hand::kHighCard), -1);
    EXPECT_EQ(paytableRow(hand::kPairOfAces), 0);
    EXPECT_EQ(paytableRow(19), 5);
    EXPECT_EQ(paytableRow(hand::kFourOfAKindMinyak), 6);
    EXPECT_EQ(paytableRow(hand::kSixOfAKind), 8);
    EXPECT_EQ(paytableRow(hand::kRoyalFlushSevenMurni), 9);
    EXPECT_EQ(paytableRow(35), -1);
}

TEST(Hand, AFullHouseOfTheChosenRankCountsBesideABetterHand) {
    struct Case {
        const char* cards;
        int rank;
        bool holds;
    };
    const Case cases[] = {
        {"2H 3H 4H 5H 2S 2C *", 2, true},  // a straight flush, and the joker pairs a heart
        {"QH QS QD 4C 4D 8S 9H", 12, true},  {"QH QS QD 4C 4D 8S 9H", 4, false},  // the fours are the pair
        {"QH QS 4C 4D * 8S 9H", 4, true},     // the joker completes the three of either
        {"9H 9S * * 2C 3D 5H", 2, true},      // both jokers with the two
        {"KH KS KD KC 2H 5C 9D", 13, false},  // four kings and nothing to pair them
        {"AS KS QS JS TS 8S 9S", 14, false}, {"QH QS QD 4C 4D 8S 9H", 0, false},  // no rank chosen
    };
    for (const Case& c : cases) EXPECT_EQ(holdsFullHouseOf(cards(c.cards), c.rank), c.holds) << c.cards;
}

TEST(Hand, CardsAreReadFromTheirShortNames) {
    EXPECT_EQ(parseCards("AS, TD *  2H *"), (std::vector<Card>{{1, 14}, {4, 10}, {0, 1}, {2, 2}, {0, 2}}));
    EXPECT_EQ(parseCards(""), std::vector<Card>{});
    for (const char* wrong : {"AS XX", "10H", "A", "* * *"})
        EXPECT_EQ(parseCards(wrong), std::nullopt) << wrong;
}
