// Whole conversations with a small game server on loopback, over real HTTP and HTTPS.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "ProtocolFixture.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/net/HttpServer.h"
#include "platform/net/curl/CurlHttpClient.h"
#include "tools/DX_SimpleEncryption.h"

namespace protocol_test {
namespace {

using platform::loopback::HttpServer;

/// The canned server: answers each SOAP method by a function of its request body, and
/// records the methods in the order they came.
class CannedServer {
public:
    using Answer = std::function<std::string(const std::string& body)>;

    // Needs only a `server` member with Get() and Post(), so the plain and the TLS HttpServer both
    // fit. The handlers keep `this`, so the canned server must outlive the HTTP server; here it is
    // a fixture member while the server is local to the test.
    template <class Server>
    void serve(Server& server) {
        // The middle field is the same instant that FixedWallClock reports, so server time and
        // client time agree.
        server.server.Get("/varno/resources/now", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("W,;,1798310000000,;,a1b2c3", "text/plain");
        });
        auto soap = [this](const httplib::Request& request, httplib::Response& response) {
            std::string action = request.get_header_value("SOAPAction");
            // Takes what follows the last slash of the quoted header: an action ending in
            // /playerLoginRequest" gives playerLoginRequest" and then playerLogin. Without a
            // slash, rfind() returns npos, npos + 1 wraps to 0 and the whole header is kept.
            std::string method = action.substr(action.rfind('/') + 1);
            // An action without the Request suffix passes through uncut, and only its closing
            // quote is dropped below.
            method = method.substr(0, method.find("Request\""));
            if (method.ends_with('"')) {
                method.pop_back();
            }
            // Handlers run off the test's thread. The lock is held while the answer runs too, so
            // an answer may change its counters freely but must not call methods(), which takes
            // the same mutex.
            std::lock_guard lock(mutex_);
            calls.push_back(method);
            auto found = answers.find(method);
            // A method without an answer is still recorded and gets an envelope with an empty
            // result.
            response.set_content(found == answers.end() ? soapReply("") : found->second(request.body),
                                 "text/xml; charset=utf-8");
        };
        server.server.Post("/varno/LoginConverter", soap);
        server.server.Post("/varno/InfoConverter", soap);
    }

    std::vector<std::string> methods() {
        // Returns a copy made under the lock, so the caller can compare it while the server keeps
        // running.
        std::lock_guard lock(mutex_);
        return calls;
    }

    // Keyed by the bare method name, such as "playerLogin". The tests fill it before
    // server.start(), because the mutex does not cover their own writes.
    std::map<std::string, Answer> answers;

private:
    std::mutex mutex_;
    std::vector<std::string> calls;
};

class OverHttp : public ProtocolTest {
protected:
    /// Replaces the fixture's double by the real client, pointed at the server's port.
    void connect(platform::HttpClient& client, const std::string& port) {
        // Only the address is kept, so the client has to outlive the calls made through it.
        world.http = &client;
        RG_Root::request = nullptr;
        // The request goes before the webservice is replaced and is rebuilt after it, the order
        // the fixture uses as well.
        request.reset();
        webservice = std::make_unique<DX_Webservice>("127.0.0.1", port);
        // The assignment above has just destroyed the fixture's webservice, so the global pointer
        // must be renewed before anything reads it.
        RG_Root::webservice = webservice.get();
        request = std::make_unique<DX_Request>();
        RG_Root::request = request.get();
        mvc->controllerGuest.setServerURLArr({{"127.0.0.1", port, "latihan"}});
    }
    /// Runs the main thread until the facade is idle again.
    bool settle() {
        // The limit turns a reply that never comes into a failed assertion instead of a hang. When
        // nothing is active the first pass returns true at once.
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < limit) {
            queue.drain();
            if (!request->isActive()) {
                // Runs what was queued between the first drain and the check, or by the drained
                // work itself.
                queue.drain();
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // A URL ending in ":43127/" gives "43127". The last colon must be the one before the port.
    static std::string portOf(const std::string& url) {
        std::string rest = url.substr(url.rfind(':') + 1);
        return rest.substr(0, rest.find('/'));
    }

    // Each CurlHttpClient gets this queue and settle() drains it, so queued work runs on the
    // test's thread.
    platform::MainThreadQueue queue;
    CannedServer canned;
};

// Builds the reply to bet 1 to 4; another number would index outside `dealt`. The replies carry 3,
// 2, 1 and 1 + 2 cards, nine in the whole round, and the credit falls by 1000 a bet, from 99000 to
// 96000.
std::string betReply(int numOfBet, const std::string& token, bool last) {
    int dealt[] = {3, 2, 1, 1};
    std::string cards = "<list>";
    for (int i = 0; i < dealt[numOfBet - 1] + (last ? 2 : 0); ++i) {
        // Ranks restart at 3 in each reply, so the first has 3, 4, 5 and the second 3, 4.
        cards += "<card><face>2</face><rank>" + std::to_string(3 + i) + "</rank></card>";
    }
    cards += "</list>";
    std::string entries = entry("numOfBet", num(numOfBet)) + entry("nextCardSet", cards) +
                          entry("isEndOfRound", str(last ? "true" : "false")) +
                          entry("gameCredit", num(100000 - 1000 * numOfBet)) +
                          entry("subPlayingToken", str(token));
    // Only the closing reply carries the result. Its 96000 equals the credit after four bets,
    // before the win is added.
    if (last) {
        entries += entry("gameCreditB4Result", num(96000)) + entry("totalWinningAmount", num(50));
    }
    return compressedReply("<hashtable>" + entries + "</hashtable>");
}

// Plays one session from login to exit. Each step relies on state or tokens left by the one
// before, so the steps cannot be reordered.
TEST_F(OverHttp, LoginCatalogueTablesRoundsAndLogout) {
    HttpServer server;
    canned.serve(server);
    int logins = 0;
    canned.answers["playerLogin"] = [&](const std::string&) {
        // The first attempt is refused with a captcha encrypted under the key the fixture puts in
        // the settings; a different key here would make the client read a wrong text. The second
        // attempt succeeds.
        if (logins++ == 0) {
            DX_SimpleEncryption cipher;
            return compressedReply("<map>" + entry("errorCode", num(-2)) +
                                   entry("textCaptcha", str(cipher.encrypt("AB12", "Latihan8"))) + "</map>");
        }
        // The error code is a string here but an int in the refusal, so the client has to read
        // both forms.
        return compressedReply("<map>" + entry("errorCode", str("0")) + entry("token", str("sesi")) +
                               entry("loginType", num(1)) + entry("gameCredit", num(100000)) + "</map>");
    };
    canned.answers["userOpenTableList"] = [](const std::string&) {
        return soapReply("<map>" + entry("winningTexts", "<map>" + entry("a", str("x")) + "</map>") +
                         "</map>");
    };
    canned.answers["userSelectTablesType"] = [](const std::string&) {
        // entry() writes string keys only, so the entries with int keys are spelled out by hand.
        return compressedReply("<h>" +
                               entry("tableNamesByTypeIDs", "<map><entry>" + num(1) + str("Meja 1") +
                                                                "</entry><entry>" + num(2) + str("Meja 2") +
                                                                "</entry></map>") +
                               "</h>");
    };
    int table = 0;
    // Counts the selections: the first gives table 1 with "seat1", the second table 2 with
    // "seat2". Both seats are handed back at logout.
    canned.answers["userSelectTable1"] = [&](const std::string&) {
        ++table;
        return soapReply("<map>" + entry("tableId", str(std::to_string(table))) + entry("maxBet", num(100)) +
                         entry("tableMultiplier", num(10)) +
                         entry("subToken", str("seat" + std::to_string(table))) +
                         entry("subPlayingToken", str("p0")) + "</map>");
    };
    int bets = 0;
    // Each bet hands out the next playing token, "p1" to "p4", and the fourth ends the round.
    canned.answers["userPlaceBet"] = [&](const std::string&) {
        ++bets;
        return betReply(bets, "p" + std::to_string(bets), bets == 4);
    };
    server.start();
    platform::CurlHttpClient client(queue);
    connect(client, portOf(server.url("/")));

    mvc->controllerGuest.setUsername("pemain01");
    mvc->controllerGuest.setPassword("rahasia");
    mvc->controllerGuest.setClientType("3");
    request->playerLogin("pemain01", "rahasia", "0.0.0.0", "", "3", RG_Root::SITECODE);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(settle());  // the automatic second attempt
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(screens.current, "screen_announcement");
    EXPECT_EQ(mvc->modelUser.token(), "sesi");

    request->userOpenTableList("sesi");
    ASSERT_TRUE(settle());
    mvc->controllerInfo.setLatestTableType("7");
    request->userSelectTablesType("7", "sesi");
    ASSERT_TRUE(settle());
    ASSERT_EQ(mvc->modelInfo.tables().size(), 2u);

    request->userSelectTable(1, "sesi", "", "Meja 1");
    ASSERT_TRUE(settle());
    EXPECT_EQ(mvc->modelGame.tableName(), "Meja 1");
    mvc->controllerGame.setIncrementalBet(100);
    for (int i = 0; i < 4; ++i) {
        // The playing token is read from the model on each turn because each reply replaces it:
        // "p0" from the table, then "p1", "p2" and "p3". The fourth bet differs in its ninth
        // argument, "true".
        request->userPlaceBet({"seat1", "0", std::to_string(i), "sesi", "", "100", "0", "A",
                               i == 3 ? "true" : "false", "0", "true", mvc->modelGame.subPlayingToken()});
        ASSERT_TRUE(settle());
        // The streamed text is evaluated only on failure, when there is a dialog, so back() is
        // never called on an empty list.
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.back().text;
    }
    EXPECT_TRUE(mvc->modelGame.isEndOfRound());
    // 3 + 2 + 1 + 3: the cards of the four replies accumulate and do not replace one another.
    EXPECT_EQ(mvc->modelGame.nextCardSet().size(), 9u);
    EXPECT_EQ(mvc->modelUser.gameCredit(), 96000);
    // The win reaches the credit only at cleanup. The 500 added agrees with a winning amount of 50
    // at the table multiplier of 10.
    mvc->controllerGame.cleanup();
    EXPECT_EQ(mvc->modelUser.gameCredit(), 96500);

    request->userSelectSecondTable(2, "sesi", "", "Meja 2");
    ASSERT_TRUE(settle());
    EXPECT_EQ(mvc->modelGame.tableArray()->size(), 2u);
    // The index counts from zero, so the second table is now the current one.
    EXPECT_EQ(mvc->modelGame.currentTable(), 1);

    request->playerLogout("sesi", "seat1", "seat2", true, true);
    ASSERT_TRUE(settle());
    EXPECT_EQ(screens.current, "screen_login");
    // With "null" for the second seat and the last flag set, the call goes out as playerLogout2
    // and ends in a native exit, where the call above went out as playerLogout3 and led to the
    // login screen.
    request->playerLogout("sesi", "seat1", "null", true, false, true);
    ASSERT_TRUE(settle());
    EXPECT_EQ(native.exits, 1);

    // These are wire names, not facade names: both table selections arrive as userSelectTable1.
    std::vector<std::string> expected = {"playerLogin",          "playerLogin",      "userOpenTableList",
                                         "userSelectTablesType", "userSelectTable1", "userPlaceBet",
                                         "userPlaceBet",         "userPlaceBet",     "userPlaceBet",
                                         "userSelectTable1",     "playerLogout3",    "playerLogout2"};
    EXPECT_EQ(canned.methods(), expected);
}

/// A self-signed certificate for 127.0.0.1, made for this run.
class Certificate {
public:
    // The process id in the folder name keeps test processes running side by side apart. A failing
    // openssl command does not throw; made() reports it.
    Certificate()
        : folder_(std::filesystem::temp_directory_path() / ("varno-soap-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        // The key is left without a passphrase so that the server can load it unattended. The
        // address is also given as a subject alternative name, which is where TLS clients look
        // when they connect to an IP address.
        std::string command =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
            " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
            key() + "' -out '" + cert() + "' 2>/dev/null";
        made_ = std::system(command.c_str()) == 0;
    }
    // Deletes both files, so the object is declared before the server and clients that use them
    // and is destroyed after them.
    ~Certificate() { std::filesystem::remove_all(folder_); }
    bool made() const { return made_; }
    std::string cert() const { return (folder_ / "cert.pem").string(); }
    std::string key() const { return (folder_ / "key.pem").string(); }

private:
    std::filesystem::path folder_;
    bool made_ = false;
};

// Two clients call the same server: one is given the certificate as its CA file, the other has
// only its default trust and must fail.
TEST_F(OverHttp, HttpsNeedsATrustedCertificate) {
    Certificate certificate;
    ASSERT_TRUE(certificate.made()) << "the openssl command is needed to make a test certificate";
    HttpServer<httplib::SSLServer> server(certificate.cert().c_str(), certificate.key().c_str());
    canned.serve(server);
    canned.answers["requestCreditBalance"] = [](const std::string&) {
        return soapReply("<map>" + entry("gameCredit", num(4242)) + "</map>");
    };
    server.start();
    // This is static state. It is put back below, and the fixture's constructor also clears it,
    // which covers a test that an ASSERT ends early.
    RG_Root::USE_SSL = true;

    platform::CurlHttpClient trusting(queue, {.caFile = certificate.cert()});
    connect(trusting, portOf(server.url("/")));
    request->requestCreditBalance("sesi");
    ASSERT_TRUE(settle());
    EXPECT_EQ(mvc->modelUser.gameCredit(), 4242);
    EXPECT_TRUE(dialogs.shown.empty());

    platform::CurlHttpClient untrusting(queue);
    connect(untrusting, portOf(server.url("/")));
    screens.current = "screen_main";
    request->requestCreditBalance("sesi");
    ASSERT_TRUE(settle());
    RG_Root::USE_SSL = false;
    EXPECT_EQ(dialogs.only(), "Hubungan dengan server terputus.");
    // Still one: the handshake failed before a request was sent, so the second call never reached
    // a handler.
    EXPECT_EQ(canned.methods().size(), 1u);
}

}  // namespace
}  // namespace protocol_test
