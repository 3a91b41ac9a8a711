// The desktop build against a practice server that demands a captcha at every login: the
// player reads the server's picture on the captcha screen, may ask for another, and gets in
// with the digits it shows.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Captcha.h"
#include "components/DX_ViewCaptcha.h"
#include "core/DX_MVC.h"
#include "engine/base/RG_Root.h"
#include "engine/managers/RG_ScreenManager.h"
#include "platform/codec/Base64.h"
#include "platform/window/ImageDecoding.h"
#include "scenarios/Player.h"
#include "screens/DX_SingleViewScreen.h"

namespace scenario {
namespace {

struct Captcha {
    Captcha()
        : player({}, desktopPracticeBuild(), [](practice::Options& options) { options.captcha = true; }) {
        player.step(Player::kSettle);
    }

    const DX_ViewCaptcha& view() const {
        auto* screen = static_cast<DX_SingleViewScreen*>(RG_Root::screenManager->getScreen("screen_captcha"));
        return *static_cast<const DX_ViewCaptcha*>(screen->view());
    }

    std::string answer() const { return player.server.captchaAnswer().value_or(""); }

    /// The screen shows the picture that the server drew for its current answer, decoded at
    /// the picture's own size and enlarged by whole steps.
    void expectTheServersPicture() const {
        const std::string png = practice::captchaPng(answer());
        EXPECT_EQ(RG_Root::MVC->modelGuest.imageCaptcha(), platform::base64Encode(png));
        const std::optional<platform::Bitmap> drawn = platform::makeImageDecoder()->decode(
            {reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
        ASSERT_TRUE(drawn);
        const platform::Image& shown = view().picture();
        ASSERT_TRUE(onScreen(shown)) << "no picture on the captcha screen";
        ASSERT_TRUE(shown.texture().valid());
        EXPECT_EQ(shown.texture().width(), drawn->width);
        EXPECT_EQ(shown.texture().height(), drawn->height);
        EXPECT_GE(shown.scaleX(), 1);
        EXPECT_EQ(shown.scaleX(), static_cast<int>(shown.scaleX())) << "blurred by a fractional scale";
    }

    void answerWith(const std::string& digits) {
        player.fill("inputCaptcha", digits);
        player.tap("OK");
        player.step(Player::kSettle);
    }

    Player player;
};

TEST(CaptchaRoad, TheDesktopPlayerReadsThePictureAsksForAnotherAndGetsInWithItsDigits) {
    Captcha run;
    run.player.submitLogin("budi01", "rahasia");
    run.player.step(Player::kSettle);
    ASSERT_EQ(run.player.currentScreen(), "screen_captcha");
    EXPECT_EQ(run.player.screen.notice(), "") << "a first demand is no error";
    ASSERT_EQ(run.answer().size(), 4u);
    run.expectTheServersPicture();

    // A wrong answer: the server's message with its code line, and the picture that came
    // with the refusal, to be answered afresh.
    const std::string wrong = run.answer() == "0000" ? "1111" : "0000";
    run.answerWith(wrong);
    EXPECT_EQ(run.player.screen.notice(), "Masukkan kode captcha.\n\n(KODE ERROR : -2)");
    run.player.tap("OK");
    run.player.step(Player::kSettle);
    EXPECT_EQ(run.player.currentScreen(), "screen_captcha");
    run.expectTheServersPicture();

    const std::string before = run.answer();
    run.player.tap("PERBARUI");
    run.player.step(Player::kSettle);
    EXPECT_EQ(run.player.http.handled("refreshCaptcha"), 1u);
    EXPECT_NE(run.answer(), before) << "the server drew no new captcha";
    EXPECT_EQ(run.player.currentScreen(), "screen_captcha");
    run.expectTheServersPicture();

    run.answerWith(run.answer());
    EXPECT_EQ(run.player.screen.notice(), "");
    EXPECT_EQ(run.player.currentScreen(), "screen_announcement");
    EXPECT_EQ(run.player.server.captchaAnswer(), std::nullopt) << "the captcha was answered";
    EXPECT_EQ(run.player.http.count("playerLogin"), 3u);
}

}  // namespace
}  // namespace scenario
