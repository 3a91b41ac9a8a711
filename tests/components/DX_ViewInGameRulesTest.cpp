/*
 * Checks the table's rules as plain functions, with no stage, view or model: values go in and the
 * expected row, amount, label or list of bonus sections comes out. Bet rules take a BetState and
 * bonus rules a RoundResult, both built in place, so field order matters in the braces. Inputs sit
 * mostly at the edges where a rule changes its answer.
 */
#include <gtest/gtest.h>

#include "components/DX_ViewInGameRules.h"

namespace {

using namespace game_table;

TEST(TableRules, EveryHandCodeFindsItsPaytableRowOrNone) {
    // Codes are not row indexes: 7 and 19 share row 5, and 31 and 34 share row 9. The neighbours 1
    // and 35 have no row.
    struct Case {
        int code;
        std::optional<int> row;
    } cases[] = {{-3, {}}, {0, {}}, {1, {}}, {2, 0},  {6, 4},  {7, 5},   {19, 5},
                 {20, 6},  {26, 7}, {30, 8}, {31, 9}, {34, 9}, {35, {}}, {99, {}}};
    for (const Case& c : cases) {
        EXPECT_EQ(rowOfHand(c.code), c.row) << c.code;
    }
    EXPECT_EQ(handName(20), "FOUR OF A KIND");
    EXPECT_EQ(handName(35), "NONE");
    EXPECT_EQ(handName(-1), "NONE");
}

// The results match the C++ remainder by ten, which takes the sign of the dividend: -11 gives -1,
// not 9. A caller must rule out negatives before using the result as an index.
TEST(TableRules, TheHighlightWrapsAndKeepsItsSign) {
    EXPECT_EQ(wrapRow(13), 3);
    EXPECT_EQ(wrapRow(-1), -1);
    EXPECT_EQ(wrapRow(-11), -1);
    EXPECT_EQ(wrapRow(39), 9);
}

TEST(TableRules, ArrowsStepByTenAndStopAtTenAndAtTheLastBet) {
    // v: the bet size shown; the last bet placed is the first slot with one bet placed.
    struct Case {
        int maxBet, value, up, down;
        ArrowStates states;
    } cases[] = {
        {50, 50, 50, 40, {false, true}},  {50, 20, 30, 10, {true, true}},
        {50, 10, 20, 10, {true, false}},  {55, 15, 25, 10, {true, true}},  // a step never goes below 10 ...
        {55, 50, 55, 40, {true, true}},                                    // ... nor above the last bet
        {10, 10, 10, 10, {false, false}}, {1, 1, 1, 1, {false, true}},
    };
    for (const Case& c : cases) {
        // The count of 1 makes slot 0 the last bet, which caps the upward step: from 50 with a
        // last bet of 55, 60 becomes 55. The cap also beats the floor of 10, so a last bet of 1
        // keeps both steps at 1.
        const BetState state{1, c.maxBet, c.value, {c.maxBet, 0, 0, 0}, false, false};
        EXPECT_EQ(stepUp(state), c.up) << c.maxBet << " " << c.value;
        EXPECT_EQ(stepDown(state), c.down) << c.maxBet << " " << c.value;
        EXPECT_EQ(arrowStates(state), c.states) << c.maxBet << " " << c.value;
    }
    // The shown 30 could still go down to 20, but the last flag switches both arrows off.
    const BetState dealt{2, 50, 30, {50, 30, 0, 0}, false, true};
    EXPECT_EQ(arrowStates(dealt), (ArrowStates{false, false}));
    EXPECT_EQ(arrowStates(BetState{0, 50, 50, {0, 0, 0, 0}}), (ArrowStates{false, false}));
    // A count that points past the slots reads as no bet rather than out of range.
    EXPECT_EQ((BetState{7, 50, 50, {50}}).lastBet(), 0);
}

TEST(TableRules, TheFirstBetIsAlwaysTheTablesFirstBet) {
    // Before a bet is placed the shown 20 is ignored and the table's 50 is sent. Afterwards the
    // shown size counts, capped by the last bet, so 60 becomes 50.
    EXPECT_EQ(betAmount({0, 50, 20, {0, 0, 0, 0}}), 50);
    EXPECT_EQ(betAmount({1, 50, 20, {50, 0, 0, 0}}), 20);
    EXPECT_EQ(betAmount({1, 50, 60, {50, 0, 0, 0}}), 50);
    EXPECT_EQ(betSizeAtRedraw({2, 50, 0, {50, 30, 0, 0}}), 30);
    EXPECT_EQ(betSizeAtRedraw({0, 50, 0, {0, 0, 0, 0}}), 50);
}

TEST(TableRules, LabelsOfTheLeftStrip) {
    EXPECT_EQ(shortNickname("abcdefgh"), "abcdefgh");
    EXPECT_EQ(shortNickname("abcdefghi"), "abcdefg...");
    // The literal is split because a hex escape takes in every hex digit after it, and b to f are
    // hex digits.
    EXPECT_EQ(shortNickname("\xC3\xA9"
                            "bcdefgh"),
              "\xC3\xA9"
              "bcdefgh");  // eight characters, nine bytes
    EXPECT_EQ(tableTypeText(1, 50), "50c");
    EXPECT_EQ(tableTypeText(3, 50), "x3");
    // With one bet and the flag off the step is masked; a second bet or the flag reveals it.
    EXPECT_EQ(handStepText(4, 1, false), "?S");
    EXPECT_EQ(handStepText(4, 2, false), "4S");
    EXPECT_EQ(handStepText(6, 1, true), "6S");
    EXPECT_EQ(nextFullHouseChoice("K"), "A");
    EXPECT_EQ(nextFullHouseChoice("9"), "10");
    // An unknown choice comes back unchanged.
    EXPECT_EQ(nextFullHouseChoice("Z"), "Z");
}

TEST(TableRules, TheDealStepsEndAfterTheThirdFifthSixthAndSeventhCard) {
    for (std::size_t n = 0; n <= 9; ++n) {
        EXPECT_EQ(dealEndsStep(n), n == 3 || n == 5 || n == 6 || n == 7) << n;
    }
    EXPECT_TRUE(staysBusy(4, false));
    EXPECT_TRUE(staysBusy(2, true));
    EXPECT_FALSE(staysBusy(3, false));
}

TEST(TableRules, BonusSectionsFollowInTheirOrderOnlyWhenWon) {
    // The fifth entry of the second list, 2, picks the green bonus, but the prize comes from the
    // first list: 300. The 110 is not paid.
    RoundResult all{{100, 200, 300, 400}, {110, 0, 0, 0, 2}, 5000, 700, true, 900};
    const auto sections = bonusSections(all);
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_EQ(sections[0].title, "GREEN BONUS");
    EXPECT_EQ(sections[0].credited, 300);
    EXPECT_EQ(sections[0].greenIndex, 2);
    EXPECT_EQ(sections[1].title, "UPPER RED BONUS");
    EXPECT_EQ(sections[2].title, "LOWER RED BONUS");
    EXPECT_EQ(sections[2].credited, 700);
    EXPECT_EQ(sections[3].title, "EXTRA BONUS");

    // Four entries name no green bonus; an index outside 0 to 3 or a missing bonus pays nothing.
    EXPECT_TRUE(bonusSections({{100}, {1, 2, 3, 4}, 0, 0, false, 0}).empty());
    EXPECT_TRUE(bonusSections({{100}, {1, 2, 3, 4, 7}, 0, 0, false, 0}).empty());
    // Index 3 is in range but the first list has one entry, so the section exists and credits 0.
    EXPECT_EQ(bonusSections({{100}, {1, 2, 3, 4, 3}, 0, 0, false, 0}).at(0).credited, 0);

    EXPECT_EQ(greenLabelsAfterRound({1, 2, 3, 4, 0}), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(greenLabelsAfterRound({1, 2, 3, 4, 5, 6, 7}), (std::vector<std::int32_t>{1, 2, 3, 4}));
    // A list this short gives no labels rather than a partial set.
    EXPECT_TRUE(greenLabelsAfterRound({9}).empty());
    // An amount below the divisor still counts for one second; 1000 / 300 gives 3.
    EXPECT_EQ(countSeconds(250, 300), 1);
    EXPECT_EQ(countSeconds(1000, 300), 3);
}

TEST(TableRules, TableButtonsShowTheStakeByFirstBet) {
    // The first bet decides which argument is shown: 50 the multiplier, 10 the amount itself, 100
    // the type name.
    EXPECT_EQ(stakeText(50, 5, "Gold"), "x5");
    EXPECT_EQ(stakeText(10, 5, "Gold"), "10c");
    EXPECT_EQ(stakeText(100, 5, "Gold"), "Gold");
    EXPECT_EQ(tableButtonText("Meja 7", "x5"), "MEJA\nMeja 7 (x5)");
    EXPECT_EQ(tableButtonText("Meja 7", ""), "MEJA\nMeja 7");
}

}  // namespace
