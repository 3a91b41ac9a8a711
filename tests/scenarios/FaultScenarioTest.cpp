// One play-through against the practice server, in the mobile and the desktop build, run again with each of
// its requests failed in each way a network or a server can fail it. Whatever failed, the client must say why
// or let the player try again, a playable table must be reachable again, the credit shown must be the
// server's once a round is cleaned up, and no bet may reach the server twice.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "Captcha.h"
#include "core/DX_MVC.h"
#include "engine/base/RG_Root.h"
#include "platform/codec/Base64.h"
#include "scenarios/Player.h"
#include "tools/DX_Messages.h"

namespace scenario {
namespace {

using Failure = testing_support::PracticeServerHttp::Failure;
using practice::Card;

constexpr const char* kId = "budi01";
constexpr const char* kPassword = "rahasia";
constexpr const char* kTableType = "x10";
constexpr const char* kTableName = "F01";
constexpr const char* kResumedTable = "MEJA\nF01 (x10)";

// Time for the cards of a bet to land; how often a running round is looked at.
constexpr std::int64_t kDealt = 1000;
constexpr std::int64_t kPoll = 100;
// Longer than every time-out a stalled request can meet: the waiting mask's 55 s and the
// transport's idle time-out of a SOAP call.
constexpr std::int64_t kPastTimeOuts = 61000;
constexpr std::int64_t kCoarseFrame = 1000;
// Only where the client ends up counts, not how smoothly it moves there.
constexpr std::int64_t kFrameMs = 100;

// A flush in spades, which pays five times the bet and waits for the player's tap; and seven
// cards that make nothing, a round lost and swept at once.
const std::vector<Card> kWinningHand{{1, 2}, {2, 3}, {1, 5}, {3, 7}, {1, 9}, {1, 11}, {1, 13}};
const std::vector<Card> kLosingHand{{1, 2}, {2, 4}, {3, 6}, {4, 8}, {1, 10}, {2, 12}, {3, 3}};
// Long enough for the biggest count-up of these rounds.
constexpr std::int64_t kRoundAtMost = 20000;

/// The two builds the client ships as: the mobile build of one site and the desktop build of
/// the other. The mobile build finds its site's properties file at two hosts, the desktop build
/// at the two addresses of its settings.
struct Build {
    const char* name;
    bool mobile;
    const char* site;
    const char* propertiesFile;
    const char* nextPropertiesFile;
};
constexpr Build kBuilds[] = {
    {"Mobile", true, "morna", "/jwlegacy/morna/JWMorna77LegacyProperties.txt",
     "/jwlegacy/morna/JWMorna77LegacyProperties.txt"},
    {"Desktop", false, "quellan", "/share/one/version.txt?dl=1", "/share/two/version.txt"},
};

void PrintTo(const Build& build, std::ostream* out) {
    *out << build.name;
}

RG_BuildSettings settingsOf(const Build& build) {
    RG_BuildSettings settings = practiceBuild();
    settings.isMobile = build.mobile;
    settings.siteName = build.site;
    settings.desktopUpdateUrl1 = "http://127.0.0.1:8477/share/one/version.txt?dl=1";
    settings.desktopUpdateUrl2 = "http://127.0.0.1:8477/share/two/version.txt";
    return settings;
}

/// The requests of the play-through, in the order the client makes them: the properties file,
/// the login with its time token, the nickname of the new player, the catalogue, a table, one
/// won round and a lost one of a bet and a deal each, and the logout that leaves the table.
std::vector<std::string> playThroughRequests(const Build& build) {
    return {
        build.propertiesFile, "/varno/resources/now", "playerLogin",      "setPlayerNickname",
        "userOpenTableList",  "userSelectTablesType", "userSelectTable1", "userPlaceBet",
        "userPlaceBet",       "userPlaceBet",         "userPlaceBet",     "playerLogout2",
    };
}

struct FaultKind {
    Failure how;
    const char* name;
};
constexpr FaultKind kFaults[] = {
    {Failure::Refused, "Refused"},     {Failure::CutOff, "CutOff"}, {Failure::Stalled, "Stalled"},
    {Failure::Status500, "Status500"}, {Failure::Empty, "Empty"},   {Failure::Garbage, "Garbage"},
    {Failure::ErrorCode, "ErrorCode"},
};

void PrintTo(const FaultKind& fault, std::ostream* out) {
    *out << fault.name;
}

bool isGet(const std::string& request) {
    return request.front() == '/';
}

std::string codeLine(int code) {
    return "\n\n(KODE ERROR : " + std::to_string(code) + ")";
}

/// Where a run must be once its failed request is over: the dialog shown ("" for none), the
/// screen once the player has pressed its OK, and what the client asked of the server
/// meanwhile by itself. Nothing is ever sent again unasked.
struct Outcome {
    std::string notice;
    std::string screen;
    std::vector<std::string> followUp = {};
};

/// - A reply that did not come, came broken, or came empty where a plain reply was due: the
///   connection is lost, and the login screen follows.
/// - An empty payload of the login or of the table types changes nothing and says nothing;
///   the player simply tries again where they are.
/// - The logout's reply is not looked at: the login screen follows whatever it holds.
/// - A lost properties file is fetched again from the next address, and a lost time token
///   leaves the login to go on with the client's own.
/// - An error code is shown as the server sent it, with its code line, and ends the session;
///   a refused nickname is shown bare, before the login as well.
Outcome expectedOutcome(const Build& build, const std::string& request, Failure how) {
    const std::string errorMessage = testing_support::PracticeServerHttp::kErrorMessage;
    const std::string errorDialog = errorMessage + codeLine(testing_support::PracticeServerHttp::kErrorCode);
    if (request == "/varno/resources/now") {
        return {"", "screen_announcement", {"playerLogin"}};
    }
    if (isGet(request)) {
        return {"", "screen_login", {build.nextPropertiesFile}};
    }
    if (request == "playerLogout2" && (how == Failure::Empty || how == Failure::ErrorCode)) {
        return {"", "screen_login"};
    }
    if (how == Failure::ErrorCode) {
        return request == "setPlayerNickname" ? Outcome{errorMessage, "screen_login"}
                                              : Outcome{errorDialog, "screen_login"};
    }
    if (how == Failure::Empty && request == "playerLogin") {
        return {"", "screen_login"};
    }
    if (how == Failure::Empty && request == "userSelectTablesType") {
        return {"", "screen_main"};
    }
    return {DX_Messages::ERROR_DISCONNECTED_FROM_SERVER, "screen_login"};
}

/// A road of the server's own that a play-through takes: a captcha demanded at its login, or
/// credit added in the reply to its first bet.
struct ServerRoad {
    const char* name;
    practice::Road road;
    std::int64_t amount;
};
constexpr std::int64_t kCreditAdded = 500;
constexpr ServerRoad kRoads[] = {
    {"Captcha", practice::Road::Captcha, 0},
    {"CreditAdded", practice::Road::CreditAddedInBet, kCreditAdded},
};

void PrintTo(const ServerRoad& road, std::ostream* out) {
    *out << road.name;
}

/// The requests of a play-through that takes the road: a demanded captcha brings a second
/// login, with a time token of its own, which the mobile build sends by itself. On the
/// desktop the player asks for another picture first and then types what it shows.
std::vector<std::string> roadRequests(const Build& build, const ServerRoad& road) {
    std::vector<std::string> requests = playThroughRequests(build);
    if (road.road == practice::Road::Captcha) {
        requests.insert(requests.begin() + 3, {"/varno/resources/now", "playerLogin"});
        if (!build.mobile) {
            requests.insert(requests.begin() + 3, "refreshCaptcha");
        }
    }
    return requests;
}

/// The requests that the road brings or changes, each of which the matrix fails.
std::vector<std::size_t> roadRequestsToFail(const Build& build, const ServerRoad& road) {
    if (road.road == practice::Road::Captcha) {
        // The login refused for its captcha, the desktop's new picture, and the login that answers it.
        return build.mobile ? std::vector<std::size_t>{2, 3, 4} : std::vector<std::size_t>{2, 3, 4, 5};
    }
    return {7};  // the first bet, whose reply adds the credit
}

/// The player of the play-through, with a hand on every step and a record of what the
/// client must not do twice.
class FaultyPlayThrough {
public:
    /// The request with this number (none by default) fails this way.
    explicit FaultyPlayThrough(const Build& build, std::size_t failedAt = SIZE_MAX,
                               Failure how = Failure::Refused, const ServerRoad* road = nullptr)
        : player([&](testing_support::PracticeServerHttp& http) { http.failRequest(failedAt, how); },
                 settingsOf(build)) {
        player.client.frameMs = kFrameMs;
        if (road != nullptr) {
            player.server.sendNext(road->road, road->amount);
        }
    }

    Player player;

    /// The steps of the play-through in turn, stopping after the one that made request
    /// `failedAt` (none stop when it is past the end).
    void play(std::size_t failedAt) {
        const std::vector<std::function<void()>> steps{
            [&] { player.step(Player::kSettle); },
            [&] { submitLogin(); },
            [&] { refreshCaptcha(); },
            [&] { answerCaptcha(); },
            [&] { confirmAnnouncement(); },
            [&] { setNickname(); },
            [&] {
                player.openMenu();
                player.tap("DAFTAR MEJA");
                player.step(Player::kSettle);
            },
            [&] {
                player.tap(kTableType);
                player.step(Player::kSettle);
            },
            [&] {
                player.tap(kTableName);  // selects the row
                player.step(Player::kSettle);
                player.tap(kTableName);  // and joins its table
                player.step(Player::kSettle);
            },
            [&] {
                player.stackNextDeck(kWinningHand);
                tapBet("BET");
            },
            [&] {
                tapBet("DEAL");
                awaitNextRound();
            },
            [&] {
                player.stackNextDeck(kLosingHand);
                tapBet("BET");
            },
            [&] {
                tapBet("DEAL");
                awaitNextRound();
            },
            [&] { logOut(); },
        };
        for (const auto& step : steps) {
            step();
            if (player.http.requests().size() > failedAt || testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }

    /// Lets the failed request run out. The time-outs of a stalled one pass in frames of a
    /// second: coarse enough to be quick, fine enough that the transport's idle time-out and
    /// the waiting mask's still come in their true order.
    void settle() {
        player.step(Player::kSettle);
        if (player.http.inFlight() > 0) {
            for (std::int64_t t = 0; t < kPastTimeOuts; t += kCoarseFrame) {
                player.client.frame(kCoarseFrame);
            }
            player.step(Player::kSettle);
        }
    }

    /// Whatever the client shows, goes on as a player would until a table takes a bet: past
    /// dialogs, through a login, the announcement and the nickname, into the held table or
    /// to the table through the catalogue. Fails the test when no table is reached.
    void reachPlayableTable() {
        for (int attempt = 0; attempt < 12; ++attempt) {
            if (!player.screen.notice().empty()) {
                player.tap("OK");
                player.step(Player::kSettle);
                continue;
            }
            const std::string screen = player.currentScreen();
            if (screen == "screen_login") {
                submitLogin();
            } else if (screen == "screen_captcha") {
                // With no picture to read the player asks for one.
                RG_Root::MVC->modelGuest.imageCaptcha().empty() ? refreshCaptcha() : answerCaptcha();
            } else if (screen == "screen_announcement") {
                confirmAnnouncement();
            } else if (screen == "screen_nickname") {
                setNickname();
            } else if (screen == "screen_chose_table") {
                player.tap(kResumedTable);
                player.step(Player::kSettle);
            } else if (player.atTable()) {
                if (player.screen.isEnabled("BET") || player.screen.isEnabled("DEAL")) {
                    return;
                }
                player.step(Player::kSettle);
                if (player.tableWaitsForTap()) {
                    player.tapTable();
                }
            } else {
                player.joinTable(kTableType, kTableName);
            }
            if (testing::Test::HasFatalFailure()) {
                return;
            }
        }
        FAIL() << "no playable table reached; the screen is " << player.currentScreen() << ", the dialog \""
               << player.screen.notice() << "\"";
    }

    /// Ends the round at the table, whether it was resumed in mid-round or not begun.
    void finishRound() {
        if (!player.screen.isEnabled("DEAL")) {
            player.stackNextDeck(kLosingHand);
            tapBet("BET");
        }
        tapBet("DEAL");
        awaitNextRound();
    }

    /// Lets the round's result run, tapping to count a win as the player would, until the
    /// table takes the next bet.
    void awaitNextRound() {
        for (std::int64_t t = 0; t < kRoundAtMost && !player.screen.isEnabled("BET"); t += kPoll) {
            player.step(kPoll);
            if (player.tableWaitsForTap()) {
                player.tapTable();
            }
        }
    }

    /// Calls of this method that the server answered with this code.
    std::size_t served(const std::string& method, int code) const {
        std::size_t count = 0;
        for (const practice::Served& call : player.served) {
            count += call.method == method && call.errorCode == code ? 1 : 0;
        }
        return count;
    }

    int betTaps = 0;  ///< Taps on BET and DEAL; each may send one bet, never more.

private:
    void submitLogin() {
        player.submitLogin(kId, kPassword);
        player.step(Player::kSettle);
    }

    void refreshCaptcha() {
        if (player.currentScreen() == "screen_captcha") {
            player.tap("PERBARUI");
            player.step(Player::kSettle);
        }
    }

    /// Types what the captcha's picture shows: the server's answer when the picture is the
    /// one the server drew for it, else the digits of an older picture, which are wrong.
    void answerCaptcha() {
        if (player.currentScreen() != "screen_captcha") {
            return;
        }
        std::string reading = player.server.captchaAnswer().value_or("0000");
        if (RG_Root::MVC->modelGuest.imageCaptcha() !=
            platform::base64Encode(practice::captchaPng(reading))) {
            for (char& digit : reading) {
                digit = static_cast<char>('0' + (digit - '0' + 1) % 10);
            }
        }
        player.fill("inputCaptcha", reading);
        player.tap("OK");
        player.step(Player::kSettle);
    }

    void confirmAnnouncement() {
        player.tap("OK");
        player.step(Player::kSettle);
    }

    void setNickname() {
        if (player.currentScreen() != "screen_nickname") {
            return;
        }
        player.fill("inputNickname", "Budi");
        player.tap("OK");
        player.step(Player::kSettle);
        if (player.screen.notice() == "Nama samaran berhasil disimpan.") {
            player.tap("OK");
            player.step(Player::kSettle);
        }
    }

    void tapBet(const char* label) {
        ++betTaps;
        player.tap(label);
        player.step(kDealt);
        if (player.screen.notice() == creditAddedNotice()) {
            player.tap("OK");
            player.step(kDealt);
        }
    }

    static std::string creditAddedNotice() {
        std::string text = DX_Messages::NOTIF_CREDIT_SUCCESSFULLY_ADDED;
        return text.replace(text.find("{value}"), 7, std::to_string(kCreditAdded));
    }

    void logOut() {
        player.openMenu();
        player.tap("LOGOUT");
        player.step(kDealt);
        player.tap("Ya");
        player.step(Player::kSettle);
    }
};

class PlayThrough : public testing::TestWithParam<Build> {};

TEST_P(PlayThrough, MakesTheRequestsThatTheFaultsAreMadeIn) {
    FaultyPlayThrough run(GetParam());
    run.play(SIZE_MAX);
    std::vector<std::string> made;
    for (const auto& request : run.player.http.requests()) {
        made.push_back(request.name);
    }
    EXPECT_EQ(made, playThroughRequests(GetParam()));
    EXPECT_EQ(run.player.currentScreen(), "screen_login");
    // Two bets of 50 units of ten credits, and a flush that paid five times one of them.
    EXPECT_EQ(run.player.serverBalance(), 100000 - 2 * 50 * 10 + 5 * 50 * 10);
}

INSTANTIATE_TEST_SUITE_P(EachBuild, PlayThrough, testing::ValuesIn(kBuilds),
                         [](const testing::TestParamInfo<Build>& info) {
                             return std::string(info.param.name);
                         });

/// What every failed request must leave behind: a playable table that shows the server's
/// credit before and after a round, and no bet sent without a tap or twice.
void expectPlayableTableWithTheServersCredit(FaultyPlayThrough& run) {
    run.reachPlayableTable();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    EXPECT_EQ(run.player.creditShown(), run.player.serverBalance());
    run.finishRound();
    EXPECT_EQ(run.player.screen.notice(), "");
    EXPECT_TRUE(run.player.screen.isEnabled("BET"));
    EXPECT_EQ(run.player.creditShown(), run.player.serverBalance());
    EXPECT_LE(run.player.http.count("userPlaceBet"), static_cast<std::size_t>(run.betTaps))
        << "a bet was sent again without a tap";
    EXPECT_EQ(run.served("userPlaceBet", -22), 0u) << "a bet the server had taken came again";
}

using Cell = std::tuple<Build, std::size_t, FaultKind>;
class FailedRequest : public testing::TestWithParam<Cell> {};

TEST_P(FailedRequest, IsExplainedAndThePlayerGetsBackToAPlayableTable) {
    const auto [build, index, fault] = GetParam();
    const std::string request = playThroughRequests(build)[index];
    FaultyPlayThrough run(build, index, fault.how);
    run.play(index);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(run.player.http.requests().size(), index) << "the play-through never made the request";
    ASSERT_EQ(run.player.http.requests()[index].name, request);

    run.settle();
    const Outcome expected = expectedOutcome(build, request, fault.how);
    EXPECT_EQ(run.player.screen.notice(), expected.notice);
    if (!expected.notice.empty()) {
        run.player.tap("OK");
        run.player.step(Player::kSettle);
    }
    EXPECT_EQ(run.player.currentScreen(), expected.screen);
    std::vector<std::string> followUp;
    for (std::size_t i = index + 1; i < run.player.http.requests().size(); ++i) {
        followUp.push_back(run.player.http.requests()[i].name);
    }
    EXPECT_EQ(followUp, expected.followUp);

    expectPlayableTableWithTheServersCredit(run);
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_EQ(run.player.http.inFlight(), 0u);
    for (const char* selection : {"userSelectTable1", "userSelectTable2"}) {
        EXPECT_EQ(run.served(selection, -23), 0u) << "a table held by the player was not offered at login";
    }
}

std::vector<Cell> matrix() {
    std::vector<Cell> cells;
    for (const Build& build : kBuilds) {
        const std::vector<std::string> requests = playThroughRequests(build);
        for (std::size_t i = 0; i < requests.size(); ++i) {
            for (const FaultKind& fault : kFaults) {
                // Only a SOAP call carries an error code.
                if (fault.how != Failure::ErrorCode || !isGet(requests[i])) {
                    cells.emplace_back(build, i, fault);
                }
            }
        }
    }
    return cells;
}

std::string cellName(const testing::TestParamInfo<Cell>& info) {
    const auto [build, index, fault] = info.param;
    std::string request = playThroughRequests(build)[index];
    std::string name = std::string(build.name) + "_" + std::to_string(index) + "_";
    for (char c : request) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name + "_" + fault.name;
}

INSTANTIATE_TEST_SUITE_P(EachRequestEachWay, FailedRequest, testing::ValuesIn(matrix()), cellName);

using RoadRun = std::tuple<Build, ServerRoad>;
class RoadPlayThrough : public testing::TestWithParam<RoadRun> {};

std::vector<RoadRun> roadRuns() {
    std::vector<RoadRun> runs;
    for (const Build& build : kBuilds) {
        for (const ServerRoad& road : kRoads) {
            runs.emplace_back(build, road);
        }
    }
    return runs;
}

TEST_P(RoadPlayThrough, MakesTheRequestsOfTheRoadAndEndsWithTheServersBalance) {
    const auto [build, road] = GetParam();
    FaultyPlayThrough run(build, SIZE_MAX, Failure::Refused, &road);
    run.play(SIZE_MAX);
    std::vector<std::string> made;
    for (const auto& request : run.player.http.requests()) {
        made.push_back(request.name);
    }
    EXPECT_EQ(made, roadRequests(build, road));
    EXPECT_EQ(run.player.currentScreen(), "screen_login");
    const std::int64_t added = road.road == practice::Road::CreditAddedInBet ? kCreditAdded : 0;
    EXPECT_EQ(run.player.serverBalance(), 100000 - 2 * 50 * 10 + 5 * 50 * 10 + added);
    EXPECT_EQ(run.player.server.sent(road.road), 1u);
}

INSTANTIATE_TEST_SUITE_P(EachBuild, RoadPlayThrough, testing::ValuesIn(roadRuns()),
                         [](const testing::TestParamInfo<RoadRun>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

using RoadCell = std::tuple<Build, ServerRoad, std::size_t, FaultKind>;
class FailedRoadRequest : public testing::TestWithParam<RoadCell> {};

// The invariants of the matrix, on the requests that a road of the server's own brings.
TEST_P(FailedRoadRequest, LeavesThePlayerAPlayableTableWithTheServersCredit) {
    const auto [build, road, index, fault] = GetParam();
    const std::string request = roadRequests(build, road)[index];
    FaultyPlayThrough run(build, index, fault.how, &road);
    run.play(index);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(run.player.http.requests().size(), index) << "the play-through never made the request";
    ASSERT_EQ(run.player.http.requests()[index].name, request);

    run.settle();
    expectPlayableTableWithTheServersCredit(run);
}

std::vector<RoadCell> roadMatrix() {
    std::vector<RoadCell> cells;
    for (const auto& [build, road] : roadRuns()) {
        for (const std::size_t index : roadRequestsToFail(build, road)) {
            for (const FaultKind& fault : kFaults) {
                if (fault.how != Failure::ErrorCode || !isGet(roadRequests(build, road)[index])) {
                    cells.emplace_back(build, road, index, fault);
                }
            }
        }
    }
    return cells;
}

std::string roadCellName(const testing::TestParamInfo<RoadCell>& info) {
    const auto [build, road, index, fault] = info.param;
    return std::string(build.name) + "_" + road.name + "_" + std::to_string(index) + "_" + fault.name;
}

INSTANTIATE_TEST_SUITE_P(EachRoadRequestEachWay, FailedRoadRequest, testing::ValuesIn(roadMatrix()),
                         roadCellName);

}  // namespace
}  // namespace scenario
