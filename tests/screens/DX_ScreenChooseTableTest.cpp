#include <gtest/gtest.h>

#include "../core/ShellFixture.h"
#include "screens/DX_SingleViewScreen.h"

namespace shell_test {
namespace {

// Without a menubar above it, the choice of tables fills the middle of the stage once its
// show has played: its 480 by 240 area runs from 15 to 255 points down.
TEST_F(Shell, TheChooseTableScreenCentresItsViewOnTheStage) {
    start();
    propertiesArrive();
    RG_Root::screenManager->changeScreen("screen_chose_table");
    client->step(3000);
    auto* screen = static_cast<DX_SingleViewScreen*>(RG_Root::screenManager->getScreen("screen_chose_table"));
    ASSERT_EQ(RG_Root::screenManager->currentScreen(), screen);
    const RG_Component& view = *screen->view();
    EXPECT_EQ(view.scaleX(), 1);
    EXPECT_EQ(view.alpha(), 1);
    EXPECT_EQ(view.localToGlobal({240, 120}), (platform::Point{240, 135}));
    EXPECT_EQ(view.localToGlobal({0, 0}), (platform::Point{0, 15}));
    EXPECT_EQ(view.localToGlobal({480, 240}), (platform::Point{480, 255}));
}

}  // namespace
}  // namespace shell_test
