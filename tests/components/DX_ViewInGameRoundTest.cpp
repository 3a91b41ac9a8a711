#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "components/TableFixture.h"
#include "tools/DX_Utils.h"

namespace {

using game_table::RoundState;
using table_test::AtTable;
using S = RoundState;

/// What the player sees of the round: the busy table, BET, DEAL and the menubar.
struct Look {
    bool busy;
    bool bet;
    bool deal;
    bool menubar;
};
constexpr Look PLAYABLE{false, true, true, true};
constexpr Look DEALING{true, false, false, true};
constexpr Look RESULT{true, false, false, false};
constexpr Look LEFT_IN_RESULT{false, false, false, false};  ///< Detached; the menubar is the screen's.
constexpr Look HIDDEN{false, false, true, true};            ///< The hide disables BET only.
constexpr Look HIDDEN_IN_RESULT{false, false, true, false};

using Step = std::function<void(AtTable&)>;

// The table brought into a state as the player and the server would.
void open(AtTable& t) {
    t.tapBet();
    t.reply(1, 3);
    t.stage.step(0.4);
}
void dealing(AtTable& t) {
    t.tapBet();
    t.reply(1, 3);
}
void dealtOut(AtTable& t) {
    open(t);
    t.tapDeal();
    t.game().setNumOfBet(1);
    for (int i = 0; i < 4; ++i) {
        t.game().pushCard({10 + i, 2, true});
    }
}
void closing(AtTable& t) {
    dealtOut(t);
    t.stage.step(0.5);
}
void lost(AtTable& t) {
    closing(t);
    t.game().setWinningTag(0);
    t.endRound();
}
void winning(AtTable& t) {
    closing(t);
    t.game().setWinningHandBonuses({250, 1, 2, 3, 5, 7, 50, 120, 200, 500});
    t.game().setWinningTag(2);
    t.game().setTotalWinningAmount(250);
    t.endRound();
}
void waiting(AtTable& t) {
    winning(t);
    t.stage.step(1.8);
}
void celebrating(AtTable& t) {
    waiting(t);
    t.tapTable();
}
void leaveAndHide(AtTable& t) {
    t.view->removeListeners();
    t.view->hide();
    t.stage.step(0.3);
}

struct Move {
    const char* what;
    Step setup;
    S from;
    Step event;
    S to;
    Look look;
};

// A row for each move of the round's table, and for each event that reaches it from outside.
const Move MOVES[] = {
    {"the first card of a bet's reply", [](AtTable&) {}, S::Idle, dealing, S::Dealing, DEALING},
    {"the third card's piece lands", dealing, S::Dealing, [](AtTable& t) { t.stage.step(0.35); }, S::Open,
     PLAYABLE},
    {"a second bet's cards", open, S::Open,
     [](AtTable& t) {
         t.tapBet();
         t.reply(2, 2);
     },
     S::Dealing, DEALING},
    {"the deal's cards", open, S::Open,
     [](AtTable& t) {
         t.tapDeal();
         t.game().setNumOfBet(1);
         t.game().pushCard({9, 1, true});
     },
     S::Dealing, DEALING},
    {"the deal's fifth card lands: the busy rule holds the table",
     [](AtTable& t) {
         open(t);
         t.tapDeal();
         t.game().setNumOfBet(1);
         t.game().pushCard({9, 1, true});
         t.game().pushCard({9, 2, true});
     },
     S::Dealing, [](AtTable& t) { t.stage.step(0.25); }, S::Dealing, DEALING},
    {"the deal's last card lands", dealtOut, S::Dealing, [](AtTable& t) { t.stage.step(0.45); }, S::Closing,
     DEALING},
    {"a reveal while closing", closing, S::Closing,
     [](AtTable& t) {
         t.game().pushCard({14, 1, true});
     },
     S::Closing, DEALING},
    {"the end of a lost round", closing, S::Closing,
     [](AtTable& t) {
         t.game().setWinningTag(0);
         t.endRound();
     },
     S::Lost, RESULT},
    {"the end of a HIGH CARD round, which has no row", closing, S::Closing,
     [](AtTable& t) {
         t.game().setWinningTag(1);
         t.endRound();
     },
     S::Lost, RESULT},
    {"a winning tag with a row", closing, S::Closing, [](AtTable& t) { t.game().setWinningTag(2); },
     S::Winning, RESULT},
    {"the 1.5 s mark", winning, S::Winning, [](AtTable& t) { t.stage.step(1.55); }, S::Winning, RESULT},
    {"a tap before the 1.75 s mark",
     [](AtTable& t) {
         winning(t);
         t.stage.step(1.6);
     },
     S::Winning, [](AtTable& t) { t.tapTable(); }, S::Winning, RESULT},
    {"the 1.75 s mark",
     [](AtTable& t) {
         winning(t);
         t.stage.step(1.6);
     },
     S::Winning, [](AtTable& t) { t.stage.step(0.2); }, S::Waiting, RESULT},
    {"the tap", waiting, S::Waiting, [](AtTable& t) { t.tapTable(); }, S::Celebrating, RESULT},
    // After the tap: the hand section from 0.5 s for 1 s, the sweep 0.5 s after it.
    {"the last section done", celebrating, S::Celebrating, [](AtTable& t) { t.stage.step(2.1); },
     S::Celebrating, RESULT},
    {"the sweep after a win",
     [](AtTable& t) {
         celebrating(t);
         t.stage.step(2.1);
     },
     S::Celebrating, [](AtTable& t) { t.stage.step(0.8); }, S::Idle, PLAYABLE},
    {"the sweep of a lost round", lost, S::Lost, [](AtTable& t) { t.stage.step(1.5); }, S::Idle, PLAYABLE},
    {"a theme change while open", open, S::Open, [](AtTable& t) { t.view->applyTheme(); }, S::Open, PLAYABLE},
    {"a theme change mid-result", celebrating, S::Celebrating, [](AtTable& t) { t.view->applyTheme(); },
     S::Celebrating, RESULT},
    {"the screen attaches the menubar and the table mid-result", waiting, S::Waiting,
     [](AtTable& t) {
         t.menubar.addListeners();
         t.view->addListeners();
     },
     S::Waiting, RESULT},
    {"another view chosen while the result waits", waiting, S::Waiting,
     [](AtTable& t) { t.view->removeListeners(); }, S::Idle, LEFT_IN_RESULT},
    {"the table hidden mid-deal", dealing, S::Dealing, leaveAndHide, S::Idle, HIDDEN},
    {"the table hidden mid-result", celebrating, S::Celebrating, leaveAndHide, S::Idle, HIDDEN_IN_RESULT},
    {"the table shown again after a round that ended unseen",
     [](AtTable& t) {
         closing(t);
         leaveAndHide(t);
         t.game().setWinningHandBonuses({250, 1, 2, 3, 5, 7, 50, 120, 200, 500});
         t.game().setWinningTag(2);
         t.game().setTotalWinningAmount(250);
         t.endRound();
     },
     S::Idle,
     [](AtTable& t) {
         t.stage.layers.layerMiddle().addChild(*t.view);
         t.view->addListeners();
         t.view->show();
         t.stage.step(0.3);
         EXPECT_EQ(t.mvc.modelUser.gameCredit(), 100000 + 2500);  // paid
         EXPECT_EQ(t.model().numOfBet(), 0);
     },
     S::Idle, PLAYABLE},
    {"the round reset by a table switch mid-deal", dealing, S::Dealing,
     [](AtTable& t) {
         t.game().setIsBusy(false);
         t.game().cleanup();
     },
     S::Idle, PLAYABLE},
    {"the round reset on the way to the login",
     celebrating,
     S::Celebrating,
     [](AtTable& t) {
         t.game().setIsBusy(false);
         t.game().cleanup();
     },
     S::Idle,
     {false, true, true, false}},
    // A bet whose reply never comes: the disconnection notice's OK takes the player to the login.
    {"a lost connection mid-bet",
     [](AtTable& t) {
         open(t);
         t.tapBet();
     },
     S::Open,
     [](AtTable& t) {
         t.game().setIsBusy(false);
         t.game().cleanup();
         leaveAndHide(t);
     },
     S::Idle, HIDDEN},
};

TEST(GameTableRound, EachMoveOfTheRoundShowsWhatItsStateShows) {
    for (const Move& move : MOVES) {
        SCOPED_TRACE(move.what);
        AtTable t;
        move.setup(t);
        ASSERT_EQ(game_table::roundStateName(t.view->roundState()), game_table::roundStateName(move.from));
        move.event(t);
        EXPECT_EQ(game_table::roundStateName(t.view->roundState()), game_table::roundStateName(move.to));
        EXPECT_EQ(t.view->isBusy(), move.look.busy);
        EXPECT_EQ(t.view->buttonBet().enabled(), move.look.bet);
        EXPECT_EQ(t.view->buttonDeal().enabled(), move.look.deal);
        EXPECT_EQ(t.menubar.live, move.look.menubar);
    }
}

class RoundFaults : public ::testing::Test, public AtTable {};

// The band is on for 0.2 s and off for 0.2 s from the 1.5 s mark, even on a row whose blink an
// earlier round stopped half-way.
TEST_F(RoundFaults, TheWinningRowLightsAtTheBlinkMarkAndBlinksFromThere) {
    view->combination(0).startAnimation();
    stage.step(0.3);
    view->combination(0).stopAnimation();
    game().setWinningHandBonuses({250, 1, 2, 3, 5, 7, 50, 120, 200, 500});
    closing(*this);
    game().setWinningTag(2);
    endRound();
    const platform::Quad& band = view->combination(0).backgroundQuad();
    struct Sample {
        double at;
        bool lit;
    };
    double now = 0;
    for (const Sample sample : {Sample{1.49, false},
                                {1.51, true},
                                {1.69, true},
                                {1.71, false},
                                {1.89, false},
                                {1.91, true},
                                {2.09, true},
                                {2.11, false}}) {
        stage.step(sample.at - now);
        now = sample.at;
        EXPECT_EQ(band.visible(), sample.lit) << sample.at << " s";
    }
}

// An extra jackpot prize is paid as a section of its own, whether or not the server names its hand.
TEST_F(RoundFaults, AnUnnamedExtraJackpotPrizeIsCountedIntoTheBalance) {
    dealOut(31, 500 + 5000 + 1500);
    game().setJpBonus(31);
    game().setJpBonusPrize(5000);
    game().setJpExtraTag(0);
    game().setJpExtraBonusPrize(1500);
    endRound();
    stage.step(1.8);
    tapTable();
    // The jackpot part: 13 s and its 1 s count; the extra section: 1.5 s and its 1 s count.
    stage.step(14.1);
    EXPECT_EQ(theme->winningHandName().text().rfind("JP EXTRA ", 0), 0u) << theme->winningHandName().text();
    stage.step(2.5);
    EXPECT_EQ(view->accountBalance().number(), 100000 + (5000 + 1500) * 10);
    stage.step(10);
    EXPECT_EQ(mvc.modelUser.gameCredit(), 100000 + 70000);
    EXPECT_EQ(view->accountBalance().number(), 170000);
}

TEST_F(RoundFaults, BETStaysOffAfterTheHideOfARoundCutShort) {
    waiting(*this);
    view->removeListeners();
    view->hide();
    stage.step(0.3);
    EXPECT_EQ(model().numOfBet(), 0);  // paid and cleared as the table went
    EXPECT_FALSE(view->buttonBet().enabled());
    EXPECT_FALSE(view->isBusy());
}

class BigWinPicture : public ::testing::Test, public AtTable {
protected:
    BigWinPicture() {
        user().setToken("token-1");
        DX_Utils::stageCapture = [](double) {
            platform::Bitmap picture;
            picture.width = 480;
            picture.height = 270;
            picture.rgba.assign(480 * 270 * 4, 0x80);
            return picture;
        };
    }
    ~BigWinPicture() override { DX_Utils::stageCapture = {}; }

    void bigWin() {
        game().setWinningHandBonuses({1, 1, 2, 3, 5, 7, 50, 120, 200, 500});
        dealOut(20, 50);
        game().setHistoryId(4711);
        endRound();
        stage.step(1.8);
    }
};

// The hand's name and amount are on the screen from the start of the winning-hand part, and
// its count starts 1.5 s later: the picture is taken then, once.
TEST_F(BigWinPicture, IsSentOnceWhileTheHandIsShownAndTheIdIsCleared) {
    bigWin();
    tapTable();
    stage.step(0.5 + 1.4);
    EXPECT_TRUE(request.pictures.empty());
    stage.step(0.2);
    ASSERT_EQ(request.pictures.size(), 1u);
    EXPECT_EQ(request.pictures[0][0], "token-1");
    EXPECT_EQ(request.pictures[0][1], "4711");
    EXPECT_EQ(request.pictures[0][2].rfind("/9j/", 0), 0u);  // a JPEG, in Base64
    EXPECT_EQ(model().historyId(), 0);
    stage.step(5);
    EXPECT_EQ(request.pictures.size(), 1u);
    EXPECT_EQ(model().numOfBet(), 0);
}

// While the picture is in flight the facade would drop a bet: BET does nothing, stays lit and
// the table stays free, so the next tap after the reply places the bet once.
TEST_F(BigWinPicture, ABetTappedWhileThePictureIsInFlightIsNotLost) {
    bigWin();
    tapTable();
    stage.step(6);
    ASSERT_EQ(request.pictures.size(), 1u);
    const std::size_t sent = request.bets.size();
    request.setIsActive(true);  // the picture's reply has not come yet
    tapBet();
    EXPECT_EQ(request.bets.size(), sent);
    EXPECT_TRUE(view->buttonBet().enabled());
    EXPECT_FALSE(view->isBusy());
    request.setIsActive(false);
    tapBet();
    EXPECT_EQ(request.bets.size(), sent + 1);
    EXPECT_TRUE(view->isBusy());
}

}  // namespace
