#include <gtest/gtest.h>

#include <set>

#include "ProtocolFixture.h"
#include "platform/xml/Xml.h"

namespace protocol_test {
namespace {

class Soap : public ProtocolTest {};

TEST_F(Soap, TheTableHoldsEveryMethodAtItsService) {
    ASSERT_TRUE(webservice->configured());
    EXPECT_EQ(webservice->webserviceList().size(), 30u);
    const std::set<std::string> login = {"sayHello",
                                         "playerLogin",
                                         "playerLogout",
                                         "playerLogout2",
                                         "playerLogout3",
                                         "refreshCaptcha",
                                         "userUpdateLastActivity",
                                         "setPlayerNickname",
                                         "getForgetPasswordFormData",
                                         "submitForgetPasswordRequestFormData",
                                         "submitPlayerRegistrationFormData"};
    for (const auto& method : webservice->webserviceList()) {
        std::string service = login.contains(method->name()) ? "LoginConverter" : "InfoConverter";
        EXPECT_EQ(method->servicePath(), "http://127.0.0.1:8477/varno/" + service) << method->name();
        std::string suffix = method->name() == "saveBankAccount" ? "" : "Request";
        EXPECT_EQ(method->soapAction(),
                  "\"http://ws.varno.example/" + service + "Endpoint/" + method->name() + suffix + "\"");
        // Every template is a well-formed envelope whose slots hold well-formed documents.
        platform::XmlDocument envelope = platform::XmlDocument::parse(method->fill({}));
        ASSERT_TRUE(envelope.ok()) << method->name();
        EXPECT_EQ(envelope.root().name(), "soapenv:Envelope");
    }
}

TEST_F(Soap, ValuesGoInEscapedLiterallyAndOnce) {
    DX_WebserviceDescriptor* method = webservice->descriptor("userPlaceBet");
    ASSERT_NE(method, nullptr);
    std::vector<DX_WebserviceValue> values = {
        "__arg2__",
        "a&b<c>]]>",
        "$1 \\0 &amp;",
        "t",
        DX_WebserviceValue::bare("<list><int>100</int><int>50</int></list>"),
        "100",
        "1",
        "A",
        "false",
        "0",
        "true",
        "x'\""};
    std::string body = method->fill(values);
    EXPECT_NE(body.find("<arg0><![CDATA[<string>__arg2__</string>]]></arg0>"), std::string::npos) << body;
    EXPECT_NE(body.find("<string>a&amp;b&lt;c&gt;]]&gt;</string>"), std::string::npos);
    EXPECT_NE(body.find("<string>$1 \\0 &amp;amp;</string>"), std::string::npos);
    EXPECT_NE(body.find("<arg4><![CDATA[<list><int>100</int><int>50</int></list>]]></arg4>"),
              std::string::npos);
    EXPECT_NE(body.find("<string>x&apos;&quot;</string>"), std::string::npos);
    EXPECT_EQ(body.find("__arg1"), std::string::npos);  // arg10 and arg11 were not touched by arg1

    // Markup that is not a list of integers is escaped like any other value.
    std::string injected = method->fill({"", "", "", "", DX_WebserviceValue::bare("</arg4><evil/>")});
    EXPECT_NE(injected.find("&lt;/arg4&gt;&lt;evil/&gt;"), std::string::npos);
}

TEST_F(Soap, APostCarriesTheEnvelopeAndItsAction) {
    webservice->call("sayHello", {"halo"});
    ASSERT_EQ(http.count(), 1u);
    const auto& post = http.last();
    EXPECT_EQ(post.method, testing_support::FakeHttp::Method::Post);
    EXPECT_EQ(post.url, "http://127.0.0.1:8477/varno/LoginConverter");
    EXPECT_EQ(post.contentType, "text/xml; charset=utf-8");
    EXPECT_EQ(post.header("SOAPAction"),
              "\"http://ws.varno.example/LoginConverterEndpoint/sayHelloRequest\"");
    EXPECT_EQ(post.idleTimeoutMs, 60000);
    EXPECT_NE(post.body.find("<web:sayHello><arg0><![CDATA[<string>halo</string>]]></arg0></web:sayHello>"),
              std::string::npos)
        << post.body;

    webservice->call("noSuchMethod", {});
    EXPECT_EQ(http.count(), 1u);
}

TEST_F(Soap, RepliesAreDecodedThenTestedAsXml) {
    std::vector<std::pair<std::string, std::string>> seen;
    webservice->addListener(DX_Webservice::COMPLETED, {this},
                            [&](platform::Event& e) { seen.emplace_back("done", std::string(e.text())); });
    webservice->addListener(DX_Webservice::ERROR, {this},
                            [&](platform::Event& e) { seen.emplace_back("error", std::string(e.text())); });
    struct Case {
        const char* reply;
        const char* event;
        const char* data;
    } cases[] = {
        {"<return>&lt;map&gt;&lt;/map&gt;</return>", "done", "<return><map></map></return>"},
        {"", "done", ""},
        {"just text", "done", "just text"},
        {"<a/><b/>", "error", "call_invalid_xml"},
        {"<a>", "error", "call_invalid_xml"},
    };
    for (const Case& c : cases) {
        seen.clear();
        webservice->call("sayHello", {"x"});
        http.last().answer(c.reply);
        ASSERT_EQ(seen.size(), 1u) << c.reply;
        EXPECT_EQ(seen[0].first, c.event) << c.reply;
        EXPECT_EQ(seen[0].second, c.data) << c.reply;
    }
    seen.clear();
    webservice->call("sayHello", {"x"});
    webservice->cancel();
    EXPECT_TRUE(http.last().cancelled());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].second, "call_timeout");
    webservice->cancel();
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(Soap, TheFirstServerListFixesTheEndpoint) {
    mvc->controllerGuest.setServerURLArr({{"10.0.0.9", "9000", "other"}});
    webservice->call("sayHello", {"x"});
    EXPECT_EQ(http.last().url, "http://127.0.0.1:8477/varno/LoginConverter");

    RG_Root::USE_SSL = true;
    DX_Webservice secure("127.0.0.1", "8478");
    EXPECT_EQ(secure.descriptor("sayHello")->servicePath(), "https://127.0.0.1:8478/varno/LoginConverter");
    RG_Root::USE_SSL = false;
}

}  // namespace
}  // namespace protocol_test
