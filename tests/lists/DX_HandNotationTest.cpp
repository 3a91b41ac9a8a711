#include "lists/DX_HandNotation.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t R = DX_HandNotation::RED;
constexpr std::uint32_t G = DX_HandNotation::GREEN;
constexpr std::uint32_t B = DX_HandNotation::BLACK;

struct Case {
    std::int32_t winningTag;
    std::int32_t jpBonus;
    DX_HandNotation shown;
};

// Names each case in the test list by its codes, not by its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << "tag " << c.winningTag << ", jackpot " << c.jpBonus;
}

class HandNotation : public testing::TestWithParam<Case> {};

TEST_P(HandNotation, ReadsAsTheCatalogueWritesIt) {
    const Case& c = GetParam();
    const auto notation = handNotation(c.winningTag, c.jpBonus);
    ASSERT_TRUE(notation.has_value());
    EXPECT_EQ(*notation, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, HandNotation,
    testing::Values(Case{23, 0, {"SF", R, "", B}},        // a straight flush alone
                    Case{21, 0, {"4K", B, "M", G}},       // four of a kind murni
                    Case{22, 0, {"4", B, "MK", G}},       // four of a kind minyak
                    Case{7, 23, {"+SF", R, "", B}},       // a full house that won a straight-flush jackpot
                    Case{20, 23, {"SF", R, "*", B}},      // a big hand with a bigger jackpot: no "+", a "*"
                    Case{25, 20, {"SF", R, "7*", G}},     // the suffix follows the second run
                    Case{33, 31, {"RF", R, "7", G}},      // royal flushes never take the "*"
                    Case{31, 0, {"RF", R, "", B}},        //
                    Case{29, 0, {"5", R, "MK", G}},       //
                    Case{30, 0, {"6K", R, "", B}},        //
                    Case{99, 0, {" <->", B, "", B}},      // an empty slot
                    Case{99, 120, {" <->", B, "", B}}));  // an empty slot ignores any jackpot code

TEST(HandNotationGaps, HandsBelowFourOfAKindHaveNone) {
    EXPECT_FALSE(handNotation(7, 0));
    EXPECT_FALSE(handNotation(19, 3));
    EXPECT_FALSE(handNotation(7, 19));  // a small jackpot leaves a small hand without a name
}

TEST(HandNotationGaps, BetCountIsFForAFullBetAndNoneForAnEmptySlot) {
    EXPECT_EQ(betCountText(23, 0, 4), "F");
    EXPECT_EQ(betCountText(23, 0, 2), "2");
    EXPECT_EQ(betCountText(7, 0, 1), "1");  // no short name, but the count still shows
    EXPECT_EQ(betCountText(99, 0, 3), "");
}

}  // namespace
