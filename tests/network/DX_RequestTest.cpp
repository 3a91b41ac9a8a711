/*
 * Drives the request facade against a fake HTTP client and checks both what goes out and what a
 * reply or failure does to the models, dialogs and screens. A test makes a call, reads the
 * recorded request back through action() and slots(), then feeds it a reply with answer(). The
 * facade handles one call at a time, so a test has to answer, fail or cancel a request before it
 * makes the next. Logging in is the exception in shape: it takes two HTTP calls, a token fetch and
 * then the login itself.
 */
#include <gtest/gtest.h>

#include "ProtocolFixture.h"
#include "platform/xml/Xml.h"
#include "tools/DX_SimpleEncryption.h"

namespace protocol_test {
namespace {

/// The values as the server reads them: each slot's document, its text for a "string" or
/// an "int", its markup otherwise.
std::vector<std::string> slots(const std::string& body) {
    std::vector<std::string> out;
    platform::XmlDocument envelope = platform::XmlDocument::parse(body);
    platform::XmlElement method = envelope.root().child("soapenv:Body").childAt(0);
    for (const platform::XmlElement& slot : method.children()) {
        // A slot's text is itself an XML document, so it is parsed a second time: a slot holding
        // <string>tok</string> gives "tok", while one holding a map keeps its markup.
        platform::XmlDocument inner = platform::XmlDocument::parseContent(slot.text());
        platform::XmlElement root = inner.root();
        out.push_back(root.name() == "string" || root.name() == "int" ? root.text() : slot.text());
    }
    return out;
}

// The header ends in "Request" and a closing quote. The length takes off the slash and that quote
// (2) and the word (7): in a header of 23 characters with its last slash at 2, the 12 of
// playerLogout remain.
std::string action(const testing_support::FakeHttp::Call& call) {
    std::string header = call.header("SOAPAction");
    std::size_t slash = header.rfind('/');
    return header.substr(slash + 1, header.size() - slash - 2 - std::string("Request").size());
}

class Facade : public ProtocolTest {};

TEST_F(Facade, OneRequestAtATime) {
    request->requestCreditBalance("tok");
    // Calls made while one is pending are dropped, not queued: after the reply the next call is
    // number two, not number four.
    request->requestCreditBalance("tok");
    request->getExtraBonus("tok");
    EXPECT_EQ(http.count(), 1u);
    EXPECT_TRUE(request->isActive());
    EXPECT_EQ(request->lastService(), "requestCreditBalance");

    answer(soapReply("<map>" + entry("gameCredit", num(750)) + "</map>"));
    EXPECT_FALSE(request->isActive());
    EXPECT_EQ(mvc->modelUser.gameCredit(), 750);
    request->getExtraBonus("tok");
    EXPECT_EQ(http.count(), 2u);
}

TEST_F(Facade, LogoutVariantsFollowTheTablesLeft) {
    struct Case {
        const char *first, *second;
        bool leaveFirst, leaveSecond;
        const char* method;
        std::vector<std::string> values;
    } cases[] = {
        {"null", "s2", true, true, "playerLogout", {"tok"}},
        {"s1", "null", true, false, "playerLogout2", {"tok", "s1"}},
        {"s1", "null", false, true, "playerLogout", {"tok"}},
        {"s1", "s2", true, true, "playerLogout3", {"tok", "s1", "s2"}},
        {"s1", "s2", true, false, "playerLogout2", {"tok", "s1"}},
        {"s1", "s2", false, true, "playerLogout2", {"tok", "s2"}},
        {"s1", "s2", false, false, "playerLogout", {"tok"}},
    };
    for (const Case& c : cases) {
        request->playerLogout("tok", c.first, c.second, c.leaveFirst, c.leaveSecond);
        EXPECT_EQ(action(http.last()), c.method) << c.first << c.second << c.leaveFirst << c.leaveSecond;
        EXPECT_EQ(slots(http.last().body), c.values);
        // Frees the facade for the next case; without a reply the next logout would be dropped.
        answer(soapReply(""));
        EXPECT_EQ(screens.current, "screen_login");
    }
}

TEST_F(Facade, QuitEndsTheApplicationOnAnyReadableReply) {
    request->playerLogout("tok", "null", "null", false, false, true);
    // The error code does not hold the exit back: once quitting was asked for, a reply that can be
    // read is enough.
    answer(soapReply("<map>" + entry("errorCode", num(7)) + "</map>"));
    EXPECT_EQ(native.exits, 1);
}

TEST_F(Facade, ValuesInTheOrderTheServerExpects) {
    request->submitChangePassword({"T1", "T2", "T3", "T4"});
    // The four texts go out in another order than they are given: third, first, fourth, second.
    EXPECT_EQ(slots(http.last().body), (std::vector<std::string>{"T3", "T1", "T4", "T2"}));
    answer(soapReply(""));

    request->userSelectTable(42, "tok");
    // Without a seat the call goes out as userSelectTable1 with two values; with one, as below, it
    // is userSelectTable2 and the seat comes last.
    EXPECT_EQ(action(http.last()), "userSelectTable1");
    EXPECT_EQ(slots(http.last().body), (std::vector<std::string>{"42", "tok"}));
    answer(soapReply(""));
    dialogs.shown.clear();

    request->userSelectTable(43, "tok", "seat", "Meja 43");
    EXPECT_EQ(action(http.last()), "userSelectTable2");
    EXPECT_EQ(slots(http.last().body), (std::vector<std::string>{"43", "tok", "seat"}));
    EXPECT_EQ(mvc->modelGame.tableTempName(), "Meja 43");
    answer(soapReply(""));

    request->userSelectTablesType("7", "tok");
    answer(soapReply(""));
    // With the last argument true the type given is ignored and the one from the call before, "7",
    // is sent again, here with the new token.
    request->userSelectTablesType("ignored", "tok2", true);
    EXPECT_EQ(slots(http.last().body), (std::vector<std::string>{"7", "tok2"}));
    answer(soapReply(""));

    request->getForgetPasswordFormData();
    std::string body = http.last().body;
    EXPECT_NE(body.find("<field name=\"hostName\" class=\"string\">localhost</field>"), std::string::npos);
    EXPECT_NE(body.find("<field name=\"family\" class=\"int\">2</field>"), std::string::npos);
    EXPECT_NE(body.find("<string>0.0.0.0</string>"), std::string::npos);
}

TEST_F(Facade, ATransportFailureShowsOneDialogAndReturnsToLogin) {
    // By its OK or by Escape: left where it was, a round whose reply was lost could never end.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "OK");
        // Drops the first pass's dialog, so the second pass sees only its own.
        dialogs.shown.clear();
        screens.current = "screen_main";
        request->requestCreditBalance("tok");
        http.last().cut();
        EXPECT_FALSE(request->isActive());
        EXPECT_EQ(dialogs.only(), "Hubungan dengan server terputus.");
        escape ? dialogs.pressEscape() : dialogs.pressOK();
        EXPECT_EQ(screens.current, "screen_login");
    }
}

TEST_F(Facade, ATimeOutAbandonsTheCallForGood) {
    screens.current = "screen_main";
    request->requestCreditBalance("tok");
    // Kept in hand so that the cancelled state of this very call can be checked afterwards.
    auto call = http.calls().back();
    request->cancelRequest();
    EXPECT_TRUE(call->cancelled());
    EXPECT_EQ(dialogs.only(), "Hubungan dengan server terputus.");
    EXPECT_FALSE(request->isActive());
    // With the listener gone, a reply that still arrives finds no handler to run.
    EXPECT_FALSE(webservice->hasEventListener(DX_Webservice::COMPLETED));
}

TEST_F(Facade, LoginSendsTheServersTokenAndKeepsTheSerial) {
    request->playerLogin("pemain01", "rahasia", "10.1.1.1", "", "3", "MORNAPRACTICE001");
    ASSERT_EQ(http.count(), 1u);
    // The token is fetched first; the login is sent only when that call has ended.
    EXPECT_EQ(http.last().url, "http://127.0.0.1:8477/varno/resources/now");
    std::string serverToken = "W,;,1798310000000,;,a1b2c3";
    answer(serverToken);

    ASSERT_EQ(http.count(), 2u);
    std::vector<std::string> sent = slots(http.last().body);
    ASSERT_EQ(sent.size(), 8u);
    DX_SimpleEncryption cipher;
    std::string password = "02D8L3c,,t0i0h0a0n080Lthn813B7W0a13;;,,1a719b82aia";
    EXPECT_EQ(cipher.decrypt(sent[0], password), "pemain01");
    EXPECT_EQ(cipher.decrypt(sent[1], password), "rahasia");
    EXPECT_EQ(sent[2], "0.0.0.0");
    EXPECT_EQ(sent[3], "3");
    EXPECT_EQ(sent[4], "");
    EXPECT_EQ(sent[5], serverToken);
    EXPECT_EQ(sent[7], "MORNAPRACTICE001");
    // The serial is on disk as soon as it is made.
    const auto& disk = stores.store("M77").onDisk;
    ASSERT_TRUE(disk.contains("serialNumber"));
    EXPECT_EQ(std::get<std::string>(disk.at("serialNumber")), sent[6]);
    answer(soapReply(""));

    request->playerLogin("pemain01", "rahasia", "", "", "3", "X");
    // A failed token fetch does not stop the login. It goes out with a token made from the
    // client's own clock, and with the serial that was stored the first time.
    http.last().fail({platform::HttpError::Kind::Network, 0, "refused"});
    std::vector<std::string> again = slots(http.last().body);
    EXPECT_EQ(again[6], sent[6]);
    EXPECT_EQ(again[5], cipher.clientToken(clock.now));
}

TEST_F(Facade, ALoginWhoseTokenComesAfterTheTimeOutIsNotSent) {
    request->playerLogin("pemain01", "rahasia", "");
    auto fetch = http.calls().back();
    request->cancelRequest();
    // Unlike a cancelled ordinary call, a login cancelled during its token fetch shows no dialog
    // here. The count of one below shows that the login itself never went out.
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(fetch->cancelled());
    EXPECT_FALSE(webservice->hasEventListener(DX_Webservice::COMPLETED));
    EXPECT_EQ(http.count(), 1u);

    // The next call's reply reaches its own handler only.
    request->requestCreditBalance("tok");
    answer(soapReply("<map>" + entry("gameCredit", num(5)) + "</map>"));
    EXPECT_EQ(mvc->modelUser.gameCredit(), 5);
    // The credit reply must not be taken for the login's, so no login attempt is counted.
    EXPECT_EQ(mvc->modelGuest.loginAttemptCounter(), 0u);
}

}  // namespace
}  // namespace protocol_test
