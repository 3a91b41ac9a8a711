#include <gtest/gtest.h>

#include "../core/ShellFixture.h"
#include "../network/ProtocolFixture.h"
#include "Captcha.h"
#include "components/DX_ViewCaptcha.h"
#include "components/DX_ViewLogin.h"
#include "screens/DX_SingleViewScreen.h"

namespace shell_test {
namespace {

using protocol_test::compressedReply;
using protocol_test::entry;
using protocol_test::num;
using protocol_test::soapReply;
using protocol_test::str;
using testing_support::FakeHttp;

std::string picture(const std::string& digits) {
    return platform::base64Encode(practice::captchaPng(digits));
}

/// The server's answer to a login that lacks the right captcha: code -2 and a new picture.
std::string refusal(const std::string& digits) {
    return compressedReply("<map>" + entry("errorCode", num(-2)) + entry("errorMessage", str("Kode salah")) +
                           entry("imageCaptcha", str(picture(digits))) + "</map>");
}

const std::string kWelcome = compressedReply("<hashtable>" + entry("loginType", num(1)) +
                                             entry("token", str("sesi-1")) + "</hashtable>");

/// The desktop client at its login form.
class CaptchaScreen : public Shell {
protected:
    CaptchaScreen() {
        start(desktopSettings());
        propertiesArrive();
    }
    template <class View>
    View& view(const char* alias) {
        auto* screen = static_cast<DX_SingleViewScreen*>(RG_Root::screenManager->getScreen(alias));
        return *static_cast<View*>(screen->view());
    }
    DX_ViewLogin& form() { return view<DX_ViewLogin>("screen_login"); }
    DX_ViewCaptcha& captcha() { return view<DX_ViewCaptcha>("screen_captcha"); }

    /// The POST now pending; a login's time-token fetch before it fails, so that it goes.
    FakeHttp::Call& post() {
        for (std::size_t i = 0; i < client->http.count(); ++i) {
            FakeHttp::Call& call = *client->http.calls()[i];
            if (call.pending() && call.url.ends_with("/varno/resources/now")) {
                call.cut();
            }
        }
        for (const auto& call : client->http.calls()) {
            if (call->pending() && call->method == FakeHttp::Method::Post) {
                return *call;
            }
        }
        ADD_FAILURE() << "nothing was posted";
        return client->http.last();
    }
    std::size_t posts() const {
        std::size_t n = 0;
        for (const auto& call : client->http.calls()) {
            n += call->method == FakeHttp::Method::Post ? 1 : 0;
        }
        return n;
    }
    /// Answers the pending POST and waits out a change of screen.
    void reply(const std::string& body) {
        post().answer(body);
        client->step(2500);
    }
    /// Logs in from the form and gets the server's demand for the captcha with these digits.
    void askedForCaptcha(const std::string& digits) {
        client->tap(form().inputUsername());
        type("budi");
        client->tap(form().inputPassword());
        type("rahasia");
        client->tap(form().buttonLogin());
        reply(refusal(digits));
        ASSERT_EQ(screen(), "screen_captcha");
    }
    void answerCaptcha(const std::string& answer) {
        client->tap(captcha().inputCaptcha());
        type(answer);
        client->tap(captcha().buttonOK());
    }
    float pictureWidth() { return captcha().picture().texture().width() * captcha().picture().scaleX(); }
};

TEST_F(CaptchaScreen, ShowsTheServersPictureAndSendsTheAnswerWithTheLogin) {
    askedForCaptcha("4821");
    EXPECT_FALSE(RG_Root::popUp->isShown()) << "a first demand is no error";
    const platform::Image& shown = captcha().picture();
    ASSERT_TRUE(shown.visible());
    ASSERT_TRUE(shown.texture().valid());
    // 72 by 28 pixels, enlarged twice into the 192 by 56 box and centred on the stage.
    EXPECT_EQ(pictureWidth(), 144);
    EXPECT_EQ(shown.texture().height() * shown.scaleY(), 56);
    EXPECT_EQ(shown.x(), 240 - 72);

    answerCaptcha("4821");
    const std::string& body = post().body;
    EXPECT_NE(body.find("<arg4><![CDATA[<string>4821</string>]]></arg4>"), std::string::npos) << body;
    EXPECT_NE(body.find("<arg3><![CDATA[<string>0</string>]]></arg3>"), std::string::npos) << "desktop type";
    EXPECT_EQ(body.find("budi"), std::string::npos) << "the player ID goes enciphered";
    reply(kWelcome);
    EXPECT_EQ(screen(), "screen_announcement");
}

// A server that keeps asking must not lock the player out: each wrong answer brings its
// message and a new picture, and the next answer goes out.
TEST_F(CaptchaScreen, AWrongAnswerLetsThePlayerTryAgainWithTheNewPicture) {
    askedForCaptcha("4821");
    answerCaptcha("1111");
    reply(refusal("123456"));
    EXPECT_EQ(screen(), "screen_captcha");
    ASSERT_TRUE(RG_Root::popUp->isShown());
    EXPECT_EQ(RG_Root::popUp->description().text(), "Kode salah\n\n(KODE ERROR : -2)");
    EXPECT_EQ(pictureWidth(), 104) << "the new, wider picture";
    client->tap(RG_Root::popUp->yesButton());
    client->step(500);

    const std::size_t before = posts();
    answerCaptcha("123456");
    EXPECT_NE(post().body.find("<arg4><![CDATA[<string>123456</string>]]></arg4>"), std::string::npos)
        << "a fresh answer, not appended to the wrong one";
    EXPECT_EQ(posts(), before + 1);
    reply(kWelcome);
    EXPECT_EQ(screen(), "screen_announcement");
}

TEST_F(CaptchaScreen, RefreshAsksTheServerForANewPictureAndShowsIt) {
    askedForCaptcha("4821");
    client->tap(captcha().buttonRefresh());
    const std::string& body = post().body;
    EXPECT_NE(body.find("refreshCaptcha"), std::string::npos) << body;
    EXPECT_NE(body.find("<arg0><![CDATA[<string>budi</string>]]></arg0>"), std::string::npos) << body;
    reply(soapReply("<byte-array>" + picture("123456") + "</byte-array>"));
    EXPECT_EQ(screen(), "screen_captcha");
    EXPECT_EQ(pictureWidth(), 104);
}

TEST_F(CaptchaScreen, KembaliReturnsToTheLoginFormWhoseNextLoginAsksForTheAnswerFirst) {
    askedForCaptcha("4821");
    client->tap(captcha().buttonBack());
    client->step(2500);
    EXPECT_EQ(screen(), "screen_login");

    // The picture still waits for its answer: the form leads to it and sends nothing yet.
    const std::size_t before = posts();
    client->tap(form().inputUsername());
    type("budi");
    client->tap(form().inputPassword());
    type("rahasia");
    client->tap(form().buttonLogin());
    client->step(2500);
    EXPECT_EQ(screen(), "screen_captcha");
    EXPECT_EQ(posts(), before);
    answerCaptcha("4821");
    reply(kWelcome);
    EXPECT_EQ(screen(), "screen_announcement");
}

TEST_F(Shell, TheMobileBuildAnswersACaptchaItselfAndHasNoCaptchaScreen) {
    start();
    propertiesArrive();
    EXPECT_EQ(RG_Root::screenManager->getScreen("screen_captcha"), nullptr);
}

}  // namespace
}  // namespace shell_test
