// The game server's replies, into the whole client with its screens and views listening. The
// first byte of an input picks a call and the second how the rest arrives: as the HTTP body
// itself, as the content of the SOAP envelope's "return", or as the payload document that the
// server compresses into "return". The client is brought to where that call is made (the
// login screen, the lobby, the catalogue, a table, a round under way) by the practice
// server's own replies, recorded once when the program starts, and the call goes out as the
// client makes it. After the reply and a few seconds the player must not be stuck: a dialog
// tells what happened, or the mask is off and a screen with something on it is shown, and
// the request facade waits for nothing but a call that is really out.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "PracticeServer.h"
#include "components/DX_ViewInGame.h"
#include "core/DX_CoreMobile.h"
#include "core/DX_MVC.h"
#include "elements/DX_WaitingMask.h"
#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "engine/managers/RG_ScreenManager.h"
#include "engine/tools/RG_DebugTrace.h"
#include "network/DX_Request.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Zlib.h"
#include "platform/display/Input.h"
#include "platform/display/Stage.h"
#include "screens/DX_ScreenMain.h"
#include "support/ClientHarness.h"
#include "tools/DX_ScreenList.h"

namespace {

using testing_support::FakeHttp;

/// Where a call is made. Each state is reached from the one before it.
enum class State { Login, Nickname, Lobby, Types, Catalogue, Table, MidRound };

enum class Wrapping { Body, Return, Payload };
constexpr int kWrappings = 3;
constexpr std::int64_t kWayFrameMs = 250;

/// What the server's envelope looks like around a result.
std::string envelope(const std::string& result) {
    return "<?xml version=\"1.0\"?><S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>"
           "<ns2:reply xmlns:ns2=\"http://ws.varno.example/\"><return>" +
           result + "</return></ns2:reply></S:Body></S:Envelope>";
}

std::string wrapped(Wrapping wrapping, std::string_view input) {
    switch (wrapping) {
        case Wrapping::Body:
            return std::string(input);
        case Wrapping::Return:
            return envelope(std::string(input));
        case Wrapping::Payload:
            return envelope(platform::base64Encode(platform::zlibDeflate(input)));
    }
    return {};
}

/// The key under which a call's recorded reply is kept: the method of a POST, or the path of a GET.
std::string keyOf(const FakeHttp::Call& call) {
    if (call.method == FakeHttp::Method::Post) {
        return call.header("SOAPAction");
    }
    return "GET " + call.url;
}

std::string pathOf(const std::string& url) {
    std::size_t scheme = url.find("://");
    std::size_t slash = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return slash == std::string::npos ? "/" : url.substr(slash);
}

DX_MVC& mvc() {
    return *RG_Root::MVC;
}
DX_Request& request() {
    return *RG_Root::request;
}
const std::string& token() {
    return mvc().modelUser.token();
}
std::string screen() {
    return RG_Root::screenManager->currentAlias();
}
DX_ScreenMain& mainScreen() {
    return *static_cast<DX_ScreenMain*>(RG_Root::screenManager->getScreen(DX_ScreenList::SCREEN_MAIN));
}
bool dialogShown() {
    return RG_Root::popUp->isShown() || RG_Root::confirmation->isShown();
}

/// The whole client on doubles, one for the life of the program: building a root costs far
/// more than a reply.
class Client {
public:
    Client() {
        // The developer's traces would cost more than the replies.
        setRgTraceSink([](std::string_view) {});
        // The practice build: the server list names the practice server, and the versions agree.
        RG_Root::IS_DEVELOPER = false;
        // The practice configuration's keys, which the practice server is built with too.
        RG_BuildSettings settings = testing_support::practiceSettings();
        settings.secretKeyForSimpleEncryption = "Latihan8";
        settings.checksumSeed = 19088743;
        settings.serviceNamespace = "http://ws.varno.example/";
        harness_ = std::make_unique<testing_support::ClientHarness>(
            [] { return std::make_unique<DX_CoreMobile>(); }, std::move(settings));
        DX_ControllerGuest& guest = mvc().controllerGuest;
        guest.setServerURLArr({{"127.0.0.1", "8477", "practice"}});
        guest.setCurrentVersion("1.0.0");
        guest.setLatestVersion("1.0.0");
        guest.setDescriptionWindows("Perbaikan");
        harness_->step(1500);
        fuzz::check(screen() == DX_ScreenList::SCREEN_LOGIN, "the client starts at the login screen");
        // Frames advance the client without being drawn: drawing the stage costs more than
        // all the rest of a frame. What the views show is drawn once, after each reply.
        harness_->platform.window = nullptr;
        // Once through every state with the practice server answering, to record its replies.
        setLive(true);
        reach(State::MidRound);
        setLive(false);
    }

    /// Brings the client back to the login screen, then along the player's way to `state`.
    void reach(State state) {
        reset();
        if (state == State::Login) {
            return;
        }
        logIn();
        settle(3000);
        // A new player reads the announcement and is asked for a nickname.
        harness_->press(platform::Key::Enter);
        settle(2000);
        expect(screen() == DX_ScreenList::SCREEN_NICKNAME, "the nickname screen");
        if (state == State::Nickname) {
            return;
        }
        request().setPlayerNickname(token(), mvc().modelUser.userid(), nickname());
        settle(1000);
        pressOK();
        settle(2000);
        expect(screen() == DX_ScreenList::SCREEN_MAIN, "the lobby");
        if (state == State::Lobby) {
            return;
        }
        request().userOpenTableList(token());
        settle(2000);
        if (state == State::Types) {
            return;
        }
        const auto& types = mvc().modelGameSetting.typeNamesTypeIDs();
        auto x5 = types.find("x5");
        expect(x5 != types.end(), "the table types");
        mvc().controllerInfo.setLatestTableType(x5->second);
        request().userSelectTablesType(x5->second, token());
        settle(2000);
        if (state == State::Catalogue) {
            return;
        }
        const DX_TableDetail& free = freeTable(0);
        request().userSelectTable(free.tableID, token(), "", free.tableNames);
        settle(3000);
        expect(mainScreen().currentComponent() == inGame(), "the game table");
        if (state == State::Table) {
            return;
        }
        harness_->tap(inGame()->buttonBet());
        settle(5000);
        expect(mvc().modelGame.numOfBet() == 1, "a round under way");
    }

    /// The login form's submit. While the practice server answers, each login is a new
    /// player's, so that every pass takes the same way; recorded replies are all the first one's.
    void logIn() {
        DX_ControllerGuest& guest = mvc().controllerGuest;
        guest.setUsername(live_ ? "pemain" + std::to_string(++players_) : "pemain1");
        guest.setPassword("rahasia");
        // As the login view does: the server refuses a login that names no client type.
        guest.setClientType(RG_Root::IS_MOBILE ? "3" : "0");
        guest.submit(nullptr);
    }

    /// A nickname that no other player has taken.
    std::string nickname() const { return "Pemain" + std::to_string(live_ ? players_ : 1); }

    /// The call the client made last, which must still be waiting.
    FakeHttp::Call& sent() {
        fuzz::check(harness_->http.count() > before_ && harness_->http.last().pending(),
                    "the client made the call");
        return harness_->http.last();
    }
    /// Remembers where the calls stand before the call to be answered is made.
    void mark() { before_ = harness_->http.count(); }

    /// Answers the call with the body, or with the practice server's own reply when seeds are
    /// written, and returns the body it was answered with.
    std::string answer(FakeHttp::Call& call, std::string body) {
        if (live_) {
            body = serve(call);
        }
        call.answer(body);
        answered_ = harness_->http.count();
        return body;
    }

    /// A few seconds for the views to react, and what must hold after them.
    void react() {
        // The first second frame by frame, as the views start their answers; then coarser.
        harness_->step(1000);
        for (int i = 0; i < 20; ++i) {
            harness_->frame(100);
        }
        harness_->drawn();
        // Only the player bets: no reply, whatever it holds, sends a bet by itself.
        const auto& made = harness_->http.calls();
        for (std::size_t i = answered_; i < made.size(); ++i) {
            fuzz::check(made[i]->header("SOAPAction").find("userPlaceBet") == std::string::npos,
                        "no bet goes out without the player");
        }
        if (dialogShown()) {
            return;
        }
        fuzz::check(!RG_Root::waitingMask->active() || request().isActive(), "the mask is off");
        fuzz::check(!request().isActive() || pendingCall(), "the request facade waits only for a call out");
        const std::string shown = screen();
        fuzz::check(!shown.empty(), "a screen is shown");
        fuzz::check(shown != DX_ScreenList::SCREEN_MAIN || mainScreen().currentComponent() != nullptr,
                    "the main screen shows a view");
        // At the game table the next bet is open once the reply has played, unless a win
        // waits for the player's tap.
        if (shown == DX_ScreenList::SCREEN_MAIN && mainScreen().currentComponent() == inGame()) {
            fuzz::check(!inGame()->isBusy() || inGame()->waitingForTap() || request().isActive(),
                        "the game table takes the next bet");
        }
    }

    /// The first free table of the catalogue but `skip` of them.
    const DX_TableDetail& freeTable(std::size_t skip) {
        for (const DX_TableDetail& table : mvc().modelInfo.tables()) {
            if ((table.userID.empty() || table.userID == "null") && skip-- == 0) {
                return table;
            }
        }
        fuzz::check(false, "the catalogue has free tables");
        std::abort();
    }

    DX_ViewInGame* inGame() { return static_cast<DX_ViewInGame*>(mainScreen().view("in_game")); }
    testing_support::ClientHarness& harness() { return *harness_; }
    /// Answers from the practice server from now on, a server of its own that starts afresh;
    /// or from the replies recorded.
    void setLive(bool live) {
        live_ = live;
        server_ = live ? std::make_unique<practice::PracticeServer>(
                             practice::Options{.seed = 7,
                                               .port = 8477,
                                               .clock =
                                                   [] {
                                                       return std::int64_t{1798310000000};
                                                   }})
                       : nullptr;
    }

private:
    /// The way back that a player finds whatever happened: a call still out is given up, each
    /// dialog is answered, and the client returns to the login screen.
    void reset() {
        harness_->http.forgetFinished();
        if (request().isActive()) {
            request().cancelRequest();
        }
        for (const auto& call : harness_->http.calls()) {
            if (call->pending() && toGameServer(*call)) {
                call->cut();
            }
        }
        pass(500);
        for (int i = 0; i < 8 && dialogShown(); ++i) {
            if (RG_Root::confirmation->isShown()) {
                RG_Root::confirmation->close();
            } else {
                pressOK();
            }
            pass(1000);
        }
        if (screen() != DX_ScreenList::SCREEN_LOGIN) {
            request().response().gotoLogin();
            pass(2000);
        }
        expect(screen() == DX_ScreenList::SCREEN_LOGIN && !dialogShown() && !request().isActive(),
               "back at the login screen");
    }

    void pressOK() {
        pass(500);
        harness_->tap(RG_Root::popUp->yesButton());
    }

    /// Lets time pass and answers each call the client makes meanwhile, as the server would.
    void settle(std::int64_t ms) {
        for (; ms > 0; ms -= 250) {
            while (FakeHttp::Call* call = pendingCall()) {
                if (live_) {
                    recorded_[keyOf(*call)] = serve(*call);
                }
                auto reply = recorded_.find(keyOf(*call));
                expect(reply != recorded_.end(), "a recorded reply for every call on the way");
                call->answer(reply->second);
            }
            pass(250);
        }
    }

    /// Time on the way to a state passes in frames of a quarter of a second, as on a slow
    /// device: the transitions end the same, in a sixteenth of the frames.
    void pass(std::int64_t ms) {
        for (; ms > 0; ms -= kWayFrameMs) {
            harness_->frame(kWayFrameMs);
        }
    }

    /// The oldest call to the game server still out. The update-properties file that the
    /// start-up asks for stays unanswered: the versions are given by hand.
    FakeHttp::Call* pendingCall() {
        for (const auto& call : harness_->http.calls()) {
            if (call->pending() && toGameServer(*call)) {
                return call.get();
            }
        }
        return nullptr;
    }
    static bool toGameServer(const FakeHttp::Call& call) {
        return call.url.starts_with("http://127.0.0.1:8477/");
    }

    std::string serve(const FakeHttp::Call& call) {
        bool post = call.method == FakeHttp::Method::Post;
        practice::Reply reply =
            server_->handle({post ? "POST" : "GET", pathOf(call.url), post ? call.header("SOAPAction") : "",
                             call.body, call.contentType});
        return reply.body;
    }

    /// A step on the way that fails is a fault of this program, not of the reply under
    /// test; where the client stood tells which.
    static void expect(bool condition, const char* what) {
        if (!condition) {
            std::fprintf(stderr, "on the way to a state, at %s with the dialog \"%s\" %s\n", screen().c_str(),
                         RG_Root::popUp->description().text().c_str(), dialogShown() ? "shown" : "hidden");
        }
        fuzz::check(condition, what);
    }

    std::unique_ptr<testing_support::ClientHarness> harness_;
    std::unique_ptr<practice::PracticeServer> server_;
    std::map<std::string, std::string> recorded_;
    std::size_t before_ = 0;
    std::size_t answered_ = 0;  ///< Calls made up to the answer of the call under test.
    int players_ = 0;
    bool live_ = false;
};

/// One call of the client and the state it is made in. `make` makes the call.
struct Call {
    const char* name;
    State state;
    void (*make)(Client&);
};

void logIn(Client& client) {
    client.logIn();
}

const std::vector<Call>& calls() {
    static const std::vector<Call> all = {
        {"time-token", State::Login, logIn},
        {"login", State::Login,
         [](Client& client) {
             logIn(client);
             // The time token first, as the server gives it; the login itself is answered by the input.
             FakeHttp::Call& time = client.sent();
             client.answer(time, "W,;,1798310000000,;,4821");
         }},
        {"refresh-captcha", State::Login,
         [](Client&) {
             request().refreshCaptcha("captcha");
         }},
        {"forgot-password", State::Login,
         [](Client&) {
             mvc().controllerGuest.getForgotPasswordFormData(nullptr);
         }},
        {"registration", State::Login,
         [](Client&) {
             request().submitPlayerRegistrationFormData({"pemain02", "rahasia", "rahasia", "a@b.c"});
         }},
        {"nickname", State::Nickname,
         [](Client& client) {
             request().setPlayerNickname(token(), mvc().modelUser.userid(), client.nickname());
         }},
        {"open-table-list", State::Lobby,
         [](Client&) {
             request().userOpenTableList(token());
         }},
        {"daily-stats", State::Lobby,
         [](Client&) {
             request().getUserDailyStats(token());
         }},
        {"user-history", State::Lobby,
         [](Client&) {
             request().readUserHistoryRequest(token());
         }},
        {"extra-bonus", State::Lobby,
         [](Client&) {
             request().getExtraBonus(token());
         }},
        {"promo-result", State::Lobby,
         [](Client&) {
             request().getPromoResult(token(), mvc().modelInfo.promoID(), mvc().modelInfo.promoType());
         }},
        {"credit-balance", State::Lobby,
         [](Client&) {
             mvc().controllerUser.refreshCredit();
         }},
        {"credit-modified", State::Lobby,
         [](Client&) {
             request().userIsCreditModified(token());
         }},
        {"save-bank-account", State::Lobby,
         [](Client&) {
             request().saveBankAccount(token(), 1, "Pemain Satu", "1234567890");
         }},
        {"bank-account-form", State::Lobby,
         [](Client&) {
             request().getBankAccountFormData(token());
         }},
        {"deposit-form", State::Lobby,
         [](Client&) {
             request().getDepositNotificationFormData(token());
         }},
        {"save-deposit", State::Lobby,
         [](Client&) {
             request().saveDepositNotification({token(), "1", "50000", "Pemain Satu", "1234567890"});
         }},
        {"withdrawal", State::Lobby,
         [](Client&) {
             request().requestCreditWithdrawal({token(), "50000", "rahasia"});
         }},
        {"change-password", State::Lobby,
         [](Client&) {
             request().submitChangePassword({"rahasia", "baru123", token(), "baru123"});
         }},
        {"big-reward-screenshot", State::Lobby,
         [](Client&) {
             request().submitBigRewardScreenshot(token(), "1", "iVBORw0KGgo=");
         }},
        {"last-activity", State::Lobby,
         [](Client&) {
             request().userUpdateLastActivity("W,;,1798310000000,;,4821", "sandi");
         }},
        {"logout", State::Lobby,
         [](Client&) {
             request().playerLogout(token());
         }},
        {"quit", State::Lobby,
         [](Client&) {
             request().playerLogout(token(), DX_Request::NO_TABLE, DX_Request::NO_TABLE, false, false, true);
         }},
        {"select-tables-type", State::Types,
         [](Client&) {
             const auto& types = mvc().modelGameSetting.typeNamesTypeIDs();
             std::string id = types.empty() ? "1" : types.begin()->second;
             mvc().controllerInfo.setLatestTableType(id);
             request().userSelectTablesType(id, token());
         }},
        {"select-table", State::Catalogue,
         [](Client& client) {
             const DX_TableDetail& free = client.freeTable(0);
             request().userSelectTable(free.tableID, token(), "", free.tableNames);
         }},
        {"move-table", State::Table,
         [](Client& client) {
             const DX_TableDetail& free = client.freeTable(1);
             request().userSelectTable(free.tableID, token(), mvc().modelGame.subToken(), free.tableNames);
         }},
        {"second-table", State::Table,
         [](Client& client) {
             const DX_TableDetail& free = client.freeTable(1);
             request().userSelectSecondTable(free.tableID, token(), "", free.tableNames);
         }},
        {"first-bet", State::Table,
         [](Client& client) {
             client.harness().tap(client.inGame()->buttonBet());
         }},
        {"next-bet", State::MidRound,
         [](Client& client) {
             client.harness().tap(client.inGame()->buttonBet());
         }},
        {"deal", State::MidRound,
         [](Client& client) {
             client.harness().tap(client.inGame()->buttonDeal());
         }},
        {"exit-table", State::Table,
         [](Client&) {
             request().exitTable(token(), mvc().modelGame.subToken());
         }},
        {"logout-at-table", State::MidRound,
         [](Client&) {
             request().playerLogout(token(), mvc().modelGame.subToken());
         }},
        {"leave-table", State::Table,
         [](Client&) {
             request().playerLogout(token(), mvc().modelGame.subToken(), DX_Request::NO_TABLE, true);
         }},
    };
    return all;
}

/// With VARNO_FUZZ_SEEDS naming a folder, the practice server answers each call once and its
/// replies are written there as seeds: whole, and unwrapped down to "return" or the payload.
void writeSeeds(Client& client, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    auto write = [&folder](std::size_t index, const Call& call, Wrapping wrapping, const std::string& body) {
        std::string name = std::string(call.name) + (wrapping == Wrapping::Body     ? ""
                                                     : wrapping == Wrapping::Return ? "-return"
                                                                                    : "-payload");
        std::ofstream out(folder / name, std::ios::binary);
        out << static_cast<char>(index) << static_cast<char>(wrapping) << body;
    };
    for (std::size_t i = 0; i < calls().size(); ++i) {
        const Call& call = calls()[i];
        // A server of its own for each call: the tables that players took stay taken.
        client.setLive(true);
        client.reach(call.state);
        client.mark();
        call.make(client);
        std::string body = client.answer(client.sent(), "");
        client.react();
        write(i, call, Wrapping::Body, body);
        std::size_t open = body.find("<return>");
        std::size_t close = body.rfind("</return>");
        if (open == std::string::npos || close == std::string::npos || close < open) {
            continue;
        }
        std::string result = body.substr(open + 8, close - open - 8);
        std::optional<std::string> compressed = platform::base64Decode(result);
        std::optional<std::string> inflated =
            compressed ? platform::zlibInflate(*compressed, 1 << 24) : std::nullopt;
        if (inflated && !inflated->empty()) {
            write(i, call, Wrapping::Payload, *inflated);
        } else {
            write(i, call, Wrapping::Return, result);
        }
    }
    client.setLive(false);
}

}  // namespace

FUZZ_TARGET(replies) {
    static Client* const client = [] {
        // Kept for the life of the program; the client's statics point into it.
        auto* built = new Client();
        if (const char* seeds = std::getenv("VARNO_FUZZ_SEEDS")) {
            writeSeeds(*built, seeds);
        }
        return built;
    }();
    if (input.size() < 2) {
        return;
    }
    const Call& call = calls()[static_cast<unsigned char>(input[0]) % calls().size()];
    const auto wrapping = static_cast<Wrapping>(static_cast<unsigned char>(input[1]) % kWrappings);
    client->reach(call.state);
    client->mark();
    call.make(*client);
    client->answer(client->sent(), wrapped(wrapping, input.substr(2)));
    client->react();
}
