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
};

struct Reply {
    int status = 200;
    std::string contentType;
    std::string body;
};

/// What one SOAP call did, for a log of the calls served.
struct Served {
    std::string method;
    int errorCode = 0;              ///< The reply's error code; 0 when it carries none.
    std::string userId;             ///< The player the call was for; empty when no session was found.
    std::optional<int64_t> credit;  ///< That player's credit once the call is done.
};

struct Options {
    uint64_t seed = 1;
    int port = 8477;  ///< The port that the properties file names for the game server.
    /// Milliseconds since the Unix epoch; the system clock when empty.
    std::function<int64_t()> clock;
    /// Told of every SOAP call that named a known method, after it was answered.
    std::function<void(const Served&)> onServed = {};
    /// The version that the properties file offers; empty for the client's own, with the
    /// update check off.
    std::string latestVersion = {};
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
    /// of the table positions 0 to 6; the rest of the deck is shuffled.
    void stackNextDeck(const std::string& userId, int tableId, std::vector<Card> cards);

    /// The next call of `method` is answered with this error code and message, and does nothing.
    void forceNextError(const std::string& method, int code, std::string message);

    /// From the next login on, logins must carry this captcha answer until one does.
    void forceCaptcha(std::string answer);

    /// A player's account credit, or nothing for an ID that never logged in.
    std::optional<int64_t> balance(const std::string& userId) const;

    /// The session token of a player who is logged in, or the empty text.
    std::string sessionToken(const std::string& userId) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace practice
