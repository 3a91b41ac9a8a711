// The in-process server double fails a chosen request the way a network would.
#include "support/PracticeServerHttp.h"

#include <gtest/gtest.h>

#include <optional>

#include "PracticeServer.h"
#include "platform/base/MainThreadQueue.h"
#include "support/FakeWindow.h"

namespace {

using testing_support::PracticeServerHttp;
using Failure = PracticeServerHttp::Failure;
using Kind = platform::HttpError::Kind;

constexpr const char* kNow = "http://127.0.0.1:8477/varno/resources/now";

// Both members stay empty until a callback runs, which is how the tests tell "no answer yet" from
// a success or an error.
struct Outcome {
    std::optional<std::string> body;
    std::optional<platform::HttpError> error;
};

class ServerDouble : public testing::Test {
protected:
    // The caller must keep the returned handle, since dropping it cancels the request. The
    // callbacks hold `outcome` by reference, so it has to outlive them.
    platform::HttpRequest fetch(Outcome& outcome) {
        return http.get(
            {kNow, 1000}, [&outcome](std::string body) { outcome.body = std::move(body); },
            [&outcome](const platform::HttpError& error) { outcome.error = error; });
    }

    practice::PracticeServer server{practice::Options{7, 8477, [] {
                                                          return std::int64_t{1798310000000};
                                                      }}};
    platform::MainThreadQueue mainThread;
    testing_support::ManualClock clock;
    // Declared last because it refers to the server, the queue and the clock above.
    PracticeServerHttp http{server, mainThread, &clock};
};

TEST_F(ServerDouble, AnswersOnTheNextDrainNeverInsideTheCall) {
    Outcome outcome;
    auto request = fetch(outcome);
    EXPECT_FALSE(outcome.body);
    mainThread.drain();
    ASSERT_TRUE(outcome.body);
    // rfind with position 0 looks at the start alone, so this is a prefix test; the number is the
    // fixture's fixed server time.
    EXPECT_EQ(outcome.body->rfind("W,;,1798310000000,;,", 0), 0u);

    Outcome dropped;
    fetch(dropped);  // the handle dies at once: nothing is served
    mainThread.drain();
    EXPECT_FALSE(dropped.body || dropped.error);
    // Two requests were made, but the dropped one never reached the server.
    EXPECT_EQ(http.handled("/varno/resources/now"), 1u);
}

TEST_F(ServerDouble, FailsAChosenRequestInEachWay) {
    struct Case {
        Failure how;
        std::optional<Kind> error;  ///< Empty: the request succeeds with a body.
        int status;
        bool reachesServer;
    };
    // The last column separates failures before the server, which leave it untouched, from those
    // after it, where the server has handled the call although the client gets no proper answer.
    const Case cases[] = {
        {Failure::Refused, Kind::Network, 0, false}, {Failure::CutOff, Kind::Network, 0, true},
        {Failure::Stalled, Kind::Timeout, 0, true},  {Failure::Status500, Kind::Status, 500, false},
        {Failure::Empty, std::nullopt, 0, true},     {Failure::Garbage, std::nullopt, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        // Requests are numbered from 0, so the current count is the number of the next one; the
        // failure must be set before fetch() makes it.
        const std::size_t number = http.requests().size();
        http.failRequest(number, c.how);
        Outcome outcome;
        auto request = fetch(outcome);
        mainThread.drain();
        if (c.how == Failure::Stalled) {
            EXPECT_FALSE(outcome.body || outcome.error) << "nothing before the idle time-out";
            // Matches the 1000 ms time-out that fetch() passes, so the next drain reports the
            // stall.
            clock.now += 1000;
            mainThread.drain();
        }
        EXPECT_EQ(http.requests().at(number).reachedServer, c.reachesServer);
        if (c.error) {
            ASSERT_TRUE(outcome.error);
            EXPECT_EQ(outcome.error->kind, *c.error);
            EXPECT_EQ(outcome.error->status, c.status);
        } else {
            ASSERT_TRUE(outcome.body);
            // One check serves both cases: an empty body contains no marker, and neither does the
            // garbage.
            EXPECT_EQ(outcome.body->find("W,;,"), std::string::npos) << "not the server's answer";
        }
    }
    // The next request is served again.
    Outcome outcome;
    auto request = fetch(outcome);
    mainThread.drain();
    EXPECT_TRUE(outcome.body && !outcome.body->empty());
    // Neither the failed requests nor the served ones may linger in the double.
    EXPECT_EQ(http.inFlight(), 0u);
}

}  // namespace
