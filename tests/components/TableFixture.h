#pragma once

#include <memory>
#include <string>
#include <vector>

#include "components/DX_ViewInGame.h"
#include "components/DX_ViewInGameLayout.h"
#include "core/DX_MVC.h"
#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "network/DX_Request.h"
#include "support/ThemeStage.h"
#include "themes/DX_OriginalTheme.h"

namespace table_test {

/// Remembers what the table asks of the server instead of sending it.
class RecordingRequest : public DX_Request {
public:
    void userPlaceBet(const std::vector<std::string>& values) override { bets.push_back(values); }
    void requestCreditBalance(const std::string& token) override { creditRequests.push_back(token); }
    void exitTable(const std::string& token, const std::string& subToken) override {
        exits.push_back(token + " " + subToken);
    }
    void submitBigRewardScreenshot(const std::string& token, const std::string& historyID,
                                   const std::string& picture) override {
        pictures.push_back({token, historyID, picture});
    }
    std::vector<std::vector<std::string>> bets;
    std::vector<std::vector<std::string>> pictures;  ///< Token, history id, picture.
    std::vector<std::string> creditRequests;
    std::vector<std::string> exits;
};

/// A menubar that only counts how often it was switched off and on.
struct CountingMenuBar : IListenable {
    void addListeners() override {
        ++on;
        live = true;
    }
    void removeListeners() override {
        ++off;
        live = false;
    }
    int on = 0;
    int off = 0;
    bool live = true;  ///< Whether its last switch was on.
};

/// The game table on the stage with the original theme, the client state and a recording
/// request, at a table whose first bet is 50 and whose unit costs 10 credits.
class AtTable {
public:
    /// `drawingAssets`: the start-up assets of a real window, when the table is to be seen.
    explicit AtTable(platform::AssetManager* drawingAssets = nullptr) {
        if (drawingAssets != nullptr) {
            RG_Root::assets = drawingAssets;
        }
        RG_Root::MVC = &mvc;
        RG_Root::stage = &stage.stage;  // the dialogs' keys
        RG_Root::request = &request;
        popUp = RG_Confirmation::makePopUp(stage.layers.layerStaticForeground());
        confirmation = RG_Confirmation::makeConfirmation(stage.layers.layerStaticForeground());
        RG_Root::popUp = popUp.get();
        RG_Root::confirmation = confirmation.get();
        stage.themes.registerTheme(std::make_unique<DX_OriginalTheme>(), "original");
        stage.themes.changeTheme("original");
        theme = stage.themes.currentTheme();

        view = std::make_unique<DX_ViewInGame>(platform::Point{240, 150}, platform::Point{240, 150});
        view->setMenuBar(&menubar);
        stage.layers.layerMiddle().addChild(*view);
        user().setCredit(100000);
        user().setUserNickname("pemain01");
        game().setMaxBet(50);
        game().setTableMultiplier(10);
        game().setSubPlayingToken("round-1");
        view->addListeners();
        view->show();
    }
    ~AtTable() {
        view.reset();
        RG_Root::popUp = nullptr;
        RG_Root::confirmation = nullptr;
        RG_Root::request = nullptr;
        RG_Root::MVC = nullptr;
        RG_Root::stage = nullptr;
        RG_Root::assets = &stage.startupAssets;
    }

    DX_ControllerGame& game() { return mvc.controllerGame; }
    DX_ControllerUser& user() { return mvc.controllerUser; }
    DX_ModelGame& model() { return mvc.modelGame; }

    // The controls are tapped in their middle; the view stands 30 points below the stage's top.
    void tapBet() { tapMiddleOf(table_layout::BET_BUTTON); }
    void tapDeal() { tapMiddleOf(table_layout::DEAL_BUTTON); }
    void tapDownArrow() { tapMiddleOf(table_layout::ARROW_DOWN); }
    void tapMiddleOf(const platform::Rect& control) {
        stage.tap({control.x + control.width / 2, 30 + control.y + control.height / 2});
    }
    /// Anywhere over the cards.
    void tapTable() { stage.tap({270, 160}); }

    /// What the bet reply does, in its order: the bet count, each card, the bet recorded.
    void reply(int numOfBet, int cards, int firstRank = 2) {
        game().setNumOfBet(numOfBet);
        for (int i = 0; i < cards; ++i) {
            game().pushCard({firstRank + i, 1 + i % 4, true});
        }
        game().setPreviousBetAt(numOfBet - 1, model().incrementalBet());
    }
    /// A round dealt out to its seven cards after one bet and the deal, then ended.
    void dealOut(int winningTag, int totalWinningAmount) {
        tapBet();
        reply(1, 3);
        stage.step(0.4);
        tapDeal();
        game().setNumOfBet(1);
        for (int i = 0; i < 4; ++i) {
            game().pushCard({10 + i % 4, 2, true});
        }
        game().setWinningTag(winningTag);
        game().setTotalWinningAmount(totalWinningAmount);
    }
    void endRound() { game().setIsEndOfRound(true); }

    support::ThemeStage stage;
    DX_MVC mvc;
    RecordingRequest request;
    CountingMenuBar menubar;
    std::unique_ptr<RG_Confirmation> popUp;
    std::unique_ptr<RG_Confirmation> confirmation;
    DX_Theme* theme = nullptr;
    std::unique_ptr<DX_ViewInGame> view;
};

}  // namespace table_test
