#include <gtest/gtest.h>

#include "ProtocolFixture.h"
#include "tools/DX_SimpleEncryption.h"

namespace protocol_test {
namespace {

class LoginReply : public ProtocolTest {
protected:
    /// Sends a login and answers its time token with a failure, so that the login goes.
    void login() {
        mvc->controllerGuest.setUsername("pemain01");
        mvc->controllerGuest.setPassword("rahasia");
        mvc->controllerGuest.setClientType("3");
        request->playerLogin("pemain01", "rahasia", "0.0.0.0", "", "3", RG_Root::SITECODE);
        http.nextPending()->cut();
    }
    std::size_t posts() const {
        std::size_t n = 0;
        for (const auto& call : http.calls()) {
            n += call->method == testing_support::FakeHttp::Method::Post ? 1 : 0;
        }
        return n;
    }
};

// Pretty-printed, with keys the client does not know, in an order of the server's choosing.
const std::string kLoginPayload = R"(<?xml version="1.0"?>
<hashtable>
  <entry><string>unknownKey</string><string>x</string></entry>
  <entry><string>token</string><string>sesi-1</string></entry>
  <entry>
    <string>gameSetting</string>
    <map>
      <entry><string>chatServerPort</string><string>81</string></entry>
      <entry><string>cardOpenDelay</string><int>300</int></entry>
    </map>
  </entry>
  <entry><string>clientSetting</string><map><entry><string>chatServerPort</string><string>80</string></entry></map></entry>
  <entry><string>loginType</string><int>2</int></entry>
  <entry><string>gameCredit</string><int>125000</int></entry>
  <entry><string>userNickname</string><string>Budi</string></entry>
  <entry><string>globalWinningHistory</string><list><string>satu</string><string>dua</string></list></entry>
  <entry><string>activePromos</string><list><map><a/><b/><c/><d/><int>9</int><e/><int>3</int></map></list></entry>
  <entry><string>globalClientSetting</string><map><entry><string>uiEnableEmptyTableButton</string><string>true</string></entry></map></entry>
  <entry>
    <string>resumeTables</string>
    <list>
      <map>
        <entry><string>tableName</string><string>Meja 1</string></entry>
        <entry><string>bets</string><list><int>100</int><int>50</int></list></entry>
        <entry><string>cardSet</string><list><card><face>1</face><rank>14</rank></card><c><rank>0</rank><face>0</face></c></list></entry>
        <entry><string>subToken</string><string>seat-1</string></entry>
        <entry><string>betMax</string><int>100</int></entry>
      </map>
      <map><entry><string>tableName</string><string>Meja 2</string></entry></map>
    </list>
  </entry>
</hashtable>)";

TEST_F(LoginReply, FillsTheModelsAndResumesTables) {
    login();
    answer(compressedReply(kLoginPayload));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(screens.current, "screen_announcement");
    EXPECT_EQ(mvc->modelUser.token(), "sesi-1");
    EXPECT_EQ(mvc->modelUser.gameCredit(), 125000);
    EXPECT_EQ(mvc->modelGameSetting.chatServerPort(), "80");  // the later of the two
    EXPECT_EQ(mvc->modelGameSetting.cardOpenDelay(), 300);
    EXPECT_TRUE(mvc->modelGameSetting.tableFilterButton());
    EXPECT_EQ(mvc->modelInfo.globalWinningHistory().size(), 2u);
    EXPECT_EQ(mvc->modelInfo.promoID(), 9);
    EXPECT_EQ(mvc->modelInfo.promoType(), 3);
    const auto& tables = mvc->modelGame.tableArray();
    ASSERT_TRUE(tables);
    ASSERT_EQ(tables->size(), 2u);
    EXPECT_EQ((*tables)[0].tableName, "Meja 1");
    EXPECT_EQ((*tables)[0].bets, (std::vector<std::int32_t>{100, 50}));
    ASSERT_TRUE((*tables)[0].cardSet);
    EXPECT_EQ((*tables)[0].cardSet->size(), 2u);
    EXPECT_EQ((*tables)[0].cardSet->front().rank, 14);
    EXPECT_FALSE((*tables)[0].fullHouseChoice);
    EXPECT_FALSE((*tables)[1].betMax);
}

TEST_F(LoginReply, TheCaptchaIsAnsweredOnceByItself) {
    DX_SimpleEncryption cipher;
    std::string captcha = cipher.encrypt("7K3Q", "Latihan8");
    std::string refusal = "<map>" + entry("errorCode", num(-2)) + entry("errorMessage", str("Kode salah")) +
                          entry("textCaptcha", str(captcha)) + entry("imageCaptcha", str("iVBOR")) + "</map>";
    login();
    answer(compressedReply(refusal));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(mvc->modelGuest.textCaptcha(), "7K3Q");
    EXPECT_EQ(mvc->modelGuest.imageCaptcha(), "iVBOR");

    // The second attempt goes at once, with the answer and the build's site code.
    http.nextPending()->cut();
    ASSERT_EQ(posts(), 2u);
    EXPECT_NE(http.last().body.find("7K3Q"), std::string::npos);
    EXPECT_NE(http.last().body.find("MORNAPRACTICE001"), std::string::npos);

    answer(compressedReply(refusal));
    EXPECT_EQ(dialogs.only(), "Kode salah\n\n(KODE ERROR : -2)");
    EXPECT_EQ(posts(), 2u);
    EXPECT_EQ(screens.current, "screen_login");
}

// The desktop sends no second attempt of its own: the player answers on the captcha screen.
TEST_F(LoginReply, OnTheDesktopACaptchaDemandLeadsToTheCaptchaScreenAndKeepsThePlayerThere) {
    struct Case {
        const char* from;
        int code;
        const char* dialog;  ///< Null: none.
        const char* to;
    };
    const Case cases[] = {
        {"screen_login", -2, nullptr, "screen_captcha"},
        {"screen_captcha", -2, "Kode salah\n\n(KODE ERROR : -2)", "screen_captcha"},
        {"screen_captcha", 7, "Kode salah\n\n(KODE ERROR : 7)", "screen_login"},
    };
    RG_Root::IS_MOBILE = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + std::to_string(c.code));
        dialogs.shown.clear();
        screens.current = c.from;
        const std::size_t before = posts();
        login();
        answer(compressedReply("<map>" + entry("errorCode", num(c.code)) +
                               entry("errorMessage", str("Kode salah")) +
                               entry("imageCaptcha", str("iVBOR")) + "</map>"));
        if (c.dialog != nullptr) {
            EXPECT_EQ(dialogs.only(), c.dialog);
        } else {
            EXPECT_TRUE(dialogs.shown.empty());
        }
        EXPECT_EQ(screens.current, c.to);
        EXPECT_EQ(mvc->modelGuest.imageCaptcha(), "iVBOR");
        EXPECT_EQ(posts(), before + 1);
    }
    RG_Root::IS_MOBILE = true;
}

TEST_F(LoginReply, AnUndecodablePayloadChangesNothing) {
    // Not zlib, a line break inside the Base64, nothing, and a payload that would inflate
    // past the client's bound.
    std::string bomb = compressedReply("<hashtable>" + std::string(40u << 20, ' ') + "</hashtable>");
    for (std::string broken : {soapReply("bm90IHpsaWI="), soapReply("eJzz\nSM0"), soapReply(""), bomb}) {
        login();
        answer(broken);
    }
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(mvc->modelUser.token(), "");
    EXPECT_EQ(screens.current, "screen_login");
}

class SessionReply : public ProtocolTest {};

TEST_F(SessionReply, NicknameReplies) {
    request->setPlayerNickname("tok", "11", "Budi");
    answer(soapReply("<hashtable>" + entry("errorCode", num(0)) + "</hashtable>"));
    EXPECT_EQ(dialogs.only(), "");
    dialogs.pressOK();
    EXPECT_EQ(screens.current, "screen_main");

    // A nickname refused with "stay on the current view" may be tried again where it was typed;
    // any other code ends the session, or the screen's one button would ask again for good.
    screens.current = "screen_nickname";
    dialogs.shown.clear();
    request->setPlayerNickname("tok", "11", "Budi");
    answer(soapReply("<hashtable>" + entry("errorMessage", str("Sudah dipakai")) +
                     entry("errorCode", num(-23)) + "</hashtable>"));
    EXPECT_EQ(dialogs.only(), "Sudah dipakai");
    dialogs.pressOK();
    EXPECT_EQ(screens.current, "screen_nickname");

    dialogs.shown.clear();
    request->setPlayerNickname("tok", "11", "Budi");
    answer(soapReply("<hashtable>" + entry("errorMessage", str("Sesi berakhir")) +
                     entry("errorCode", num(5)) + "</hashtable>"));
    EXPECT_EQ(dialogs.only(), "Sesi berakhir");
    dialogs.pressOK();
    EXPECT_EQ(screens.current, "screen_login");

    // A reply without a result is no acceptance.
    dialogs.shown.clear();
    request->setPlayerNickname("tok", "11", "Budi");
    answer(
        "<S:Envelope "
        "xmlns:S=\"s\"><S:Body><S:Fault><faultstring>x</faultstring></S:Fault></S:Body></S:Envelope>");
    EXPECT_EQ(dialogs.only(), "Hubungan dengan server terputus.");
    dialogs.pressOK();
    EXPECT_EQ(screens.current, "screen_login");
}

TEST_F(SessionReply, CaptchaPictureAndUnparseableLogout) {
    request->refreshCaptcha("x");
    answer(soapReply("<byte-array>AAEC</byte-array>"));
    EXPECT_EQ(mvc->modelGuest.imageCaptcha(), "AAEC");

    screens.current = "screen_main";
    request->playerLogout("tok");
    answer("<broken");
    EXPECT_EQ(dialogs.only(), "Hubungan dengan server terputus.");
}

}  // namespace
}  // namespace protocol_test
