#include <gtest/gtest.h>

#include "../core/ShellFixture.h"
#include "components/DX_ViewAnnouncement.h"
#include "platform/controls/html/HtmlArea.h"
#include "screens/DX_SingleViewScreen.h"

namespace shell_test {
namespace {

class AnnouncementScreen : public Shell {
protected:
    AnnouncementScreen() {
        start();
        propertiesArrive();
        mvc().controllerAnnouncement.setText("<p>Turnamen akhir pekan</p>");
        RG_Root::screenManager->changeScreen("screen_announcement");
        client->step(2500);
    }
    platform::HtmlArea& page() {
        auto* screen =
            static_cast<DX_SingleViewScreen*>(RG_Root::screenManager->getScreen("screen_announcement"));
        platform::HtmlArea* browser = static_cast<DX_ViewAnnouncement*>(screen->view())->browser();
        EXPECT_NE(browser, nullptr);
        return *browser;
    }
};

// The page lies above every dialog, so it steps aside while one shows.
TEST_F(AnnouncementScreen, ThePageGivesWayToADialogAndComesBackAfterIt) {
    EXPECT_TRUE(page().visible());
    RG_Root::popUp->showConfirmation("NOTIFIKASI", "Hubungan dengan server terputus.", {}, {}, false, "OK");
    client->step(1000);
    EXPECT_FALSE(page().visible());
    client->tap(RG_Root::popUp->yesButton());
    client->step(500);
    EXPECT_TRUE(page().visible());
}

// Placed in stage points, the page keeps its band of the stage, 40 to 440 across and from 50
// down, when the window changes size.
TEST_F(AnnouncementScreen, ThePageFollowsTheStageWhenTheWindowIsResized) {
    const platform::Rect before = page().bounds(&client->stage());
    EXPECT_NEAR(before.x, 40, 0.01);
    EXPECT_NEAR(before.y, 50, 0.01);
    EXPECT_NEAR(before.width, 400, 0.01);
    client->stage().setDeviceSize(1920, 1200);
    client->step(100);
    const platform::Rect after = page().bounds(&client->stage());
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace shell_test
