#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/base/RG_Root.h"
#include "platform/codec/Jpeg.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/tween/Timeline.h"
#include "platform/window/Window.h"
#include "support/ThemeStage.h"
#include "themes/DX_OriginalTheme.h"
#include "themes/DX_SportTheme.h"

namespace {

// Plays a big hand and the jackpot in a real window in both themes and checks that the
// band, the armature and the texts reach the screen. With VARNO_SHOT_DIR set it also
// leaves a picture of each moment there, to look at.
TEST(ThemeWindow, TheWinningHandPresentationReachesTheScreenInBothThemes) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "needs a display";
    }
    platform::WindowOptions options;
    options.size = {960, 540};
    auto window = platform::Window::open(options);
    if (!window->tryProfile("extended baseline") && !window->tryProfile("constrained baseline")) {
        GTEST_SKIP() << "no GPU profile";
    }
    support::ThemeStage stage;
    platform::AssetManager windowAssets(*window, 2);
    RG_Root::assets = &windowAssets;
    stage.stage.setDeviceSize(window->outputWidth(), window->outputHeight());
    stage.themes.registerTheme(std::make_unique<DX_OriginalTheme>(), "original");
    stage.themes.registerTheme(std::make_unique<DX_SportTheme>(), "sport");
    const char* shots = std::getenv("VARNO_SHOT_DIR");

    platform::Image background;
    stage.layers.layerStaticBackground().addChild(background);
    for (const char* name : {"original", "sport"}) {
        stage.themes.changeTheme(name);
        DX_Theme& theme = *stage.themes.currentTheme();
        background.setTexture(theme.background());
        struct Moment {
            int tag;
            const char* text;
            int amount;
        };
        for (Moment m : {Moment{30, "SIX OF A KIND", 150000}, Moment{35, "JP ROYAL FLUSH", 2500000}}) {
            theme.playAnimation(m.tag, 0x000000, 0.25f);
            theme.showWinningHandText(240, 54);
            theme.changeWinningText(m.text, m.amount, 0x00FF00, 0x00FF00);
            // The game table drives the count-down inside its own timeline and ends it with the round.
            auto countDown = theme.generateTotalScoreAnimation(m.amount, 240, 92, 4, 1.5);
            stage.step(1.2, 1.0 / 60);
            stage.stage.render(*window);
            platform::Bitmap shot = window->captureBackBuffer();
            ASSERT_GT(shot.width, 0);
            EXPECT_NE(theme.currentAnimation()->parent(), nullptr);
            EXPECT_FLOAT_EQ(theme.band().alpha(), 0.75f);
            // The band darkens the stage's upper part against the picture below it.
            const std::size_t inBand = (static_cast<std::size_t>(shot.height) / 4 * shot.width + 10) * 4;
            EXPECT_LT(shot.rgba[inBand] + shot.rgba[inBand + 1] + shot.rgba[inBand + 2], 3 * 128);
            if (shots != nullptr) {
                auto jpeg = platform::encodeJpeg(shot, {0, 0, shot.width, shot.height}, 90);
                ASSERT_TRUE(jpeg.has_value());
                std::ofstream(std::string(shots) + "/" + name + "-" + std::to_string(m.tag) + ".jpg",
                              std::ios::binary)
                    << *jpeg;
            }
            EXPECT_EQ(theme.highlight().number(), m.amount);
            countDown->kill();
            theme.removeWinningText();
            theme.stopAnimation();
            stage.step(3, 1.0 / 60);
        }
    }
    stage.themes.changeTheme("original");
    background.removeFromParent();
    RG_Root::assets = &stage.startupAssets;
}

}  // namespace
