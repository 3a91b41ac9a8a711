#include <gtest/gtest.h>

#include "components/TableFixture.h"

namespace {

using table_test::AtTable;

class GameTable : public ::testing::Test, public AtTable {};

TEST_F(GameTable, TheFirstBetSendsTheTablesFirstBetAndWaitsForItsThreeCards) {
    tapBet();
    ASSERT_EQ(request.bets.size(), 1u);
    const auto& texts = request.bets[0];
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[2], "0");   // bets placed before this one
    EXPECT_EQ(texts[4], "");    // no previous bets
    EXPECT_EQ(texts[5], "50");  // the amount
    EXPECT_EQ(texts[8], "false");
    EXPECT_EQ(texts[11], "round-1");
    EXPECT_FALSE(view->buttonBet().enabled());

    tapBet();  // busy: nothing is sent twice
    EXPECT_EQ(request.bets.size(), 1u);

    reply(1, 3);
    EXPECT_FALSE(view->logo().visible());
    stage.step(0.25);  // two slides of 0.1 s have landed, the third has not
    EXPECT_TRUE(view->isBusy());
    stage.step(0.06);
    EXPECT_FALSE(view->isBusy());
    EXPECT_TRUE(view->buttonDeal().visible());
    EXPECT_EQ(view->card(2).image().y(), 0);
    EXPECT_EQ(view->card(2).rank(), 4);
    EXPECT_EQ(view->bet(0).text(), "50");
}

TEST_F(GameTable, TheArrowsChooseTheNextBetWithinItsLimits) {
    tapBet();
    reply(1, 3);
    stage.step(0.4);
    EXPECT_FALSE(view->buttonUpBet().enabled());
    EXPECT_TRUE(view->buttonDownBet().enabled());
    for (const char* expected : {"40", "30", "20", "10", "10"}) {
        tapDownArrow();
        EXPECT_EQ(view->incrementalBet().text(), expected);
    }
    EXPECT_FALSE(view->buttonDownBet().enabled());
    EXPECT_TRUE(view->buttonUpBet().enabled());

    tapBet();
    EXPECT_EQ(request.bets.back()[5], "10");
    EXPECT_EQ(request.bets.back()[4], "<list><int>50</int></list>");
    reply(2, 2);
    stage.step(0.4);
    tapDeal();
    EXPECT_EQ(request.bets.back()[5], "0");
    EXPECT_EQ(request.bets.back()[8], "true");
    EXPECT_FALSE(view->buttonUpBet().enabled());
    EXPECT_FALSE(view->buttonDownBet().enabled());
}

TEST_F(GameTable, TheFullHouseChoiceStepsOnlyBeforeTheFirstBet) {
    stage.tap({30, 43});
    EXPECT_EQ(view->fullHouseText().text(), "FULL = 2");
    tapBet();
    reply(1, 3);
    stage.step(0.4);
    stage.tap({30, 43});
    EXPECT_EQ(view->fullHouseText().text(), "FULL = 2");
}

TEST_F(GameTable, ABetDoesNothingWhileANoticeIsShown) {
    popUp->showConfirmation("NOTIFIKASI", "Kredit tidak mencukupi.\n\n(KODE ERROR : 10)", {}, {}, false,
                            "OK");
    stage.step(0.1);
    tapBet();
    EXPECT_TRUE(request.bets.empty());
}

TEST_F(GameTable, ALostRoundIsSweptWithoutATapAndLeavesAPlayableTable) {
    dealOut(0, 0);
    endRound();
    EXPECT_EQ(menubar.off, 1);
    stage.step(0.4 + 0.5);  // the last deal piece, then half a second into the sweep
    EXPECT_TRUE(view->isBusy());
    stage.step(0.4);
    EXPECT_EQ(view->card(6).image().y(), 256);
    EXPECT_TRUE(view->logo().visible());
    EXPECT_FALSE(view->isBusy());
    EXPECT_TRUE(view->buttonBet().enabled());
    EXPECT_EQ(model().numOfBet(), 0);
    EXPECT_EQ(view->infoStep().text(), "?S");
    EXPECT_EQ(menubar.on, 1);
}

TEST_F(GameTable, AHighCardRoundWithKickersIsSweptAfterItsKickers) {
    dealOut(1, 0);
    game().setKickers({0, 4, 9});
    game().setDoKicker(true);
    endRound();
    stage.step(0.5);  // the four deal pieces, then the tint 0.0375 s into the kicker piece
    EXPECT_EQ(view->card(4).image().color(), DX_Card::KICKER);
    EXPECT_EQ(view->card(1).image().color(), DX_Card::PLAIN);
    EXPECT_FALSE(view->waitingForTap());
    stage.step(1.0);
    EXPECT_EQ(view->card(4).image().color(), DX_Card::PLAIN);
    EXPECT_EQ(model().numOfBet(), 0);
}

TEST_F(GameTable, ASmallWinWaitsForTheTapThenCountsTheBalanceUpToTheServersCredit) {
    game().setWinningHandBonuses({250, 1, 2, 3, 5, 7, 50, 120, 200, 500});
    dealOut(2, 250);
    endRound();
    stage.step(1.6);
    EXPECT_TRUE(view->combination(0).backgroundQuad().visible());  // lit from 1.5 s to 1.7 s
    tapTable();                                                    // before the 1.75 s mark: nothing
    EXPECT_FALSE(view->waitingForTap());
    stage.step(0.2);
    ASSERT_TRUE(view->waitingForTap());
    tapTable();
    EXPECT_FALSE(view->waitingForTap());
    stage.step(0.5 + 0.5);  // the hand section starts at 0.5 s and counts for 1 s
    EXPECT_GT(view->accountBalance().number(), 100000);
    EXPECT_LT(view->accountBalance().number(), 102500);
    EXPECT_EQ(theme->winningHandName().text(), "");  // small hands are not named
    stage.step(3);
    EXPECT_EQ(mvc.modelUser.gameCredit(), 102500);
    EXPECT_EQ(view->accountBalance().number(), 102500);
    EXPECT_FALSE(view->isBusy());
    EXPECT_EQ(view->combination(0).score(), 1);
}

TEST_F(GameTable, ABigHandPaysItsFourBonusSectionsInTurn) {
    game().setGreenBonuses({1000, 2000, 3000, 4000});
    game().setRedBonusTop(2000);
    game().setRedBonusBottom(1000);
    dealOut(20, 50 + 2000 + 2000 + 1000 + 600);
    game().setWinningGreenBonuses({1000, 2100, 3000, 4000, 1});
    game().setIsFullhouseWin(true);
    game().setHandBonus(20);
    game().setExtraBonus(600);
    endRound();
    stage.step(1.8);
    tapTable();

    // Each section names itself at its start: the hand at 0.5 s, then every 1.5 s plus its count.
    std::vector<std::string> named;
    for (int i = 0; i < 200; ++i) {
        stage.step(0.1);
        const std::string& text = theme->winningHandName().text();
        if (!text.empty() && (named.empty() || named.back() != text)) {
            named.push_back(text);
        }
    }
    EXPECT_EQ(named, (std::vector<std::string>{"FOUR OF A KIND", "GREEN BONUS", "UPPER RED BONUS",
                                               "LOWER RED BONUS", "EXTRA BONUS"}));
    EXPECT_EQ(mvc.modelUser.gameCredit(), 100000 + 56500);
    EXPECT_EQ(view->accountBalance().number(), 156500);
    EXPECT_EQ(view->greenBonus(1).number(), 2100);
    EXPECT_FALSE(view->extraBonusRow().visible());
    EXPECT_FALSE(view->redBonusTop().visible());
}

TEST_F(GameTable, AJackpotRunsItsLightToItsRowAndPaysItsExtraPrize) {
    dealOut(31, 500 + 5000 + 1500);
    game().setJpBonus(31);
    game().setJpBonusPrize(5000);
    game().setJpExtraTag(31);
    game().setJpExtraBonusPrize(1500);
    endRound();
    stage.step(1.8);
    tapTable();
    stage.step(0.4 + 5);
    EXPECT_GE(view->selectedCombination(), 0);
    stage.step(5.1);  // the light stops on the royal flush row at 10 s
    EXPECT_EQ(view->selectedCombination(), 9);
    stage.step(1.6);
    EXPECT_EQ(theme->winningHandName().text(), "JP ROYAL FLUSH");
    stage.step(1.5 + 1 + 0.2);
    EXPECT_EQ(theme->winningHandName().text(), "JP EXTRA ROYAL FLUSH");
    stage.step(30);
    EXPECT_EQ(mvc.modelUser.gameCredit(), 100000 + 70000);
    EXPECT_EQ(view->accountBalance().number(), 170000);
    EXPECT_EQ(model().jpExtraBonusPrize(), 0);
    EXPECT_FALSE(view->isBusy());
}

TEST_F(GameTable, LeavingTheTableMidPresentationLeavesNothingBehind) {
    game().setWinningHandBonuses({1, 1, 2, 3, 5, 7, 50, 120, 200, 500});
    dealOut(20, 50);
    endRound();
    stage.step(1.8);
    tapTable();
    stage.step(2.5);  // counting
    ASSERT_FALSE(theme->winningHandName().text().empty());

    // The way back to the login screen: the round is reset, the view detached and hidden.
    game().cleanup();
    view->removeListeners();
    view->hide();
    stage.step(30);
    EXPECT_TRUE(theme->winningHandName().text().empty());
    EXPECT_FALSE(view->waitingForTap());
    EXPECT_EQ(menubar.on, 0);  // no late clean-up ran
    for (int row = 0; row < 10; ++row) {
        EXPECT_FALSE(view->combination(row).backgroundQuad().visible()) << row;
    }
    EXPECT_EQ(view->card(0).image().color(), DX_Card::PLAIN);
    EXPECT_EQ(view->accountBalance().number(), mvc.modelUser.gameCredit());
}

TEST_F(GameTable, TheMenubarStaysOffWhileAResultIsShownThoughTheScreenAttachesItsViews) {
    game().setWinningHandBonuses({250, 1, 2, 3, 5, 7, 50, 120, 200, 500});
    dealOut(2, 250);
    endRound();
    stage.step(1.8);
    ASSERT_TRUE(view->waitingForTap());
    const int off = menubar.off;
    const int on = menubar.on;
    // As the main screen does when its show completes: the menubar, then its view.
    menubar.addListeners();
    view->addListeners();
    EXPECT_EQ(menubar.off, off + 1);
    tapTable();
    stage.step(5);
    EXPECT_EQ(menubar.on, on + 2);  // the screen's, and the clean-up's
    EXPECT_EQ(menubar.off, off + 1);
    EXPECT_FALSE(view->isBusy());
}

// Another view is chosen while the result waits for its tap, as the menu allows when the result
// began before the screen had finished coming in; or the round ends while the table is away.
TEST_F(GameTable, ARoundLeftBeforeItsResultEndedIsPaidAndTheTableTakesTheNextBet) {
    for (const bool endsWhileAway : {false, true}) {
        SCOPED_TRACE(endsWhileAway ? "the round ends while the table is away"
                                   : "the table is left at the tap");
        game().setWinningHandBonuses({250, 1, 2, 3, 5, 7, 50, 120, 200, 500});
        const std::int64_t before = mvc.modelUser.gameCredit();
        const int menubarOn = menubar.on;
        dealOut(2, 250);
        if (endsWhileAway) {
            view->removeListeners();
            view->hide();
            endRound();
        } else {
            endRound();
            stage.step(1.8);
            ASSERT_TRUE(view->waitingForTap());
            view->hide();
            view->removeListeners();
        }
        stage.step(1);
        if (!endsWhileAway) {
            EXPECT_EQ(model().numOfBet(), 0);  // ended as the table left
        }
        stage.layers.layerMiddle().addChild(*view);  // as the screen puts it back
        view->addListeners();
        view->show();
        stage.step(1);
        EXPECT_EQ(mvc.modelUser.gameCredit(), before + 2500);
        EXPECT_EQ(view->accountBalance().number(), before + 2500);
        EXPECT_FALSE(view->isBusy());
        EXPECT_EQ(model().numOfBet(), 0);
        EXPECT_TRUE(model().nextCardSet().empty());
        EXPECT_EQ(menubar.on, menubarOn);  // the screen's to switch on
        const std::size_t sent = request.bets.size();
        tapBet();
        EXPECT_EQ(request.bets.size(), sent + 1);
        reply(1, 3);
        stage.step(0.4);
        EXPECT_FALSE(view->isBusy());
        game().cleanup();
        stage.step(1);
    }
}

TEST_F(GameTable, ShowingTheTableAgainDealsTheRoundFromTheModel) {
    tapBet();
    reply(1, 3);
    stage.step(0.4);
    view->removeListeners();
    view->hide();
    view->addListeners();
    view->show();
    EXPECT_EQ(view->card(0).image().y(), DX_Card::HIDDEN_OFFSET);
    stage.step(0.15);
    EXPECT_EQ(view->card(0).image().y(), 0);
    EXPECT_EQ(view->card(2).image().y(), 0);
    EXPECT_FALSE(view->isBusy());
}

// The table's background draws its felt inside a gold line at x 12 and 468 and its bottom
// bar ending at y 228 (view points); nothing the player reads may cross them.
TEST_F(GameTable, EverythingShownStaysInsideTheFelt) {
    constexpr platform::Rect felt{12, 0, 456, 228};
    game().setGreenBonuses({12750, 26250, 56120, 129870});
    game().setRedBonusTop(1000);
    game().setExtraBonus(3500);
    game().setHandBonus(26);  // the longest hand name
    dealOut(20, 50);
    stage.step(0.5);
    for (const platform::DisplayObject* child : view->children()) {
        if (!child->visible() || child->alpha() == 0) {
            continue;  // the transparent tap areas
        }
        const platform::Rect b = child->bounds(view.get());
        EXPECT_GE(b.x, felt.x) << b.x << "," << b.y;
        EXPECT_LE(b.right(), felt.right()) << b.x << "," << b.y;
        EXPECT_GE(b.y, felt.y) << b.x << "," << b.y;
        EXPECT_LE(b.bottom(), felt.bottom()) << b.x << "," << b.y;
    }
    EXPECT_TRUE(view->extraBonusRow().visible());
    EXPECT_EQ(view->extraBonusRow().label().layout().lines, 1);
}

}  // namespace
