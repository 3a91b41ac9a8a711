#include <gtest/gtest.h>

#include "../core/ShellFixture.h"
#include "components/DX_ViewUpdate.h"
#include "screens/DX_SingleViewScreen.h"
#include "tools/DX_Messages.h"

namespace shell_test {
namespace {

class UpdateScreen : public Shell {
protected:
    void open(bool mobile, std::vector<std::string> installers, const std::string& changelog = "Perbaikan",
              bool forced = false) {
        start(mobile ? testing_support::practiceSettings() : desktopSettings());
        mvc().controllerGuest.setFileURLArr(std::move(installers));
        mvc().controllerGuest.setForceUpdate(forced);
        propertiesArrive("1.0.0", "1.0.1", false, changelog);
        ASSERT_EQ(screen(), "screen_update");
    }
    DX_ViewUpdate& view() {
        auto* screen = static_cast<DX_SingleViewScreen*>(RG_Root::screenManager->getScreen("screen_update"));
        return *static_cast<DX_ViewUpdate*>(screen->view());
    }
};

// A properties file without installer URLs must not leave a forced update at two greyed
// buttons: it ends as after the last URL failed, in the dialog whose OK exits.
TEST_F(UpdateScreen, WithNoInstallerListedUpdateNowEndsInTheDialogWhoseOkExits) {
    for (bool mobile : {true, false}) {
        SCOPED_TRACE(mobile ? "mobile" : "desktop");
        open(mobile, {});
        client->tap(view().buttonUpdate());
        client->step(500);
        ASSERT_TRUE(question().isShown());
        EXPECT_EQ(question().description().text(), DX_Messages::ERROR_CONNECT_UPDATE_SERVER);
        EXPECT_FALSE(view().buttonUpdate().enabled());
        client->tap(RG_Root::confirmation->yesButton());
        EXPECT_EQ(client->native.exits, 1);
        client.reset();
    }
}

// The row under the bar: "Update Now" at x 117 beside "Later" at 360, or alone at 243 when
// the update is forced and there is no later.
TEST_F(UpdateScreen, TheButtonsStandByWhetherTheUpdateIsForced) {
    for (bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced" : "optional");
        open(true, {}, "Perbaikan", forced);
        client->step(1000);
        const platform::Rect update = view().buttonUpdate().bounds(&client->stage());
        EXPECT_NEAR(update.x + update.width / 2, forced ? 243 : 117, 0.5);
        EXPECT_EQ(view().buttonLater().visible(), !forced);
        if (!forced) {
            const platform::Rect later = view().buttonLater().bounds(&client->stage());
            EXPECT_NEAR(later.x + later.width / 2, 360, 0.5);
            EXPECT_EQ(later.y, update.y);
        }
        client.reset();
    }
}

TEST_F(UpdateScreen, AStalledDownloadFailsOverAsADroppedOneWould) {
    open(false, {"http://127.0.0.1:1/a", "http://127.0.0.1:1/b"});
    client->tap(view().buttonUpdate());
    for (const char* url : {"http://127.0.0.1:1/a", "http://127.0.0.1:1/b"}) {
        testing_support::FakeHttp::Call& download = client->http.last();
        EXPECT_EQ(download.url, url);
        EXPECT_EQ(download.idleTimeoutMs, 30000);
        download.timeOut();
    }
    client->step(500);
    EXPECT_EQ(question().description().text(), DX_Messages::ERROR_CONNECT_UPDATE_SERVER);
    EXPECT_EQ(view().textProgress().text(), "0%");
}

TEST_F(UpdateScreen, TheChangelogsMarkupIsLaidOutNotShown) {
    open(true, {}, "<b>Perbaikan</b> &amp; <i>kecepatan</i>\\n<ul><li>Meja baru</li></ul>");
    const std::string shown = view().labelDesc().shownText();
    EXPECT_EQ(shown.find('<'), std::string::npos) << shown;
    EXPECT_EQ(shown.find("amp"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Perbaikan & kecepatan"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Meja baru"), std::string::npos) << shown;
    EXPECT_NE(shown.find("[Changelog]"), std::string::npos) << shown;
}

}  // namespace
}  // namespace shell_test
