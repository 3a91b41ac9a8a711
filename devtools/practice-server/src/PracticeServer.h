#pragma once

#include "Hand.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace practice {

/// One HTTP request as the listener received it.
struct Request {
    std::string method;  ///< "GET" or "POST".
    std::string path;    ///< With its query, if any.
    std::string soapAction;
    std::string body;
    std::string contentType;
};

struct Reply {
    int status = 200;
    std::string contentType;
    std::string body;
};

/// The roads that a server opens on its own side of the game, which a client must follow.
enum class Road {
    CreditAddedInBet,    ///< A bet reply carries `gameCreditAddition`.
    CreditAddedInQuery,  ///< `userIsCreditModified` reports added credit.
    PromoCredit,         ///< A bet reply carries `usedPromoCredit`.
    CreditDiscrepancy,   ///< A bet is refused with `hasCreditDiscrepancy` "true".
    StaleReply,          ///< A bet reply names an older round token than the client's.
    RefusedBet,          ///< A bet refused with code 4 or 10.
    RefusedTableType,    ///< A table type refused with -24.
    IdleSessionEnded,    ///< A call after the session ran out of idle time.
    Captcha,             ///< A login demanded a captcha.
    UpdateOffered,       ///< The properties file offered a newer version.
    TableCredit,         ///< A login resumed a table that holds table credit.
};
inline constexpr size_t kRoadCount = 11;
/// The road's name, as the log and reports print it and `--send` takes it.
const char* roadName(Road road);

/// What one SOAP call, or one fetch of the properties file, did, for a log of the calls served.
struct Served {
    std::string method;             ///< The SOAP method, or the path of the properties file.
    int errorCode = 0;              ///< The reply's error code; 0 when it carries none.
    std::string userId;             ///< The player the call was for; empty when no session was found.
    std::optional<int64_t> credit;  ///< That player's credit once the call is done.
    std::optional<Road> road;       ///< The server's own road that the reply took, if any.
};

/// Cards that a round deals first, in table positions 0 to 6, and the hand that its extra
/// bonus names (0: one drawn at random).
struct Deck {
    std::vector<Card> cards;
    int handBonus = 0;
};

struct Options {
    uint64_t seed = 1;
    int port = 8477;  ///< The port that the properties file names for the game server.
    /// Milliseconds since the Unix epoch; the system clock when empty.
    std::function<int64_t()> clock;
    /// Told of every SOAP call that named a known method, after it was answered.
    std::function<void(const Served&)> onServed = {};
    /// The first rounds started on the server, by any player at any table, deal these cards
    /// first, one list a round in turn; a deck stacked for the player and table comes before.
    std::vector<Deck> decks = {};
    /// The version that the update-properties file offers; the client's own when empty. A
    /// newer one sends the client to its update screen.
    std::string offeredVersion = {};
    /// Now and then, as a live server does by itself, a bet reply adds credit or uses promotion
    /// credit, a bet is refused for a credit discrepancy, with a stale round token or with code
    /// 4 or 10, a table type is refused with -24, the properties file offers a newer version and
    /// a seat held over to the next login carries table credit. Drawn from the seed, apart from
    /// the deal.
    bool nowAndThen = false;
    /// Every login must carry the answer of a captcha drawn for it.
    bool captcha = false;
    /// A session that makes no call for longer than this ends; 0 keeps sessions open.
    int64_t idleTimeoutMs = 0;
    /// The first installer URL of the properties file answers 503, so that the next is tried.
    bool firstInstallerUrlFails = false;
    /// The properties file names a digest that is not the installer's, which a client must refuse.
    bool wrongInstallerDigest = false;
};

/// The practice game server without its sockets: a request goes in, a reply comes out. Play
/// credit only, everything in memory, every random choice drawn from the seed. It is not safe
/// for concurrent use; the listener serialises calls.
class PracticeServer {
public:
    explicit PracticeServer(Options options = {});
    ~PracticeServer();
    PracticeServer(const PracticeServer&) = delete;
    PracticeServer& operator=(const PracticeServer&) = delete;

    /// Never throws: a request that cannot be served gets a SOAP fault or an HTTP error.
    Reply handle(const Request& request);

    // Hooks for tests and scenarios.

    /// The next round that `userId` starts at `tableId` deals these cards first, in the order
    /// of the table positions 0 to 6; the rest of the deck is shuffled. A `handBonus` other than
    /// 0 is the hand that the round's extra bonus names, in place of one drawn at random.
    void stackNextDeck(const std::string& userId, int tableId, std::vector<Card> cards, int handBonus = 0);

    /// The next call of `method` is answered with this error code and message, and does nothing.
    void forceNextError(const std::string& method, int code, std::string message);

    /// From the next login on, logins must carry this captcha answer until one does.
    void forceCaptcha(std::string answer);

    /// The digits that the picture of the captcha now demanded shows, as a player reads them,
    /// or nothing while logins go through without one.
    std::optional<std::string> captchaAnswer() const;

    /// The next call that can take the road takes it: the next bet reply, or the next credit
    /// query, carries `amount` of added credit (or used promotion credit); the next bet is
    /// refused for a discrepancy or with a stale token; the next properties file offers a newer
    /// version; the next login that resumes a table puts `amount` of table credit on it.
    /// `amount` is ignored where it means nothing.
    void sendNext(Road road, int64_t amount = 0);

    /// Puts `units` of table credit on the seat that `userId` holds at `tableId`, as a cashier
    /// would; the client learns of it when it resumes the table.
    void setTableCredit(const std::string& userId, int tableId, int64_t units);

    /// How often each road was sent.
    size_t sent(Road road) const;

    /// The installer that the properties file names, byte for byte.
    const std::string& installer() const;

    /// A player's account credit, or nothing for an ID that never logged in.
    std::optional<int64_t> balance(const std::string& userId) const;

    /// The session token of a player who is logged in, or the empty text.
    std::string sessionToken(const std::string& userId) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace practice
