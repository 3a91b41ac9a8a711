#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "managers/DX_ThemeManager.h"
#include "network/DX_Request.h"
#include "platform/storage/LocalStore.h"
#include "tools/DX_Messages.h"

namespace shell_test {
namespace {

TEST_F(Shell, TheFirstRunMarksTheStoreAndStartsTheOriginalTheme) {
    start();
    EXPECT_EQ(storeA().onDisk.at("exist"), platform::StoreValue(true));
    EXPECT_EQ(storeA().onDisk.at("firstTutorial"), platform::StoreValue(true));
    EXPECT_EQ(RG_Root::themeManager->themeName(), "original");
    // Nothing is built before the update-properties file arrives.
    mvc().controllerGuest.setLatestVersion("1.0.0");
    EXPECT_TRUE(DX_CoreMobile::currentBG().empty());
    EXPECT_EQ(screen(), "");
}

TEST_F(Shell, ALaterRunStartsInTheStoredThemeOrTheOriginal) {
    const std::pair<const char*, const char*> cases[] = {
        {"sport", "sport"}, {"original", "original"}, {"", "original"}, {"neon", "original"}};
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE(stored);
        diskA = {{"exist", true}, {"firstTutorial", false}, {"theme", std::string(stored)}};
        start();
        EXPECT_EQ(RG_Root::themeManager->themeName(), expected);
        EXPECT_FALSE(mvc().modelUser.firstTutorial());
        client.reset();
    }
}

TEST_F(Shell, TheVersionGateComparesTheVersionsAsText) {
    struct Case {
        const char* current;
        const char* latest;
        bool developer;
        const char* screen;
    };
    const Case cases[] = {
        {"1.0.0", "1.0.0", false, "screen_login"},
        {"1.0.0", "1.0", false, "screen_update"},
        {"1.0.0", "1.0.1", true, "screen_login"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latest);
        start();
        propertiesArrive(c.current, c.latest, c.developer);
        EXPECT_EQ(screen(), c.screen);
        EXPECT_EQ(DX_CoreMobile::currentBG(), DX_CoreMobile::BACKGROUND_ALT1);
        EXPECT_FALSE(RG_Root::stage->hasOverlay());
        client.reset();
    }
}

// A server that takes the connection and sends nothing must not hold the splash for good.
TEST_F(Shell, AStalledVersionCheckMovesOnToTheNextUrl) {
    start();
    ASSERT_EQ(client->http.count(), 1u);
    EXPECT_EQ(client->http.last().idleTimeoutMs, 30000);
    client->http.last().timeOut();
    ASSERT_EQ(client->http.count(), 2u);
    EXPECT_EQ(client->http.last().url, mvc().modelGuest.updateURLArr()[1]);
    client->http.last().timeOut();
    client->step(500);
    EXPECT_EQ(question().description().text(), DX_Messages::ERROR_CONNECT_SERVER);
}

TEST_F(Shell, AThemeChangeReachesTheMenuBackgroundAndSurvivesARestart) {
    start();
    propertiesArrive();
    const platform::TextureId before = DX_CoreMobile::menuBackground()->texture().id();
    ASSERT_NE(before, 0u);
    RG_Root::themeManager->changeTheme("sport");
    DX_CoreMobile::saveTheme();
    EXPECT_NE(DX_CoreMobile::menuBackground()->texture().id(), before);
    EXPECT_EQ(DX_CoreMobile::currentBG(), DX_CoreMobile::BACKGROUND_ALT1);
    restart();
    EXPECT_EQ(RG_Root::themeManager->themeName(), "sport");
}

TEST_F(Shell, BackAsksTheBackKeyQuestionAndASecondBackAnswersNo) {
    start();
    propertiesArrive();
    client->press(platform::Key::Back);
    client->step(1000);
    EXPECT_TRUE(question().isShown());
    EXPECT_EQ(question().title().text(), "KELUAR");
    EXPECT_EQ(question().description().text(), "Apakah anda ingin keluar dari permainan?");
    client->press(platform::Key::Back);
    client->step(1000);
    EXPECT_FALSE(question().isShown());
    client->press(platform::Key::Escape);
    client->press(platform::Key::Back);
    client->step(1000);
    EXPECT_TRUE(question().isShown());
    const std::size_t before = client->http.count();
    client->tap(RG_Root::confirmation->yesButton());
    // Without a login, yes leaves at once and sends nothing.
    EXPECT_EQ(client->native.exits, 1);
    client->step(1000);
    EXPECT_EQ(client->http.count(), before) << "no request went out";
}

TEST_F(Shell, F11SwitchesFullScreenOnceTheScreensExist) {
    start();
    client->press(platform::Key::F11);
    EXPECT_FALSE(client->window.isFullScreen()) << "no key is handled before the screens are built";
    propertiesArrive();
    client->press(platform::Key::Escape);
    EXPECT_FALSE(client->window.isFullScreen());
    client->press(platform::Key::F11);
    EXPECT_TRUE(client->window.isFullScreen());
    client->press(platform::Key::F11);
    EXPECT_FALSE(client->window.isFullScreen());
}

TEST_F(Shell, ClosingTheWindowAtATableAsksAndLogsOutToTheLoginScreen) {
    start();
    propertiesArrive();
    const std::size_t before = client->http.count();
    mvc().controllerUser.setToken("T");
    RG_Root::stage->dispatchEventWith(RG_Root::CLOSING);
    EXPECT_EQ(client->native.exits, 1) << "nothing at stake: the window closes at once";

    mvc().modelGame.subToken.set("S");
    RG_Root::screenManager->changeScreen("screen_main");
    client->step(3000);
    ASSERT_EQ(screen(), "screen_main");
    RG_Root::stage->dispatchEventWith(RG_Root::CLOSING);
    client->step(1000);
    EXPECT_EQ(client->native.exits, 1);
    EXPECT_EQ(question().description().text(),
              "APAKAH ANDA INGIN MENINGGALKAN MEJA DAN KEMBALI KE LAYAR LOGIN?");
    EXPECT_EQ(question().description().color(), 0xFF0000u);
    client->tap(RG_Root::confirmation->yesButton());
    ASSERT_GT(client->http.count(), before);
    EXPECT_NE(
        client->http.last().body.find("<web:playerLogout2><arg0><![CDATA[<string>T</string>]]></arg0><arg1>"
                                      "<![CDATA[<string>S</string>]]></arg1></web:playerLogout2>"),
        std::string::npos);
    EXPECT_EQ(screen(), "screen_main") << "the screen waits for the server's answer";
    client->http.last().answer(
        "<?xml version=\"1.0\"?><S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<S:Body><ns2:playerLogout2Response xmlns:ns2=\"http://ws.varno.example/\"><return>true</return>"
        "</ns2:playerLogout2Response></S:Body></S:Envelope>");
    client->step(3000);
    EXPECT_EQ(screen(), "screen_login");
    EXPECT_EQ(client->native.exits, 1) << "the window stays open";
}

}  // namespace
}  // namespace shell_test
