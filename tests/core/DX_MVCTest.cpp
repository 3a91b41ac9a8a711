#include <gtest/gtest.h>

#include "../mvc/MvcFixture.h"
#include "engine/base/RG_Component.h"

namespace {

using StateHub = MvcTest;

TEST_F(StateHub, EveryWriteAnnouncesItsNameEvenWhenTheValueIsUnchanged) {
    DX_MVC& mvc = hub();
    ChangeLog user(mvc.modelUser), game(mvc.modelGame), settings(mvc.modelGameSetting);
    mvc.controllerUser.setCredit(0);
    mvc.controllerUser.setCredit(0);
    mvc.controllerGame.setPreviousBetAt(1, 100);
    mvc.controllerGameSetting.setBGMVolume(0.5);
    EXPECT_EQ(user.names, (std::vector<std::string>{"gameCredit", "gameCredit"}));
    EXPECT_EQ(game.names, (std::vector<std::string>{"previousBet"}));
    EXPECT_EQ(settings.names, (std::vector<std::string>{"bgmVolume"}));
}

TEST_F(StateHub, FourFieldsAnnounceANameOfTheirOwn) {
    DX_MVC& mvc = hub();
    ChangeLog user(mvc.modelUser), guest(mvc.modelGuest), announcement(mvc.modelAnnouncement);
    mvc.modelUser.userDailyStatsDetails.set({});
    mvc.controllerGuest.setFileURLArr({"http://127.0.0.1/a"});
    mvc.controllerGuest.setUpdateURLArr({});
    mvc.controllerAnnouncement.setText("<p>Halo</p>");
    EXPECT_EQ(user.names, (std::vector<std::string>{"userDailyStatsDetail"}));
    EXPECT_EQ(guest.names, (std::vector<std::string>{"fileURL", "updateURL"}));
    EXPECT_EQ(announcement.names, (std::vector<std::string>{"textHTML"}));
}

TEST_F(StateHub, TheCurrentViewAnnouncesThePreviousViewAndOnlyOnARealChange) {
    DX_MVC& mvc = hub();
    RG_Component lobby{std::nullopt, std::nullopt}, inGame{std::nullopt, std::nullopt},
        intruder{std::nullopt, std::nullopt};
    mvc.controllerComponent.registerComponent(&lobby, "lobby");
    mvc.controllerComponent.registerComponent(&inGame, "in_game");
    mvc.controllerComponent.registerComponent(&intruder, "lobby");
    EXPECT_EQ(lobby.name(), "lobby");
    EXPECT_EQ(intruder.name(), "");

    ChangeLog component(mvc.modelComponent);
    mvc.controllerComponent.changeComponent("lobby");
    mvc.controllerComponent.changeComponent("lobby");
    mvc.controllerComponent.changeComponent("how_to_play");
    mvc.controllerComponent.changeComponent("in_game");
    mvc.modelComponent.setCurrentComponent(nullptr);

    ASSERT_EQ(component.data.size(), 3u);
    EXPECT_EQ(std::any_cast<RG_Component*>(component.data[0]), nullptr);
    EXPECT_EQ(std::any_cast<RG_Component*>(component.data[1]), &lobby);
    EXPECT_EQ(std::any_cast<RG_Component*>(component.data[2]), &inGame);
    EXPECT_EQ(mvc.modelComponent.currentComponent(), nullptr);
}

TEST_F(StateHub, ResetAnnouncesTheLoggedOutValuesAndKeepsTheTablesIdentity) {
    DX_MVC& mvc = hub();
    DX_ControllerGame& game = mvc.controllerGame;
    mvc.controllerUser.setUserNickname("Budi");
    game.setTableArray(std::vector<DX_TableRecord>(1));
    game.setCurrentTable(1);
    game.setFullHouseChoice("K");
    game.setSubPlayingToken("round-7");
    game.setTableName("Meja 7");
    game.setMaxBet(100);
    game.setTableMultiplier(10);
    mvc.controllerInfo.setLatestTableType("3");

    ChangeLog user(mvc.modelUser), gameLog(mvc.modelGame), info(mvc.modelInfo);
    mvc.reset();
    mvc.reset();  // Already logged out: announced all the same.

    EXPECT_EQ(user.names.size(), 6u);
    ASSERT_EQ(gameLog.names.size(), 60u);
    EXPECT_EQ(gameLog.names.front(), "jpMaxRolling");
    EXPECT_EQ(gameLog.names[27], "tableArray");
    EXPECT_EQ(gameLog.names[29], "usedPromoCredit");
    EXPECT_TRUE(info.names.empty());

    const DX_ModelGame& model = mvc.modelGame;
    EXPECT_FALSE(model.tableArray().has_value());
    EXPECT_EQ(model.currentTable(), 0);
    EXPECT_EQ(model.fullHouseChoice(), "A");
    EXPECT_EQ(model.previousBet(), (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(model.winningHandBonuses(), DX_ModelGame::DEFAULT_WINNING_HAND_BONUSES);
    EXPECT_EQ(model.subPlayingToken(), "round-7");
    EXPECT_EQ(model.tableName(), "Meja 7");
    EXPECT_EQ(model.maxBet(), 100);
    EXPECT_EQ(model.tableMultiplier(), 10);
    EXPECT_EQ(mvc.modelUser.userNickname(), "Budi");
    EXPECT_EQ(mvc.modelUser.loginType(), 1);
    EXPECT_EQ(mvc.modelInfo.latestTableType(), "3");
}

}  // namespace
