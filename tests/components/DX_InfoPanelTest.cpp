#include "components/DX_InfoPanel.h"

#include <gtest/gtest.h>

#include <limits>

#include "PanelFixture.h"
#include "components/DX_ViewAbout.h"
#include "components/DX_ViewGameSetting.h"
#include "components/DX_ViewLobby.h"
#include "components/DX_ViewPromo.h"
#include "engine/managers/RG_SoundManager.h"
#include "platform/display/Input.h"

namespace panel_test {
namespace {

class SmallPanels : public OnStage {
protected:
    void tap(DX_Button& button) { button.dispatchEventWith(std::string(platform::DisplayEvent::Triggered)); }
};

TEST_F(SmallPanels, TheLobbyFollowsTheAccountWhileCurrentAndTheAboutPanelOnlyAtItsShow) {
    hub().modelUser.username.set("budi01");
    hub().controllerUser.setCredit(1234567);
    auto lobby = make<DX_ViewLobby>();
    auto about = make<DX_ViewAbout>();
    showNow(*lobby);
    showNow(*about);
    // No nickname yet: the value is empty, not a placeholder.
    EXPECT_EQ(lobby->value(0).text(), ": budi01");
    EXPECT_EQ(lobby->value(1).text(), ": ");
    EXPECT_EQ(lobby->value(2).text(), ": 1234567");
    EXPECT_EQ(about->value(0).text(), "");
    EXPECT_EQ(about->value(1).text(), "1234567");

    hub().modelUser.userNickname.set("Budi");
    hub().controllerUser.setCredit(-25);
    EXPECT_EQ(lobby->value(1).text(), ": Budi");
    EXPECT_EQ(lobby->value(2).text(), ": -25");
    EXPECT_EQ(about->value(1).text(), "1234567");

    tap(lobby->refreshButton());
    EXPECT_EQ(request.calls.back(), (std::vector<std::string>{"requestCreditBalance", ""}));

    leave(*lobby);
    hub().controllerUser.setCredit(7);
    EXPECT_EQ(lobby->value(2).text(), ": -25") << "a lobby that is not current does not follow";
    leave(*about);
    showNow(*about);
    EXPECT_EQ(about->value(0).text(), "Budi");
    EXPECT_EQ(about->value(1).text(), "7");
}

TEST_F(SmallPanels, PromotionPointsAreTakenAtEachShowAndAreADashWhenNotANumber) {
    auto promo = make<DX_ViewPromo>();
    for (auto [points, shown] : {std::pair{12.5, "12.5"}, std::pair{7.126, "7.13"},
                                 std::pair{std::numeric_limits<double>::quiet_NaN(), "-"}}) {
        hub().controllerInfo.setMyPoint(points);
        showNow(*promo);
        EXPECT_EQ(promo->value(0).text(), shown) << points;
        leave(*promo);
    }
}

TEST_F(SmallPanels, TheSoundSwitchKeepsItsStateAcrossShowsAndMutesAsItReads) {
    auto setting = make<DX_ViewGameSetting>();
    showNow(*setting);
    DX_Button& sound = setting->soundSwitch();
    EXPECT_EQ(sound.label().text(), "OFF");
    tap(sound);
    EXPECT_EQ(sound.label().text(), "ON");
    EXPECT_EQ(sound.stateName(), "ON");
    if (RG_SoundManager* effects = RG_Root::SFX()) {
        EXPECT_FALSE(effects->isMuted());
    }
    leave(*setting);
    showNow(*setting);
    EXPECT_EQ(sound.label().text(), "ON");
    tap(sound);
    EXPECT_EQ(sound.label().text(), "OFF");
    if (RG_SoundManager* effects = RG_Root::SFX()) {
        EXPECT_TRUE(effects->isMuted());
    }
}

}  // namespace
}  // namespace panel_test
