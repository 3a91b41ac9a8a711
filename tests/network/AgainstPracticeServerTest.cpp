// The client's protocol stack against the practice server, over real HTTP on loopback: the
// two sides were written apart, so this is where they have to agree on every value.

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "PracticeServer.h"
#include "ProtocolFixture.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/net/HttpServer.h"
#include "platform/net/curl/CurlHttpClient.h"
#include "tools/DX_Const.h"

namespace protocol_test {
namespace {

// logIn() sends this password for every id, so a test that wants a refusal has to send a different
// one itself.
constexpr const char* kPassword = "rahasia";

// Puts the real client stack in place of the base fixture's fake HTTP. A request leaves through
// client_, is answered on the server's thread by core_, and its reply reaches the models when
// settle() drains queue_ on the test's thread. Every server-side value is therefore compared only
// after a settle(), and the helpers below take lock_ before they touch what the server thread
// shares.
class AgainstPracticeServer : public ProtocolTest {
protected:
    AgainstPracticeServer() {
        // Runs on the server's thread. The guard is held for the whole request, so heard_ and
        // core_ change together and a test never sees one without the other.
        auto serve = [this](const httplib::Request& in, httplib::Response& out) {
            std::lock_guard guard(lock_);
            std::string action = in.get_header_value("SOAPAction");
            if (in.method == "GET") {
                heard_.push_back("GET " + in.path);
            } else if (std::size_t slash = action.rfind('/'); slash != std::string::npos) {
                // The method name is what follows the last slash, cut at "Request": an action
                // ending in "/playerLoginRequest", with or without a closing quote, is logged as
                // "playerLogin". A POST whose action has no slash is still answered but leaves no
                // entry in heard_.
                std::string method = action.substr(slash + 1);
                heard_.push_back(method.substr(0, method.rfind("Request")));
            }
            practice::Reply reply =
                core_.handle({in.method, in.target, action, in.body, in.get_header_value("Content-Type")});
            out.status = reply.status;
            out.set_content(reply.body, reply.contentType);
        };
        server_.server.Get(".*", serve);
        server_.server.Post(".*", serve);
        server_.start();

        std::string url = server_.url("/");
        std::string port = url.substr(url.rfind(':') + 1);
        port.pop_back();
        world.http = &client_;
        // The global pointer is cleared before its object is destroyed, so nothing can reach the
        // old request through RG_Root. The webservice is then rebuilt for the new port, and the
        // request facade is made last, when RG_Root::webservice already points at the new one.
        RG_Root::request = nullptr;
        request.reset();
        webservice = std::make_unique<DX_Webservice>("127.0.0.1", port);
        RG_Root::webservice = webservice.get();
        request = std::make_unique<DX_Request>();
        RG_Root::request = request.get();
        mvc->controllerGuest.setServerURLArr({{"127.0.0.1", port, "latihan"}});
    }
    ~AgainstPracticeServer() override {
        // The stack goes before the HTTP client that its requests run on.
        RG_Root::request = nullptr;
        request.reset();
        RG_Root::webservice = nullptr;
        webservice.reset();
        // client_ is a member of this class and is gone before the base destructor runs, so the
        // base's own fake has to be back in place by then.
        world.http = &http;
    }

    /// Runs the main thread until the facade is idle again, with what the server heard meanwhile.
    std::vector<std::string> settle() {
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The body runs at least once, so even a call that is already idle gets its queued work
        // done. The deadline keeps a lost reply from hanging the whole run.
        do {
            queue_.drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (request->isActive() && std::chrono::steady_clock::now() < limit);
        // Runs what was queued after the loop's last drain, so that the models are up to date when
        // the caller reads them.
        queue_.drain();
        EXPECT_FALSE(request->isActive()) << "no reply within ten seconds";
        std::lock_guard guard(lock_);
        // Leaves heard_ empty, so each settle() reports only the requests since the one before.
        // The guard is still held here because the server thread appends to the same vector.
        return std::exchange(heard_, {});
    }

    /// The login form's submit, as the guest controller sends it, and the captcha retry
    /// that its reply may start.
    std::vector<std::string> logIn(const std::string& id) {
        mvc->controllerGuest.setUsername(id);
        mvc->controllerGuest.setPassword(kPassword);
        mvc->controllerGuest.setClientType("3");
        request->playerLogin(id, kPassword, "0.0.0.0", "", "3", RG_Root::SITECODE);
        std::vector<std::string> heard = settle();
        // Still active means that settle() timed out, and a second wait would only cost another
        // ten seconds. More than two entries means that the captcha retry has already been heard.
        if (request->isActive() || heard.size() > 2) {
            return heard;
        }
        // With just the GET and one playerLogin heard, a retry may still be on its way. After a
        // plain login this second round adds nothing, so the result stays at two entries.
        std::vector<std::string> more = settle();
        heard.insert(heard.end(), more.begin(), more.end());
        return heard;
    }

    const std::string& token() const { return mvc->modelUser.token(); }

    /// The catalogue of the table type of this name; the free tables of it, as the table
    /// list would offer them.
    std::vector<DX_TableDetail> freeTablesOf(const std::string& typeName) {
        request->userOpenTableList(token());
        settle();
        const auto& typeIDs = mvc->modelGameSetting.typeNamesTypeIDs();
        auto type = typeIDs.find(typeName);
        EXPECT_NE(type, typeIDs.end()) << typeName;
        // EXPECT_NE does not stop the function, so an unknown type name must not dereference
        // end(); the helper goes on with an empty id and the test is already marked as failed.
        std::string typeID = type == typeIDs.end() ? "" : type->second;
        mvc->controllerInfo.setLatestTableType(typeID);
        request->userSelectTablesType(typeID, token());
        settle();
        std::vector<DX_TableDetail> free;
        for (const DX_TableDetail& table : mvc->modelInfo.tables()) {
            // A table without a player comes either with an empty userID or with the literal text
            // "null".
            if (table.userID.empty() || table.userID == "null") {
                free.push_back(table);
            }
        }
        return free;
    }

    /// The game table's BET and DEAL: the twelve texts as the view reads them from the models.
    void place(int amount, bool deal = false) {
        DX_ModelGame& game = mvc->modelGame;
        // Has to come before the request is built, since the ninth text is read from isLastBet().
        if (deal) {
            mvc->controllerGame.setIsLastBet(true);
        }
        request->userPlaceBet({game.subToken(), std::to_string(mvc->modelUser.gameCredit()),
                               std::to_string(game.numOfBet()), token(),
                               DX_Request::previousBetList(game.previousBet()),
                               std::to_string(deal ? 0 : amount), std::to_string(game.activeTableCredit()),
                               game.fullHouseChoice(), game.isLastBet() ? "true" : "false",
                               std::to_string(mvc->modelInfo.globalWinningHistory().size()),
                               game.isHumanPlay() ? "true" : "false", game.subPlayingToken()});
        // Set before settle(), so the value is in place when the reply is handled. DEAL sends 0 as
        // its amount and repeats the last bet here, read at numOfBet() - 1, so it needs at least
        // one bet in the round.
        mvc->controllerGame.setIncrementalBet(deal ? game.previousBet()[game.numOfBet() - 1] : amount);
        settle();
        // The streamed text is evaluated only when the expectation fails, so back() is not called
        // on an empty list.
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.back().text;
    }
    void deal() { place(0, true); }

    std::int32_t serverBalance(const std::string& id) {
        std::lock_guard guard(lock_);
        // An id without a balance gives -1, which differs from any credit the tests expect.
        return static_cast<std::int32_t>(core_.balance(id).value_or(-1));
    }
    void stackNextDeck(const std::string& id, std::vector<practice::Card> cards) {
        std::lock_guard guard(lock_);
        // The deck is stacked for the table that is current in the client, so a table has to be
        // selected first; stoi() throws on an empty table id.
        core_.stackNextDeck(id, std::stoi(mvc->modelGame.tableID()), std::move(cards));
    }

    std::mutex lock_;  ///< The server thread and the test share the core.
    practice::PracticeServer core_{{.seed = 7, .port = 8477, .clock = {}}};
    std::vector<std::string> heard_;
    // Declared after lock_, core_ and heard_ and so destroyed before them, because its handler
    // uses all three.
    platform::loopback::HttpServer<> server_;
    platform::MainThreadQueue queue_;
    // The last member, so it is destroyed first, before the queue that it holds on to.
    platform::CurlHttpClient client_{queue_};
};

// Builds the expected cards from {face, rank} pairs: {2, 13} is a king of face 2, and {0, 0} a
// card still face down. Each entry is marked needUpdate, as the compared sets have it.
std::vector<DX_CardEntry> cards(std::initializer_list<std::pair<int, int>> faceAndRank) {
    std::vector<DX_CardEntry> out;
    for (auto [face, rank] : faceAndRank) {
        out.push_back({.rank = rank, .face = face, .needUpdate = true});
    }
    return out;
}

TEST_F(AgainstPracticeServer, APlayerLogsInPlaysRoundsAtTwoTablesAndResumesThem) {
    core_.forceCaptcha("4821");
    // The forced captcha turns one login into two attempts, and each attempt fetches a new server
    // token before its playerLogin.
    std::vector<std::string> login = {"GET /varno/resources/now", "playerLogin", "GET /varno/resources/now",
                                      "playerLogin"};
    EXPECT_EQ(logIn("pemain01"), login) << "the demanded captcha, answered once by itself";
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.shown.back().text;
    EXPECT_EQ(screens.current, "screen_announcement");
    EXPECT_EQ(token(), core_.sessionToken("pemain01"));
    EXPECT_EQ(mvc->modelUser.gameCredit(), 100000);
    EXPECT_EQ(mvc->modelUser.loginType(), DX_ModelUser::LOGIN_TO_LOBBY);

    // x5: a first bet of 50, five credits for every unit.
    std::vector<DX_TableDetail> free = freeTablesOf("x5");
    // An ASSERT, because free[0] and free[1] are both used further down.
    ASSERT_GE(free.size(), 2u);
    EXPECT_EQ(mvc->modelInfo.tables().size(), 12u);
    request->userSelectTable(free[0].tableID, token(), "", free[0].tableNames);
    settle();
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.shown.back().text;
    EXPECT_EQ(mvc->modelGame.tableID(), std::to_string(free[0].tableID));
    EXPECT_EQ(mvc->modelGame.tableName(), free[0].tableNames);
    EXPECT_EQ(mvc->modelGame.maxBet(), 50);
    EXPECT_EQ(mvc->modelGame.tableMultiplier(), 5);
    // Copied now, since subToken() follows the current table and changes when the second one is
    // opened.
    const std::string firstSeat = mvc->modelGame.subToken();

    // Four kings, the first two open at positions 0 and 2, the others face down until the end.
    stackNextDeck("pemain01", {{2, 13}, {1, 13}, {4, 13}, {3, 13}, {2, 2}, {3, 5}, {4, 9}});
    std::int32_t paid = 0;
    // At x5 the four bets cost 250, 200, 150 and 100 credits, so paid ends at 700 and the credit
    // at 99300.
    for (int amount : {50, 40, 30, 20}) {
        place(amount);
        paid += amount * 5;
        // The fourth bet ends the round. Its winnings reach the client's credit only at cleanup(),
        // so the two balances are not compared until then.
        if (!mvc->modelGame.isEndOfRound()) {
            EXPECT_EQ(mvc->modelUser.gameCredit(), 100000 - paid) << "a bet costs its amount at once";
            EXPECT_EQ(mvc->modelUser.gameCredit(), serverBalance("pemain01"));
        }
    }
    ASSERT_TRUE(mvc->modelGame.isEndOfRound());
    // Nine entries for seven cards: the dealt row with positions 1 and 3 still hidden, then the
    // two hidden kings, {1, 13} and {3, 13}, at the end.
    EXPECT_EQ(mvc->modelGame.nextCardSet(),
              cards({{2, 13}, {0, 0}, {4, 13}, {0, 0}, {2, 2}, {3, 5}, {4, 9}, {1, 13}, {3, 13}}));
    EXPECT_EQ(mvc->modelGame.winningTag(), DX_Const::WINNING_FOUR_OF_A_KIND_MURNI);
    // Positions in the dealt row, not ranks: 4, 5 and 6 are the three cards beside the kings.
    EXPECT_EQ(mvc->modelGame.kickers(), (std::vector<std::int32_t>{4, 5, 6}));
    EXPECT_EQ(mvc->modelUser.gameCredit(), 100000 - paid) << "the result waits for the clean-up";
    EXPECT_GT(mvc->modelGame.totalWinningAmount(), 0);
    mvc->controllerGame.cleanup();
    EXPECT_EQ(mvc->modelUser.gameCredit(), serverBalance("pemain01"));

    // A round that DEAL ends after two bets: a pair of aces pays the sum of the bets.
    stackNextDeck("pemain01", {{1, 14}, {3, 7}, {2, 14}, {4, 2}, {3, 9}, {1, 4}, {2, 11}});
    place(50);
    place(30);
    deal();
    ASSERT_TRUE(mvc->modelGame.isEndOfRound());
    EXPECT_EQ(mvc->modelGame.nextCardSet().size(), 9u);
    EXPECT_EQ(mvc->modelGame.winningTag(), DX_Const::WINNING_PAIR_ACES);
    // 50 + 30, counted in bet units; the same two bets cost 400 credits at x5.
    EXPECT_EQ(mvc->modelGame.totalWinningAmount(), 80);
    mvc->controllerGame.cleanup();
    EXPECT_EQ(mvc->modelUser.gameCredit(), serverBalance("pemain01"));

    // A second table beside the first; a bet there goes out under its own seat.
    request->userSelectSecondTable(free[1].tableID, token(), "", free[1].tableNames);
    settle();
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.shown.back().text;
    ASSERT_EQ(mvc->modelGame.tableArray()->size(), 2u);
    EXPECT_EQ(mvc->modelGame.currentTable(), 1);
    EXPECT_EQ(mvc->modelGame.tableID(), std::to_string(free[1].tableID));
    EXPECT_NE(mvc->modelGame.subToken(), firstSeat);
    const std::string secondSeat = mvc->modelGame.subToken();
    // place() reads the seat from the current table, so this bet goes to the second table and
    // leaves the first alone.
    place(50);
    EXPECT_EQ(mvc->modelUser.gameCredit(), serverBalance("pemain01"));

    // Logging out without leaving: both tables come back at the next login, the second in
    // mid-round with its bet.
    request->playerLogout(token(), firstSeat, secondSeat);
    EXPECT_EQ(settle(), std::vector<std::string>{"playerLogout"});
    EXPECT_EQ(core_.sessionToken("pemain01"), "");
    // Clears the client's models, so whatever the next login shows about the tables has come from
    // the server.
    mvc->reset();
    EXPECT_EQ(logIn("pemain01"), (std::vector<std::string>{"GET /varno/resources/now", "playerLogin"}));
    EXPECT_EQ(mvc->modelUser.loginType(), DX_ModelUser::LOGIN_RESUMES_TABLES);
    ASSERT_EQ(mvc->modelGame.tableArray()->size(), 2u);
    const DX_TableRecord& resumed = (*mvc->modelGame.tableArray())[1];
    EXPECT_EQ(resumed.subToken, secondSeat);
    EXPECT_EQ(resumed.tableName, free[1].tableNames);
    EXPECT_EQ(resumed.bets, (std::vector<std::int32_t>{50}));
    EXPECT_EQ(resumed.cardSet->size(), 3u);
    EXPECT_EQ(mvc->modelUser.gameCredit(), serverBalance("pemain01"));
}

TEST_F(AgainstPracticeServer, AWrongPasswordIsRefusedWithTheServersMessage) {
    logIn("pemain02");
    mvc->reset();
    // The same id logged in with kPassword just before, so the password is all that differs. The
    // reset in between also dropped the old token, which lets the empty token below show that the
    // refused login stored none.
    mvc->controllerGuest.setPassword("salah");
    request->playerLogin("pemain02", "salah", "0.0.0.0", "", "3", RG_Root::SITECODE);
    settle();
    EXPECT_EQ(dialogs.only(), "ID pemain atau sandi salah.\n\n(KODE ERROR : 3)");
    EXPECT_EQ(token(), "");
}

TEST_F(AgainstPracticeServer, EveryWayOutLeavesTheTablesItWasAskedTo) {
    // One way to log out: how many tables are opened, which of them are to be left, the method
    // expected on the wire, and how many tables the server still holds at the next login.
    struct Way {
        int tables;
        bool leaveFirst, leaveSecond, quit;
        const char* method;
        std::size_t heldAfter;
    };
    // The method follows the number of tables really left: none gives playerLogout, one
    // playerLogout2, two playerLogout3. In the first row both flags are set but no table is open,
    // so it counts as none.
    const Way ways[] = {
        {0, true, true, false, "playerLogout", 0},   {1, true, false, false, "playerLogout2", 0},
        {1, false, false, false, "playerLogout", 1}, {2, true, true, false, "playerLogout3", 0},
        {2, true, false, false, "playerLogout2", 1}, {2, false, true, false, "playerLogout2", 1},
        {2, false, false, false, "playerLogout", 2}, {2, true, true, true, "playerLogout3", 0},
    };
    // The players keep what they do not leave, so they spread over the types to find free tables.
    const char* types[] = {"1c", "10c", "20c", "x2", "x5", "x10"};
    int player = 0;
    for (const Way& way : ways) {
        std::string id = "keluar" + std::to_string(++player);
        SCOPED_TRACE(id + " " + way.method);
        logIn(id);
        // The counter is raised before its first use, so keluar1 takes types[1], "10c", keluar6
        // wraps round to "1c", and keluar7 and keluar8 share "10c" and "20c" with the first two
        // players.
        std::vector<DX_TableDetail> free = freeTablesOf(types[player % 6]);
        ASSERT_GE(free.size(), 2u);
        // A seat that is never opened keeps NO_TABLE, so its leave flag has no effect.
        std::string seats[2] = {DX_Request::NO_TABLE, DX_Request::NO_TABLE};
        for (int t = 0; t < way.tables; ++t) {
            if (t == 0) {
                request->userSelectTable(free[0].tableID, token(), "", free[0].tableNames);
            } else {
                request->userSelectSecondTable(free[1].tableID, token(), "", free[1].tableNames);
            }
            settle();
            seats[t] = mvc->modelGame.subToken();
        }
        // The count runs on through the loop, so each pass compares against its own starting
        // value.
        int exits = native.exits;
        request->playerLogout(token(), seats[0], seats[1], way.leaveFirst, way.leaveSecond, way.quit);
        EXPECT_EQ(settle(), std::vector<std::string>{way.method});
        EXPECT_EQ(core_.sessionToken(id), "");
        EXPECT_EQ(native.exits, exits + (way.quit ? 1 : 0));
        if (!way.quit) {
            EXPECT_EQ(screens.current, "screen_login");
        }

        mvc->reset();
        logIn(id);
        const auto& held = mvc->modelGame.tableArray();
        // With nothing to resume there may be no table array at all, which counts as zero tables.
        EXPECT_EQ(held ? held->size() : 0u, way.heldAfter);
        EXPECT_EQ(mvc->modelUser.loginType(),
                  way.heldAfter > 0 ? DX_ModelUser::LOGIN_RESUMES_TABLES : DX_ModelUser::LOGIN_TO_LOBBY);
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.back().text;
        mvc->reset();
    }
}

TEST_F(AgainstPracticeServer, ClosingATableReleasesItForTheNextLogin) {
    logIn("pemain03");
    std::vector<DX_TableDetail> free = freeTablesOf("10c");
    request->userSelectTable(free[0].tableID, token(), "", free[0].tableNames);
    settle();
    const std::string firstSeat = mvc->modelGame.subToken();
    request->userSelectSecondTable(free[1].tableID, token(), "", free[1].tableNames);
    settle();
    // The second table is the current one, so its seat is the one closed here. The logout that
    // follows leaves no table, and the next login must bring back the first seat alone.
    request->exitTable(token(), mvc->modelGame.subToken());
    EXPECT_EQ(settle(), std::vector<std::string>{"userExitTable"});
    request->playerLogout(token());
    settle();
    mvc->reset();
    logIn("pemain03");
    ASSERT_EQ(mvc->modelGame.tableArray()->size(), 1u);
    EXPECT_EQ((*mvc->modelGame.tableArray())[0].subToken, firstSeat);
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.back().text;
}

}  // namespace
}  // namespace protocol_test
