#include <gtest/gtest.h>

#include "ProtocolFixture.h"

namespace protocol_test {
namespace {

std::string cards(int n) {
    std::string list = "<list>";
    for (int i = 0; i < n; ++i) {
        list += "<card><rank>" + std::to_string(2 + i) + "</rank><face>1</face></card>";
    }
    return list + "</list>";
}

class BetReply : public ProtocolTest {
protected:
    BetReply() {
        DX_ControllerGame& game = mvc->controllerGame;
        game.setTableArray(std::vector<DX_TableRecord>{DX_TableRecord{}});
        game.setSubPlayingToken("p0");
        game.setMaxBet(100);
        game.setIncrementalBet(100);
        game.setTableMultiplier(10);
        mvc->controllerUser.setCredit(10000);
    }
    const DX_TableRecord& record() const { return mvc->modelGame.tableArray()->front(); }

    /// Sends a bet and answers it with the payload's entries, in the order given.
    void bet(const std::string& entries) {
        request->userPlaceBet({"seat", "10000", "0", "tok", "", "100", "500", "A", "false", "0", "true",
                               mvc->modelGame.subPlayingToken()});
        answer(compressedReply("<hashtable>" + entries + "</hashtable>"));
    }
};

TEST_F(BetReply, ARoundAtOneTable) {
    struct Step {
        int numOfBet;
        int dealt;
        const char* endOfRound;
        std::size_t bets, cardsHeld;
    } steps[] = {
        {1, 3, "false", 1, 3},
        {2, 2, "false", 2, 5},
        {3, 1, "false", 3, 6},
        {4, 1, "true", 0, 0},
    };
    int token = 0;
    for (const Step& step : steps) {
        std::string next = "p" + std::to_string(++token);
        bet(entry("oldSubPlayingToken", str("p" + std::to_string(token - 1))) +
            entry("numOfBet", num(step.numOfBet)) + entry("nextCardSet", cards(step.dealt)) +
            entry("isEndOfRound", str(step.endOfRound)) +
            entry("gameCredit", num(10000 - 1000 * step.numOfBet)) + entry("subPlayingToken", str(next)));
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(record().bets.value_or(std::vector<std::int32_t>{}).size(), step.bets) << step.numOfBet;
        EXPECT_EQ(record().cardSet.value_or(std::vector<DX_CardEntry>{}).size(), step.cardsHeld)
            << step.numOfBet;
        EXPECT_EQ(mvc->modelGame.subPlayingToken(), next);
        EXPECT_EQ(record().subPlayingToken, next);
        // A reply in mid-round carries the credit to take, and so does the fourth bet.
        EXPECT_EQ(mvc->modelUser.gameCredit(), 10000 - 1000 * step.numOfBet);
    }
    EXPECT_TRUE(mvc->modelGame.isEndOfRound());
    EXPECT_EQ(mvc->modelGame.nextCardSet().size(), 7u);
    EXPECT_EQ(record().winningHandBonuses->size(), 10u);
}

TEST_F(BetReply, TheCreditAtTheEndOfARound) {
    struct Case {
        std::string entries;
        int credit;
    } cases[] = {
        // The balance before the result wins, wherever it stands.
        {entry("numOfBet", num(4)) + entry("gameCreditB4Result", num(800)) + entry("gameCredit", num(900)) +
             entry("isEndOfRound", str("true")),
         800},
        {entry("gameCredit", num(900)) + entry("gameCreditB4Result", num(700)) + entry("numOfBet", num(4)),
         700},
        // A round that DEAL ended early is settled by the clean-up.
        {entry("numOfBet", num(2)) + entry("gameCredit", num(900)) + entry("isEndOfRound", str("true")),
         10000},
        {entry("numOfBet", num(1)) + entry("gameCredit", num(950)), 950},
        {entry("numOfBet", num(1)), 10000},
    };
    for (const Case& c : cases) {
        mvc->controllerUser.setCredit(10000);
        mvc->controllerGame.cleanup();
        bet(c.entries);
        EXPECT_EQ(mvc->modelUser.gameCredit(), c.credit) << c.entries;
    }
}

TEST_F(BetReply, AStaleTokenAppliesNothing) {
    bet(entry("oldSubPlayingToken", str("elsewhere")) + entry("errorCode", num(4)) +
        entry("numOfBet", num(1)) + entry("subPlayingToken", str("p9")));
    EXPECT_EQ(dialogs.only(), "Hubungan dengan server terputus.\n\n(KODE ERROR : -22)");
    EXPECT_EQ(mvc->modelGame.numOfBet(), 0);
    EXPECT_EQ(record().subPlayingToken, "p9");
    dialogs.pressOK();
    EXPECT_EQ(screens.current, "screen_login");
}

TEST_F(BetReply, AnEmptyOldTokenDoesNotMatchATokenNeverSet) {
    mvc->controllerGame.setSubPlayingToken("");
    bet(entry("oldSubPlayingToken", str("")) + entry("numOfBet", num(1)) +
        entry("subPlayingToken", str("p1")));
    EXPECT_EQ(dialogs.only(), "Hubungan dengan server terputus.\n\n(KODE ERROR : -22)");
    EXPECT_EQ(mvc->modelGame.numOfBet(), 0);
    EXPECT_EQ(mvc->modelGame.subPlayingToken(), "");
}

TEST_F(BetReply, ARefusedBetLeavesTheTablePlayable) {
    mvc->controllerGame.setIsBusy(true);
    mvc->controllerGame.setIsLastBet(true);
    bet(entry("errorCode", num(10)) + entry("errorMessage", str("Kredit tidak mencukupi.")) +
        entry("numOfBet", num(1)));
    EXPECT_EQ(dialogs.only(), "Kredit tidak mencukupi.\n\n(KODE ERROR : 10)");
    EXPECT_FALSE(record().bets);
    EXPECT_FALSE(mvc->modelGame.isLastBet());
    dialogs.pressOK();
    EXPECT_FALSE(mvc->modelGame.isBusy());
    EXPECT_TRUE(screens.changes.empty());
}

TEST_F(BetReply, PaytableBonusesDiscrepancyAndUndecodableReplies) {
    bet(entry("winningHandBonuses", "<map>" + entry("31", num(900)) + entry("99", num(1)) + "<entry>" +
                                        num(2) + num(4) + "</entry></map>") +
        entry("gameCreditAddition", num(250)));
    EXPECT_EQ(mvc->modelGame.winningHandBonuses(),
              (std::vector<std::int32_t>{4, 0, 0, 0, 0, 0, 0, 0, 0, 900}));
    EXPECT_EQ(mvc->modelUser.gameCredit(), 10250);
    EXPECT_EQ(dialogs.only(), "250 kredit telah berhasil ditambahkan ke total kredit anda.");

    dialogs.shown.clear();
    bet(entry("handStep", num(2)) + entry("hasCreditDiscrepancy", str("true")) + entry("handStep", num(3)) +
        entry("gameCredit", num(1)));
    EXPECT_EQ(dialogs.only(), "Hubungan dengan server terputus.");
    EXPECT_EQ(mvc->modelGame.handStep(), 2);
    EXPECT_EQ(mvc->modelUser.gameCredit(), 10250);

    dialogs.shown.clear();
    request->userPlaceBet(std::vector<std::string>(12, "x"));
    answer(soapReply("!!not base64!!"));
    EXPECT_EQ(dialogs.only(), "Hubungan dengan server terputus.");
    dialogs.pressOK();
    EXPECT_EQ(screens.changes.back(), "screen_login");
}

}  // namespace
}  // namespace protocol_test
