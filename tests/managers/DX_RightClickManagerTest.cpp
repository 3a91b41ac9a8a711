/*
 * Sends right-button presses and releases through a Stage and records what two overlapping quads
 * hear from DX_RightClickManager. The quads are 100 points wide and the right one is shifted by
 * 50, so a pointer at x 60 is over both and one at x 140 over the right alone. Events reach them
 * only after they are registered and the manager listens to the stage.
 */
#include "managers/DX_RightClickManager.h"

#include <gtest/gtest.h>

#include "elements/DX_QuadElement.h"
#include "engine/base/RG_Root.h"
#include "platform/display/Stage.h"

namespace {

class RightClickTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drawn at twice its size, so that device pixels and stage points differ.
        stage.setDeviceSize(960, 540);
        RG_Root::stage = &stage;
        for (auto* quad : {&left, &right}) {
            stage.addChild(*quad);
            quad->addListener(DX_QuadElement::RIGHTCLICK, {quad, {1, 0}}, [this, quad](platform::Event& e) {
                heard.push_back((quad == &left ? "left " : "right ") + std::string(e.text()));
            });
        }
        right.setPosition(50, 0);
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the manager is gone before the quads
        // registered with it.
        DX_RightClickManager::disposeInstance();
        RG_Root::stage = nullptr;
    }
    /// A press and a release at stage points; the window reports device pixels.
    void click(platform::Point down, platform::Point up) {
        // The point (60, 10) goes in as device pixel (120, 20).
        stage.rightButtonDown({down.x * 2, down.y * 2});
        stage.rightButtonUp({up.x * 2, up.y * 2});
    }

    platform::Stage stage;
    DX_QuadElement left{100, 100};
    DX_QuadElement right{100, 100};
    std::vector<std::string> heard;
    DX_RightClickManager& manager = DX_RightClickManager::getInstance();
};

TEST_F(RightClickTest, PressAndReleaseGoToEveryTargetUnderThePointer) {
    manager.register_(&left);
    manager.register_(&right);
    manager.listenToStage();
    click({60, 10}, {60, 10});  // Both overlap here.
    click({60, 10}, {140, 10});
    // Neither quad was pressed here, yet both hear releaseOutside: a release is reported without
    // regard to where the press fell.
    click({160, 200}, {200, 200});
    EXPECT_EQ(heard,
              (std::vector<std::string>{"left pressed", "right pressed", "left lifted", "right lifted",
                                        "left pressed", "right pressed", "left releaseOutside",
                                        "right lifted", "left releaseOutside", "right releaseOutside"}));
}

TEST_F(RightClickTest, NothingIsRoutedWithoutListeningAndADismissRemovesEveryRegistration) {
    manager.register_(&left);
    manager.register_(&left);
    manager.stopListeningToStage();
    click({10, 10}, {10, 10});
    EXPECT_TRUE(heard.empty());

    manager.listenToStage();
    click({10, 10}, {10, 10});
    // Two registrations of one quad both count: pressed and lifted arrive twice each, which makes
    // 4. One dismiss then ends both.
    EXPECT_EQ(heard.size(), 4u);
    manager.dismiss(&left);
    click({10, 10}, {10, 10});
    EXPECT_EQ(heard.size(), 4u);
}

}  // namespace
