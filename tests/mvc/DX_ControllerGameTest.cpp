/*
 * Exercises the money and round state of DX_ControllerGame: the end of a round, moving credit to
 * and from the table, and restoring a table from its record. Tests write through the controllers
 * and read the result from the models. Credit is held by the user in 32-bit units and on the table
 * in units worth the table multiplier, so each transfer multiplies or divides by it. Popups and
 * the names of changed model properties are recorded to show what the player and listeners are
 * told.
 */
#include <gtest/gtest.h>

#include <limits>

#include "MvcFixture.h"
#include "tools/DX_Messages.h"

namespace {

constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();

class GameController : public MvcTest {
protected:
    DX_MVC& mvc = hub();
    DX_ControllerGame& game = mvc.controllerGame;
    const DX_ModelGame& model = mvc.modelGame;
    const DX_ModelUser& user = mvc.modelUser;
};

TEST_F(GameController, CleanupCreditsTheWinningsOnceAndClearsTheRound) {
    mvc.controllerUser.setCredit(1000);
    game.setTableMultiplier(10);
    game.setTotalWinningAmount(250);
    game.setPreviousBetAt(0, 100);
    game.pushCard({.rank = 14, .face = 1});
    game.setWinningTag(20);
    game.setSubToken("seat");
    game.setTableCredit(300);
    ASSERT_TRUE(model.animation);
    EXPECT_FALSE(model.animation->paused());
    // Kept for comparison: cleanup must put a new, paused timeline in place, not just pause this
    // one.
    const auto roundTimeline = model.animation;

    game.cleanup();
    EXPECT_NE(model.animation, roundTimeline);
    EXPECT_TRUE(model.animation->paused());
    // 1000 + 250 * 10 = 3500. The second cleanup adds nothing, as the first has already used up
    // the winnings.
    EXPECT_EQ(user.gameCredit(), 3500);
    game.cleanup();
    EXPECT_EQ(user.gameCredit(), 3500);

    EXPECT_EQ(model.previousBet(), (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_TRUE(model.nextCardSet().empty());
    EXPECT_EQ(model.winningTag(), 0);
    EXPECT_EQ(model.winningHandBonuses(), DX_ModelGame::DEFAULT_WINNING_HAND_BONUSES);
    // The seat's token and the credit on the table outlast the round; clearing them here would
    // cost the player both between two rounds.
    EXPECT_EQ(model.subToken(), "seat");
    EXPECT_EQ(model.activeTableCredit(), 300);
}

TEST_F(GameController, CreditArithmeticIsHeldAtTheLimitInsteadOfWrapping) {
    struct Case {
        const char* what;
        std::int32_t credit, winnings, multiplier, expected;
    };
    // The product and the sum both need more than 32 bits: 1'000'000 * 1'000'000 is 10^12, and MAX
    // - 5 + 10 passes the limit by 5. The result is held at the nearest limit.
    const Case cases[] = {
        {"winnings beyond 32 bits", 0, 1'000'000, 1'000'000, MAX},
        {"a balance near the limit", MAX - 5, 1, 10, MAX},
        {"negative winnings below the limit", std::numeric_limits<std::int32_t>::min() + 1, -1000, 1000,
         std::numeric_limits<std::int32_t>::min()},
    };
    for (const Case& c : cases) {
        mvc.controllerUser.setCredit(c.credit);
        game.setTableMultiplier(c.multiplier);
        game.setTotalWinningAmount(c.winnings);
        game.cleanup();
        EXPECT_EQ(user.gameCredit(), c.expected) << c.what;
    }

    mvc.controllerUser.setCredit(MAX);
    mvc.controllerUser.addCredit(MAX);
    EXPECT_EQ(user.gameCredit(), MAX);
    mvc.controllerUser.reduceCredit(MAX - 1);
    EXPECT_EQ(user.gameCredit(), 1);
    // A reduction larger than the balance is refused whole: taking 2 from 1 leaves 1, neither 0
    // nor -1.
    mvc.controllerUser.reduceCredit(2);
    EXPECT_EQ(user.gameCredit(), 1);
}

TEST_F(GameController, TopUpMovesWholeAmountsBelowTheCapAndSaysSoAtIt) {
    mvc.controllerUser.setCredit(100'000);
    game.setTableMultiplier(10);
    game.setTableCredit(4950);
    // 100 table units cost 100 * 10 = 1000 credit, so the table goes from 4950 to 5050 and the
    // user from 100'000 to 99'000.
    game.addCredit(100);
    EXPECT_EQ(model.activeTableCredit(), 5050);
    EXPECT_EQ(user.gameCredit(), 99'000);
    EXPECT_TRUE(popUp.shown.empty());

    game.addCredit(100);
    EXPECT_EQ(model.activeTableCredit(), 5050);
    ASSERT_EQ(popUp.shown.size(), 1u);
    EXPECT_EQ(popUp.shown[0].text, DX_Messages::NOTIF_MAX_TABLE_CREDIT);
    EXPECT_EQ(popUp.shown[0].yesLabel, "OK");

    game.setTableCredit(0);
    mvc.controllerUser.setCredit(999);
    game.addCredit(100);  // Costs 1000: too little credit, silently nothing.
    EXPECT_EQ(model.activeTableCredit(), 0);
    EXPECT_EQ(user.gameCredit(), 999);
    EXPECT_EQ(popUp.shown.size(), 1u);

    // A cost beyond 32 bits is compared in full, not wrapped into something affordable.
    game.setTableMultiplier(MAX);
    mvc.controllerUser.setCredit(MAX);
    // The cost is 3 * MAX = 6'442'450'941. Wrapped to 32 bits it would be MAX - 2, which the
    // balance of MAX could pay.
    game.addCredit(3);
    EXPECT_EQ(user.gameCredit(), MAX);
}

TEST_F(GameController, CashingOutMovesWholeUnitsBack) {
    struct Case {
        std::int32_t onTable, unit;
        bool result;
        std::int32_t left, credited;
    };
    // 250 by 100 moves two whole units, 200 * 10 = 2000 credit, and leaves 50. The result does not
    // say whether credit moved: 100 by 100 pays out 1000 and still returns false, since nothing is
    // left. A unit of 0 moves nothing.
    const Case cases[] = {{250, 100, true, 50, 2000},
                          {100, 100, false, 0, 1000},
                          {40, 100, false, 40, 0},
                          {250, 0, false, 250, 0}};
    for (const Case& c : cases) {
        mvc.controllerUser.setCredit(0);
        game.setTableMultiplier(10);
        game.setTableCredit(c.onTable);
        EXPECT_EQ(game.reduceTableCredit(c.unit), c.result) << c.onTable << " by " << c.unit;
        EXPECT_EQ(model.activeTableCredit(), c.left);
        EXPECT_EQ(user.gameCredit(), c.credited);
    }
}

TEST_F(GameController, SetTableRestoresBetsFromTheRecord) {
    struct Case {
        std::vector<std::int32_t> bets;
        std::vector<std::int32_t> previousBet;
        std::int32_t numOfBet, insufficientBet;
    };
    // Bets are padded with zeros, or cut, to four places. In 100, 100, 50 the last bet falls short
    // of those before it and is reported as insufficient; a lone 50 has nothing to fall short of.
    const Case cases[] = {
        {{100, 100, 50}, {100, 100, 50, 0}, 3, 50},
        {{100, 100}, {100, 100, 0, 0}, 2, 0},
        {{50}, {50, 0, 0, 0}, 1, 0},
        {{}, {0, 0, 0, 0}, 0, 0},
        {{100, 100, 100, 100, 100}, {100, 100, 100, 100}, 4, 0},
    };
    for (const Case& c : cases) {
        // Clears the bets of the previous case, so that the values below come from this record.
        game.cleanup();
        DX_TableRecord record;
        record.bets = c.bets;
        game.setTableArray(std::vector{record});
        game.setTable(0);
        EXPECT_EQ(model.previousBet(), c.previousBet);
        EXPECT_EQ(model.numOfBet(), c.numOfBet);
        EXPECT_EQ(model.insufficientBet(), c.insufficientBet);
    }
}

TEST_F(GameController, SetTableFillsTheRestAndWritesTheDefaultsBack) {
    DX_TableRecord record;
    record.tableName = "Meja 3";
    record.typeName = "Emas";
    record.betMax = 100;
    record.tableMultiplier = 10;
    record.tableCredit = 700;
    // Hand tags paired with bonuses. The model keeps ten amounts in rising order of tag, so tag 20
    // lands after tag 7 although it is written earlier here, and tag 99 has no place and is
    // dropped.
    record.winningHandBonuses = {{2, 1}, {3, 2},    {4, 3},    {20, 60},  {5, 4}, {6, 6},
                                 {7, 8}, {23, 130}, {27, 250}, {31, 600}, {99, 7}};
    record.cardSet = {{.rank = 14, .face = 1}, {.rank = 0, .face = 0}};
    record.greenBonus = {5, 10, 15, 20};
    game.setTableArray(std::vector<DX_TableRecord>{{}, record});

    game.setTable(1);
    EXPECT_EQ(model.winningHandBonuses(), (std::vector<std::int32_t>{1, 2, 3, 4, 6, 8, 60, 130, 250, 600}));
    EXPECT_EQ(model.fullHouseChoice(), "A");
    // The record named no full house choice, so the default goes into the stored record as well as
    // the model; the absent bets likewise become an empty list.
    EXPECT_EQ(model.tableArray()->at(1).fullHouseChoice, "A");
    EXPECT_EQ(model.tableArray()->at(1).bets, std::vector<std::int32_t>{});
    ASSERT_EQ(model.nextCardSet().size(), 2u);
    EXPECT_TRUE(model.nextCardSet()[0].needUpdate);
    EXPECT_EQ(model.nextCardSet()[0].rank, 14);
    EXPECT_EQ(model.tableName(), "Meja 3");
    EXPECT_EQ(model.tableType(), "Emas");
    EXPECT_EQ(model.activeTableCredit(), 700);
    EXPECT_EQ(model.greenBonus(), (std::vector<std::int32_t>{5, 10, 15, 20}));

    // Starts recording only now. Index 2 lies past the two records, and after the list is removed
    // even index 0 has none, so both setTable calls change nothing and report nothing.
    ChangeLog changes(mvc.modelGame);
    game.setTable(2);
    game.setTableArray(std::nullopt);
    game.setTable(0);
    EXPECT_EQ(changes.names, std::vector<std::string>{"tableArray"});
}

TEST_F(GameController, ElementSettersWriteInsideOrAtTheEndAndIgnoreTheRest) {
    ChangeLog changes(mvc.modelGame);
    game.setKicker(0, 3);  // An absent container starts empty.
    game.setKicker(1, 5);
    // Two kickers are stored, so index 2 would append, but 3 would leave a gap and is ignored, as
    // is -1.
    game.setKicker(3, 9);
    game.setKicker(-1, 9);
    // The bets keep their four places: index 4 is ignored, not appended.
    game.setPreviousBetAt(4, 100);
    game.setPreviousBetAt(3, 25);
    game.setMultiplier(20, 60);
    EXPECT_EQ(model.kickers(), (std::vector<std::int32_t>{3, 5}));
    EXPECT_EQ(model.previousBet(), (std::vector<std::int32_t>{0, 0, 0, 25}));
    EXPECT_EQ(model.WHMultipliers().at(20), 60);
    // Seven calls give four entries, because an ignored write notifies nobody.
    EXPECT_EQ(changes.names,
              (std::vector<std::string>{"kickers", "kickers", "previousBet", "WHMultipliers"}));
}

}  // namespace
