// Rounds at a table of the practice server, played as a player plays them: by tapping the
// buttons on the stage, letting the clock run and reading what the table shows.
#include <gtest/gtest.h>

#include "scenarios/Player.h"

namespace scenario {
namespace {

using practice::Card;

Card spade(int rank) {
    return {1, rank};
}
Card heart(int rank) {
    return {2, rank};
}
Card club(int rank) {
    return {3, rank};
}
Card diamond(int rank) {
    return {4, rank};
}

constexpr int J = 11, Q = 12, K = 13, A = 14;

/// A new player at the x10 table F01: first bet 50, each unit ten credits.
class AtTable : public testing::Test {
protected:
    AtTable() {
        player.logIn("budi01", "rahasia");
        player.joinTable("x10", "F01");
    }

    void dump() {
        std::string all;
        for (auto& t : player.screen.texts()) all += "[" + t + "] ";
        std::printf("(%s) %s\n", player.currentScreen().c_str(), all.c_str());
    }

    Player player;
};

TEST_F(AtTable, ALostRoundTakesTheBetAndLeavesAPlayableTable) {
    ASSERT_EQ(player.creditShown(), 100000);
    player.stackNextDeck({spade(2), heart(4), club(6), diamond(8), spade(10), heart(Q), club(3)});
    player.tap("BET");
    player.step(1000);
    dump();
    player.tap("DEAL");
    player.step(6000);
    dump();
    EXPECT_EQ(player.creditShown(), 99500);
    EXPECT_EQ(player.serverBalance(), 99500);
    EXPECT_TRUE(player.screen.isEnabled("BET"));
    EXPECT_EQ(player.http.count("userPlaceBet"), 2u);
}

}  // namespace
}  // namespace scenario
