// The properties file against answers worked out by an independent implementation: a round
// trip through our own code alone would prove nothing.
#include "PracticeClient.h"
#include "Properties.h"
#include "platform/codec/Digest.h"

using namespace practice;

// Enciphering has to be repeatable for this to pass: the same text and key must give exactly the
// known string, so a random salt or starting block in encipher would break the first check.
TEST(PropertiesFile, EnciphersAsTheClientDeciphers) {
    const std::string key = "cHJhY3RpY2Uga2V5IG9ubHkgMjAyNg";
    // Compared byte for byte after deciphering. The ellipsis is written as its three UTF-8 bytes;
    // the escape for the last one stops at the '<' because that is not a hexadecimal digit.
    const std::string text =
        "<update "
        "xmlns=\"urn:varno\"><versionNumber>1.0.0</versionNumber><urls><url>http://127.0.0.1:8477/installer"
        "</url></urls><servers><server ip=\"127.0.0.1\" port=\"8477\" "
        "name=\"latihan\"/></servers><checkUpdate>false"
        "</checkUpdate><description>Versi pertama\xe2\x80\xa6</description></update>";
    const std::string known =
        "5jYXkuCtHLWMz1kmbP4x2+FQGY1m77GToicn4PI0cHqOm+BY6L8Hz3rNUHVuzaH33qLvRjE7/"
        "N6wqJcaRHBeBvaHjNBtRCeq3CYq60mW0Yrf"
        "HW7nd457FLk+qoHyEyGq20rgj0x6QepImNNW/FqUsOH9XHAI7ZXjt2xSmqNSUou6mc+pM1U01wh1TDxUZ/"
        "ERGSz9GFHWDSD3+xnjgr3WAM"
        "mbwaPQBbZPilkuf57Dk7IDAXUyJvcqx+Itu/"
        "ifxdEd1mdrzlq8ck+PldU7VjHa65rh6vjy6gzH5hvG6Fwxcx+S+wNi1P0uqwGxQQGLvxWVh"
        "9WeXpyepwkvyRA3J0zC+xSibE3RclpUeX9iKLrmXKIeVXirZhcvZA==";
    EXPECT_EQ(properties::encipher(text, key), known);
    EXPECT_EQ(properties::decipher(known, key), text);
}

// The requests go straight to handle, so the port matters here as text: 18500 has to turn up in
// the installer addresses and in the server entry.
TEST(PropertiesFile, EveryUpdateAddressServesThisServer) {
    PracticeServer server({.seed = 3, .port = 18500, .clock = [] {
                               return int64_t(1798310000000);
                           }});
    // The first share address carries its query inside the path argument, while other tests ask
    // for the same path without one. Both forms have to reach the properties file.
    for (const char* path :
         {"/jwlegacy/morna/JWMorna77LegacyProperties.txt", "/jwlegacy/qln/JWQuellan77LegacyProperties.txt",
          "/share/one/version.txt?dl=1", "/share/two/version.txt"}) {
        const Reply reply = server.handle({"GET", path, "", "", ""});
        ASSERT_EQ(reply.status, 200) << path;
        const auto xml = properties::decipher(reply.body, "cHJhY3RpY2Uga2V5IG9ubHkgMjAyNg");
        // An assertion that ends the test, because the next lines dereference xml, which is empty
        // when deciphering fails.
        ASSERT_TRUE(xml) << path;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(xml->c_str()));
        const auto root = doc.document_element();
        EXPECT_STREQ(root.child_value("versionNumber"), "1.0.0");
        EXPECT_STREQ(root.child_value("checkUpdate"), "false");
        // Every installer URL is served by this server, and the digest is the installer's.
        EXPECT_EQ(std::distance(root.child("urls").begin(), root.child("urls").end()), 2);
        for (const auto& url : root.child("urls").children()) {
            const std::string address = url.child_value();
            ASSERT_EQ(address.rfind("http://127.0.0.1:18500/", 0), 0u) << address;
            // The prefix checked above is 22 characters up to the slash: 7 for the scheme, 9 for
            // the host and 6 for ":18500". substr(22) therefore leaves the path with its leading
            // slash. A port of four digits would need 21.
            const Reply installer = server.handle({"GET", address.substr(22), "", "", ""});
            ASSERT_EQ(installer.status, 200) << address;
            // One digest stands for both URLs, so the two mirrors must serve identical bytes.
            EXPECT_EQ(platform::sha256Hex(installer.body), root.child_value("installerDigest"));
        }
        const auto server0 = root.child("servers").first_child();
        EXPECT_STREQ(server0.attribute("ip").value(), "127.0.0.1");
        EXPECT_STREQ(server0.attribute("port").value(), "18500");
    }
}

TEST(PropertiesFile, OffersTheVersionItIsGiven) {
    PracticeServer server({.seed = 3, .port = 18500, .clock = {}, .offeredVersion = "9.9.9"});
    const auto xml = properties::decipher(server.handle({"GET", "/share/one/version.txt", "", "", ""}).body,
                                          "cHJhY3RpY2Uga2V5IG9ubHkgMjAyNg");
    ASSERT_TRUE(xml);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml->c_str()));
    EXPECT_STREQ(doc.document_element().child_value("versionNumber"), "9.9.9");
    // The flag follows the offer: the test above gives no version and reads "false" here.
    EXPECT_STREQ(doc.document_element().child_value("checkUpdate"), "true");
}

TEST(PropertiesFile, OffersANewerVersionOnceWhenSentAndReportsTheFetch) {
    // Declared before the server, whose callback holds a reference to it, so that it is destroyed
    // after the server.
    std::vector<Served> served;
    PracticeServer server({.seed = 3, .port = 18500, .clock = {}, .onServed = [&](const Served& s) {
                               served.push_back(s);
                           }});
    // Arms one reply. The loop below asks twice, and the second answer must be back to normal.
    server.sendNext(Road::UpdateOffered);
    // The offer once, then the client's own version, which is not checked.
    for (const char* checkUpdate : {"true", "false"}) {
        const auto xml = properties::decipher(
            server.handle({"GET", "/jwlegacy/qln/JWQuellan77LegacyProperties.txt", "", "", ""}).body,
            "cHJhY3RpY2Uga2V5IG9ubHkgMjAyNg");
        ASSERT_TRUE(xml);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(xml->c_str()));
        EXPECT_STREQ(doc.document_element().child_value("checkUpdate"), checkUpdate);
        // Turning one side into a std::string compares the text; two plain char pointers would
        // compare addresses.
        if (checkUpdate == std::string("true")) {
            EXPECT_STREQ(doc.document_element().child_value("versionNumber"), "99.0.0");
        }
        EXPECT_STREQ(doc.document_element().child_value("forceUpdate"), "false");
    }
    ASSERT_EQ(served.size(), 2u);
    // For a GET the report carries the path where a service call has its method name.
    EXPECT_EQ(served[0].method, "/jwlegacy/qln/JWQuellan77LegacyProperties.txt");
    EXPECT_EQ(served[0].road, Road::UpdateOffered);
    // The road is optional and stays empty for a reply that nothing was armed for.
    EXPECT_FALSE(served[1].road);
    EXPECT_EQ(server.sent(Road::UpdateOffered), 1u);
}

TEST(PropertiesFile, CanOfferAFailingFirstMirrorAndADigestThatDoesNotMatch) {
    PracticeServer server({.seed = 3,
                           .port = 18500,
                           .clock = {},
                           .offeredVersion = "9.9.9",
                           .firstInstallerUrlFails = true,
                           .wrongInstallerDigest = true});
    const auto xml = properties::decipher(server.handle({"GET", "/share/one/version.txt", "", "", ""}).body,
                                          "cHJhY3RpY2Uga2V5IG9ubHkgMjAyNg");
    ASSERT_TRUE(xml);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml->c_str()));
    // With firstInstallerUrlFails the first mirror answers 503 while the second still serves the
    // whole installer, so a client has to move on to the next URL.
    EXPECT_EQ(server.handle({"GET", "/update/one/varno-setup.sh", "", "", ""}).status, 503);
    const Reply second = server.handle({"GET", "/update/two/varno-setup.sh", "", "", ""});
    EXPECT_EQ(second.status, 200);
    EXPECT_EQ(second.body, server.installer());
    // The body equals server.installer(), so it is the digest in the properties file that is
    // wrong, not the download.
    EXPECT_NE(platform::sha256Hex(second.body), doc.document_element().child_value("installerDigest"));
    EXPECT_EQ(second.body.rfind("#!/bin/sh\n", 0), 0u) << "a script that only prints a line";
}
