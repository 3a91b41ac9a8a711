#include <gtest/gtest.h>

#include "../core/ShellFixture.h"
#include "components/DX_ViewMenubar.h"
#include "managers/DX_ThemeManager.h"
#include "network/DX_Request.h"
#include "platform/base/Clock.h"
#include "screens/DX_ScreenMain.h"
#include "support/AllocationCounter.h"

namespace shell_test {
namespace {

/// A logged-in player on the main screen, at the lobby.
class MainScreen : public Shell {
protected:
    // The token and the component key are set before the screen change, so the screen comes up
    // with the lobby already chosen. The 3000 ms let the change play out before a test begins.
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
    // Tables get the tokens S1, S2 and so on, and S1 is the current one. With 0 the list is empty
    // although the current token is still set.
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
        // Long enough for the menu to open fully; a test that needs it half open taps the button
        // itself.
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
    // Differs from the ALT2 that the lobby left, so the check below can tell a kept background
    // from one set again.
    DX_CoreMobile::setCurrentBG(DX_CoreMobile::BACKGROUND_ALT1);
    go("in_game");
    EXPECT_EQ(main().currentComponent(), &view("in_game"));
    EXPECT_FALSE(view("lobby").listening);
    EXPECT_EQ(DX_CoreMobile::currentBG(), DX_CoreMobile::BACKGROUND_ALT1);
    // While the lobby hides the screen does not listen: a key set then waits for the next change.
    go("about");
    // Lets the swap finish, after which the screen listens again; the key set in between is not
    // made up for.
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
    // The game row and the table list row replace each other, so the height stays 104. The swap
    // row comes on top with two tables and adds 26, giving 130.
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
        // The menu is closed again so that the next case opens it from the same state.
        client->tap(menu.closingArea());
        client->step(400);
        EXPECT_TRUE(menu.isHide);
    }
}

TEST_F(MainScreen, AMenuOpenOrOpeningClosesWhenTheBarStopsListening) {
    // As when a result starts on the game table just after the player opened the menu.
    for (const int msAfterTheTap : {100, 400}) {
        SCOPED_TRACE(msAfterTheTap);
        client->tap(bar().menuButton());
        client->step(msAfterTheTap);
        bar().removeListeners();
        client->step(400);
        EXPECT_TRUE(bar().menu().isHide);
        EXPECT_FALSE(bar().menu().visible());
        // The second pass needs the button to react again.
        bar().addListeners();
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
    // Drops the pending request so that no reply can switch the view during the theme checks.
    RG_Root::request->cancelRequest();

    bar().route("change_theme");
    // The key toggles between two themes, so the second call returns to the first one. The choice
    // is also written to the store.
    EXPECT_EQ(RG_Root::themeManager->themeName(), "sport");
    EXPECT_EQ(storeA().onDisk.at("theme"), platform::StoreValue(std::string("sport")));
    bar().route("change_theme");
    EXPECT_EQ(RG_Root::themeManager->themeName(), "original");
}

TEST_F(MainScreen, LogoutAsksForTheTablesAndReturnsThroughTheServer) {
    seat(1);
    // A seated table with bets on it is what the question about leaving the table is checked with.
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

// Going back to login has to clear the screen's slot, the model's component and the token
// together, so that nothing of the old session stays active.
TEST_F(MainScreen, TheLoginScreenEmptiesTheSlot) {
    RG_Root::screenManager->changeScreen("screen_login");
    client->step(3000);
    EXPECT_EQ(main().currentComponent(), nullptr);
    EXPECT_EQ(mvc().modelComponent.currentComponent(), nullptr);
    EXPECT_FALSE(view("lobby").listening);
    EXPECT_EQ(mvc().modelUser.token(), "");
}

/// Wall time that moves with the harness's hand-stepped clock, for the menubar's clock.
struct SteppedWallClock final : platform::WallClock {
    explicit SteppedWallClock(const testing_support::ManualClock& clock) : clock(clock) {}
    // A fixed start plus the harness's milliseconds, so the shown time changes only as the test
    // steps frames, whatever the machine's speed.
    std::int64_t epochMilliseconds() const override { return 1'767'225'600'000 + clock.now; }
    const testing_support::ManualClock& clock;
};

TEST_F(MainScreen, FramesWhereOnlyTheMarqueesMoveAreDrawnWithoutAllocating) {
    if (!testing_support::countsAllocations()) {
        GTEST_SKIP() << "allocations are counted only under the address sanitizer";
    }
    SteppedWallClock wall(client->clock);
    // `wall` lives on this function's stack while the client belongs to the fixture, so the
    // pointer is reset below. The checks in between are EXPECTs, which do not return early and
    // skip that reset.
    client->platform.wallClock = &wall;
    // The first frames after the screen change fill the caches and grow the frame buffers.
    client->step(500);
    const platform::TextField& clock = bar().topText().text();
    // Starting positions of the two marquees; both texts must lie further left at the end.
    const float top = clock.x();
    const float bottom = bar().bottomText().text().x();
    const int draws = client->window.draws;

    // Over a little more than a second the clock changes at least once; that frame lays out
    // new text.
    int ticks = 0;
    // 75 frames of 16 ms make 1200 ms, so at least one full second passes.
    for (int frame = 0; frame < 75; ++frame) {
        // Copied before the counter is read, because the copy may itself allocate and must not be
        // charged to the frame.
        const std::string shown = clock.text();
        const long before = testing_support::allocationCount();
        client->frame(16);
        const long allocations = testing_support::allocationCount() - before;
        // A frame in which the clock's text changed may allocate for the new layout, so it is
        // counted as a tick and not held to zero.
        if (clock.text() != shown) {
            ++ticks;
        } else {
            EXPECT_EQ(allocations, 0) << "frame " << frame;
        }
    }
    client->platform.wallClock = nullptr;

    EXPECT_GE(ticks, 1);
    EXPECT_LT(clock.x(), top);
    EXPECT_LT(bar().bottomText().text().x(), bottom);
    EXPECT_GT(client->window.draws - draws, 30);  // A new pixel position about every other frame.
}

}  // namespace
}  // namespace shell_test
