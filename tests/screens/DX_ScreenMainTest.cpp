#include <gtest/gtest.h>

#include "../core/ShellFixture.h"
#include "components/DX_ViewMenubar.h"
#include "managers/DX_ThemeManager.h"
#include "network/DX_Request.h"
#include "screens/DX_ScreenMain.h"

namespace shell_test {
namespace {

/// A logged-in player on the main screen, at the lobby.
class MainScreen : public Shell {
protected:
    MainScreen() {
        start();
        propertiesArrive();
        mvc().controllerUser.setToken("T");
        go("lobby");
        RG_Root::screenManager->changeScreen("screen_main");
        client->step(3000);
    }
    DX_ScreenMain& main() {
        return *static_cast<DX_ScreenMain*>(RG_Root::screenManager->getScreen("screen_main"));
    }
    DX_ViewMenubar& bar() { return main().viewMenuBar(); }
    StandInView& view(const char* key) { return *static_cast<StandInView*>(main().view(key)); }
    void go(const char* key) { mvc().controllerComponent.changeComponent(key); }
    void seat(int tables) {
        mvc().modelGame.subToken.set("S1");
        std::vector<DX_TableRecord> records(static_cast<std::size_t>(tables));
        for (int i = 0; i < tables; ++i) {
            records[static_cast<std::size_t>(i)].subToken = "S" + std::to_string(i + 1);
        }
        mvc().modelGame.tableArray.set(records);
    }
    void openMenu() {
        client->tap(bar().menuButton());
        client->step(400);
    }
};

TEST_F(MainScreen, TheKeySetBeforeTheScreenChangeShowsWithTheScreen) {
    EXPECT_EQ(screen(), "screen_main");
    EXPECT_EQ(main().currentComponent(), &view("lobby"));
    EXPECT_TRUE(view("lobby").listening);
    EXPECT_EQ(DX_CoreMobile::currentBG(), DX_CoreMobile::BACKGROUND_ALT2);
}

TEST_F(MainScreen, AnotherKeySwapsTheViewsAndTheGameTableKeepsTheBackground) {
    DX_CoreMobile::setCurrentBG(DX_CoreMobile::BACKGROUND_ALT1);
    go("in_game");
    EXPECT_EQ(main().currentComponent(), &view("in_game"));
    EXPECT_FALSE(view("lobby").listening);
    EXPECT_EQ(DX_CoreMobile::currentBG(), DX_CoreMobile::BACKGROUND_ALT1);
    // While the lobby hides the screen does not listen: a key set then waits for the next change.
    go("about");
    client->step(600);
    EXPECT_EQ(main().currentComponent(), &view("in_game"));
    go("promo");
    EXPECT_EQ(main().currentComponent(), &view("promo"));
    EXPECT_EQ(DX_CoreMobile::currentBG(), DX_CoreMobile::BACKGROUND_ALT2);
    client->step(600);
    EXPECT_TRUE(view("promo").listening);
    EXPECT_EQ(view("promo").alpha(), 1);
    EXPECT_EQ(view("in_game").alpha(), 0);
}

TEST_F(MainScreen, TheMenuOffersWhatTheTablesAllow) {
    struct Case {
        int tables;
        const char* current;
        bool game;
        bool swap;
        float height;
    };
    const Case cases[] = {{0, "lobby", false, false, 104},
                          {1, "lobby", true, false, 104},
                          {1, "in_game", false, false, 104},
                          {2, "in_game", false, true, 130}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tables);
        seat(c.tables);
        go(c.current);
        client->step(1000);
        openMenu();
        DX_MenubarMenu& menu = bar().menu();
        EXPECT_EQ(menu.gameRow().visible(), c.game);
        EXPECT_EQ(menu.tableListRow().visible(), !c.game);
        EXPECT_EQ(menu.swapRow().visible(), c.swap);
        EXPECT_FLOAT_EQ(menu.background().height(), c.height);
        client->tap(menu.closingArea());
        client->step(400);
        EXPECT_TRUE(menu.isHide);
    }
}

TEST_F(MainScreen, MenuKeysSwitchViewsSendRequestsOrChangeTheTheme) {
    bar().route("about");
    EXPECT_TRUE(bar().menu().isHide);
    client->step(1000);
    EXPECT_EQ(main().currentComponent(), &view("about"));

    bar().route("table_list");
    EXPECT_EQ(RG_Root::request->lastService(), "userOpenTableList");
    EXPECT_EQ(main().currentComponent(), &view("about")) << "the reply switches the view";
    RG_Root::request->cancelRequest();

    bar().route("change_theme");
    EXPECT_EQ(RG_Root::themeManager->themeName(), "sport");
    EXPECT_EQ(storeA().onDisk.at("theme"), platform::StoreValue(std::string("sport")));
    bar().route("change_theme");
    EXPECT_EQ(RG_Root::themeManager->themeName(), "original");
}

TEST_F(MainScreen, LogoutAsksForTheTablesAndReturnsThroughTheServer) {
    seat(1);
    mvc().modelGame.numOfBet.set(2);
    openMenu();
    client->tap(bar().menu().logoutRow());
    client->step(1000);
    EXPECT_TRUE(bar().menu().isHide);
    EXPECT_EQ(question().description().text(),
              "Apakah anda ingin menggantung meja dan kembali ke layar login?");
    EXPECT_EQ(question().description().color(), 0xFFFFFFu);
    client->tap(RG_Root::confirmation->yesButton());
    EXPECT_EQ(RG_Root::request->lastService(), "playerLogout");
}

TEST_F(MainScreen, TheLoginScreenEmptiesTheSlot) {
    RG_Root::screenManager->changeScreen("screen_login");
    client->step(3000);
    EXPECT_EQ(main().currentComponent(), nullptr);
    EXPECT_EQ(mvc().modelComponent.currentComponent(), nullptr);
    EXPECT_FALSE(view("lobby").listening);
    EXPECT_EQ(mvc().modelUser.token(), "");
}

}  // namespace
}  // namespace shell_test
