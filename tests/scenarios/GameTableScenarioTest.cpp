// Rounds at a table of the practice server, played as a player plays them: by tapping the
// buttons on the stage, letting the clock run and reading what the table shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "components/DX_ViewInGameLayout.h"
#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "platform/display/Stage.h"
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
constexpr Card kJoker{0, 1};

constexpr int J = 11, Q = 12, K = 13, A = 14;

// What the x10 tables cost and pay: a unit is ten credits, and the first bet is 50 units.
constexpr std::int64_t kUnit = 10;
constexpr std::int64_t kFirstBet = 50;
constexpr std::int64_t kStartingCredit = 100000;

/// A new player at a table: by default the x10 table F01, whose first bet is 50 units of ten
/// credits each; big hands are played at the 1c table A01, where a unit is one credit and a
/// bet one unit, so that their count-ups take seconds rather than minutes.
class AtTable : public testing::Test {
protected:
    explicit AtTable(const char* tableType = "x10", const char* tableName = "F01") {
        player.logIn("budi01", "rahasia");
        player.joinTable(tableType, tableName);
    }

    /// Places `bets` bets of the largest size on these cards, then deals what remains.
    void playRound(int bets, std::vector<Card> cards, int handBonus = 0) {
        player.stackNextDeck(std::move(cards), handBonus);
        for (int i = 0; i < bets; ++i) {
            player.tap("BET");
            player.step(kDealt);
        }
        if (bets < 4) {
            player.tap("DEAL");
            player.step(kDealt);
        }
    }

    /// Lets the result run for `ms`, noting each section name when it first shows.
    std::vector<std::string> watchResult(std::int64_t ms) {
        std::vector<std::string> named;
        for (std::int64_t t = 0; t < ms; t += 100) {
            player.step(100);
            if (player.tableWaitsForTap()) {
                player.tapTable();
            }
            const std::string section = player.sectionShown();
            if (!section.empty() && (named.empty() || named.back() != section)) {
                named.push_back(section);
            }
        }
        return named;
    }

    /// The round is over and cleaned up: what the table shows is what the server holds, and
    /// the table takes a new bet.
    void expectPlayableTableShowingTheServersBalance() {
        EXPECT_EQ(player.creditShown(), player.serverBalance());
        EXPECT_TRUE(player.screen.isEnabled("BET"));
        EXPECT_EQ(player.screen.notice(), "");
    }

    // Long enough for the cards of a bet to land.
    static constexpr std::int64_t kDealt = 1000;

    Player player;
};

class AtPennyTable : public AtTable {
protected:
    AtPennyTable() : AtTable("1c", "A01") {}
};

TEST_F(AtTable, ALostRoundTakesTheBetAndLeavesAPlayableTable) {
    ASSERT_EQ(player.creditShown(), kStartingCredit);
    playRound(1, {spade(2), heart(4), club(6), diamond(8), spade(10), heart(Q), club(3)});
    EXPECT_EQ(watchResult(5000), std::vector<std::string>{});
    EXPECT_EQ(player.creditShown(), kStartingCredit - kFirstBet * kUnit);
    expectPlayableTableShowingTheServersBalance();
    EXPECT_EQ(player.http.count("userPlaceBet"), 2u) << "one bet and the deal, each sent once";
}

TEST_F(AtTable, ASmallWinCountsUpToTheServersBalance) {
    // A flush in spades pays five times the bet.
    playRound(1, {spade(2), heart(3), spade(5), club(7), spade(9), spade(J), spade(K)});
    watchResult(15000);
    EXPECT_EQ(player.creditShown(), kStartingCredit - kFirstBet * kUnit + 5 * kFirstBet * kUnit);
    expectPlayableTableShowingTheServersBalance();
    EXPECT_EQ(player.http.count("userPlaceBet"), 2u);
}

TEST_F(AtPennyTable, ABigHandWithAllFourBetsPaysItsBonusSectionsInTurn) {
    // The full house of twos is chosen before the round.
    player.tap("FULL = A");
    ASSERT_TRUE(player.screen.shows("FULL = 2"));
    // Two to five of hearts with the joker as the six, red, beside three twos that the joker
    // pairs: the straight flush pays its row, its green bonus, the upper red bonus for its
    // colour, the lower red bonus for the full house of twos, and the extra bonus that the
    // round offers for it.
    playRound(4, {heart(2), heart(3), heart(4), heart(5), spade(2), club(2), kJoker}, 23);
    ASSERT_TRUE(player.screen.shows("STRAIGHT FLUSH")) << "the extra bonus this round offers";
    const std::vector<std::string> named = watchResult(20000);
    EXPECT_EQ(named, (std::vector<std::string>{"STRAIGHT FLUSH", "GREEN BONUS", "UPPER RED BONUS",
                                               "LOWER RED BONUS", "EXTRA BONUS"}));
    expectPlayableTableShowingTheServersBalance();
    EXPECT_GT(player.serverBalance(), kStartingCredit);
    EXPECT_EQ(player.http.count("userPlaceBet"), 4u);
}

TEST_F(AtPennyTable, ARoyalFlushSeri7WinsTheJackpotAndItsExtra) {
    playRound(4, {heart(8), heart(9), heart(10), heart(J), heart(Q), heart(K), heart(A)});
    // The jackpot and its extra come first, then the hand and the bonuses.
    EXPECT_EQ(watchResult(60000),
              (std::vector<std::string>{"JP ROYAL FLUSH MURNI SERI 7", "JP EXTRA ROYAL FLUSH MURNI SERI 7",
                                        "ROYAL FLUSH MURNI SERI 7", "GREEN BONUS", "UPPER RED BONUS"}));
    expectPlayableTableShowingTheServersBalance();
    EXPECT_EQ(player.http.count("userPlaceBet"), 4u);
}

TEST_F(AtTable, ARefusedBetLeavesTheTablePlayable) {
    player.server.forceNextError("userPlaceBet", 10, "Kredit tidak mencukupi.");
    player.tap("BET");
    player.step(kDealt);
    EXPECT_EQ(player.screen.notice(), "Kredit tidak mencukupi.\n\n(KODE ERROR : 10)");
    player.tap("OK");
    player.step(kDealt);
    expectPlayableTableShowingTheServersBalance();
    EXPECT_EQ(player.creditShown(), kStartingCredit);

    // The next bet goes through, once.
    playRound(1, {spade(2), heart(4), club(6), diamond(8), spade(10), heart(Q), club(3)});
    watchResult(5000);
    expectPlayableTableShowingTheServersBalance();
    EXPECT_EQ(player.http.count("userPlaceBet"), 3u);
    EXPECT_EQ(player.http.handled("userPlaceBet"), 3u);
}

TEST_F(AtTable, BackFromTheCatalogueTheFirstBetIsSentOnceTheTableHasShown) {
    player.openMenu();
    player.tap("DAFTAR MEJA");
    player.step(Player::kSettle);
    player.openMenu();
    player.tap("MAIN");
    // The catalogue fades out first; the table joins the stage only after it.
    player.step(200);
    EXPECT_FALSE(player.screen.isEnabled("BET"));
    // Then the table grows in, and the first tap once it stands is a bet.
    player.step(300);
    ASSERT_TRUE(player.screen.isEnabled("BET"));
    player.tap("BET");
    player.step(kDealt);
    EXPECT_EQ(player.http.count("userPlaceBet"), 1u);
    EXPECT_EQ(player.creditShown(), kStartingCredit - kFirstBet * kUnit);
}

TEST_F(AtTable, TwoFingersOnTwoButtonsPressOnlyTheFirst) {
    ASSERT_TRUE(player.screen.isEnabled("BET"));
    platform::Stage& stage = player.client.stage();
    const platform::DisplayObject* table = player.screen.find("BET")->parent();
    const platform::Rect arrow = table_layout::ARROW_DOWN;
    const platform::Point down =
        stage.toDevice(table->localToGlobal({arrow.x + arrow.width / 2, arrow.y + arrow.height / 2}));
    const platform::Rect box = player.screen.find("BET")->bounds(&stage);
    const platform::Point bet = stage.toDevice({box.x + box.width / 2, box.y + box.height / 2});

    // A finger rests on the lower-bet arrow while another taps BET, all in one frame.
    stage.touchBegan(1, down);
    stage.touchBegan(2, bet);
    stage.touchEnded(2, bet);
    stage.touchEnded(1, down);
    player.step(kDealt);
    EXPECT_EQ(player.http.count("userPlaceBet"), 0u) << "the second finger placed no bet";
    EXPECT_TRUE(player.screen.isEnabled("BET"));

    // Alone, the next tap bets.
    player.tap("BET");
    player.step(kDealt);
    EXPECT_EQ(player.http.count("userPlaceBet"), 1u);
}

TEST(TwoTables, EachResumesInMidRoundAfterLoggingInAgain) {
    Player player;
    player.logIn("budi01", "rahasia");
    player.joinTable("x10", "F01");
    player.stackNextDeck({spade(2), heart(4), club(6), diamond(8), spade(10), heart(Q), club(3)});
    player.tap("BET");
    player.step(1000);

    // A second table beside the first, with a round begun there too.
    player.joinTable("x10", "F03");
    EXPECT_EQ(RG_Root::confirmation->description().text(), "Apakah anda ingin membuka meja kedua?");
    player.tap("Ya");
    player.step(Player::kSettle);
    ASSERT_TRUE(player.screen.shows("F03"));
    player.stackNextDeck({spade(2), heart(3), spade(5), club(7), spade(9), spade(J), spade(K)});
    player.tap("BET");
    player.step(1000);
    EXPECT_EQ(player.creditShown(), kStartingCredit - 2 * kFirstBet * kUnit);

    // Both tables are held through the logout.
    player.openMenu();
    player.tap("LOGOUT");
    player.step(1000);
    EXPECT_EQ(RG_Root::confirmation->description().text(),
              "Apakah anda ingin menggantung kedua meja dan kembali ke layar login?");
    player.tap("Ya");
    player.step(Player::kSettle);
    ASSERT_EQ(player.currentScreen(), "screen_login");

    player.logIn("budi01", "rahasia");
    ASSERT_TRUE(player.screen.shows("Pilih Meja"));
    player.tap("MEJA\nF01 (x10)");
    player.step(Player::kSettle);
    ASSERT_TRUE(player.screen.isEnabled("DEAL")) << "the round at F01 goes on from its first bet";
    EXPECT_EQ(player.creditShown(), player.serverBalance());
    player.tap("DEAL");
    player.step(6000);
    EXPECT_EQ(player.creditShown(), kStartingCredit - 2 * kFirstBet * kUnit);
    EXPECT_EQ(player.creditShown(), player.serverBalance());
    EXPECT_TRUE(player.screen.isEnabled("BET"));

    // Over to the other table through the menu, and its flush is paid there.
    player.openMenu();
    player.tap("GANTI MEJA");
    player.step(Player::kSettle);
    player.tap("MEJA\nF03 (x10)");
    player.step(Player::kSettle);
    ASSERT_TRUE(player.screen.isEnabled("DEAL"));
    player.tap("DEAL");
    for (int i = 0; i < 150; ++i) {
        player.step(100);
        if (player.tableWaitsForTap()) {
            player.tapTable();
        }
    }
    EXPECT_EQ(player.creditShown(), kStartingCredit - 2 * kFirstBet * kUnit + 5 * kFirstBet * kUnit);
    EXPECT_EQ(player.creditShown(), player.serverBalance());
    EXPECT_TRUE(player.screen.isEnabled("BET"));
    EXPECT_EQ(player.http.count("userPlaceBet"), 4u) << "two bets and two deals, each sent once";
    EXPECT_EQ(player.http.handled("userPlaceBet"), 4u);
}

}  // namespace
}  // namespace scenario
