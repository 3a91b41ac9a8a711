/*
 * Steps a table fixture through one round in a real window and, at six moments, renders the stage
 * and reads the back buffer. The game calls and the time steps between them form a single
 * timeline, so changing one duration shifts what the later pictures and the check on the winning
 * hand's name see. Without a display or a usable GPU profile the test is skipped instead of
 * failing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "components/TableFixture.h"
#include "platform/codec/Jpeg.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/window/Window.h"

namespace {

// Plays a round to a big win and a jackpot in a real window and checks that the table
// reaches the screen. With VARNO_SHOT_DIR set it leaves a picture of each moment there.
TEST(GameTableWindow, ARoundReachesTheScreen) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "needs a display";
    }
    platform::WindowOptions options;
    options.size = {960, 540};
    auto window = platform::Window::open(options);
    if (!window->tryProfile("extended baseline") && !window->tryProfile("constrained baseline")) {
        GTEST_SKIP() << "no GPU profile";
    }
    // Locals are destroyed in reverse order, so the table goes before the assets it points to, and
    // the assets go before the window they were made from.
    platform::AssetManager windowAssets(*window, 2);
    table_test::AtTable table(&windowAssets);
    table.stage.stage.setDeviceSize(window->outputWidth(), window->outputHeight());
    platform::Image background(table.theme->background());
    table.stage.layers.layerStaticBackground().addChild(background);
    const char* shots = std::getenv("VARNO_SHOT_DIR");
    // An ASSERT that fails in here returns from the lambda alone, and the test goes on to the next
    // moment. Rendering and the size check run even when no pictures are wanted.
    auto shoot = [&](const std::string& name) {
        table.stage.stage.render(*window);
        platform::Bitmap shot = window->captureBackBuffer();
        ASSERT_GT(shot.width, 0);
        if (shots != nullptr) {
            auto jpeg = platform::encodeJpeg(shot, {0, 0, shot.width, shot.height}, 90);
            ASSERT_TRUE(jpeg.has_value());
            std::ofstream(std::string(shots) + "/table-" + name + ".jpg", std::ios::binary) << *jpeg;
        }
    };

    shoot("idle");
    table.game().setGreenBonuses({1200, 2400, 3600, 4800});
    table.game().setRedBonusTop(2000);
    table.game().setTableName("Meja 12");
    table.dealOut(20, 50);
    table.game().setJpBonus(20);
    table.game().setJpBonusPrize(25000);
    table.stage.step(0.5, 1.0 / 60);
    shoot("dealt");
    table.endRound();
    table.stage.step(1.8, 1.0 / 60);
    table.tapTable();
    table.stage.step(9, 1.0 / 60);
    shoot("jackpot-light");
    table.stage.step(3.5, 1.0 / 60);
    shoot("jackpot");
    EXPECT_EQ(table.theme->winningHandName().text(), "JP FOUR OF A KIND");
    table.stage.step(4, 1.0 / 60);
    shoot("hand");
    table.stage.step(30, 1.0 / 60);
    shoot("after");
    EXPECT_FALSE(table.view->isBusy());
    EXPECT_EQ(table.view->accountBalance().number(), table.mvc.modelUser.gameCredit());
    background.removeFromParent();
}

}  // namespace
