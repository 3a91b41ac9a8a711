#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "PracticeServer.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/display/DisplayObject.h"
#include "support/ClientHarness.h"
#include "support/PracticeServerHttp.h"

namespace scenario {

/// What a monkey's run did, and the first rule it saw broken.
struct MonkeyRun {
    std::uint64_t seed = 0;
    std::size_t inputs = 0;          ///< Inputs given, the one that broke a rule included.
    std::size_t requests = 0;        ///< Requests the client made.
    std::size_t failedRequests = 0;  ///< Of them, those the network failed or the server refused.
    std::size_t balanceChecks = 0;   ///< Idle tables seen, each showing the server's balance.
    std::size_t tablesReached = 0;   ///< Recoveries that reached a table ready for a bet.
    std::size_t bets = 0;            ///< Bets and deals the server took.
    std::size_t restarts = 0;        ///< Times the client quit and was started again.
    std::int64_t clientMs = 0;       ///< Time that passed on the client's clock.
    std::uint64_t digest = 0;        ///< Of every input and request: equal runs have equal digests.
    /// For each of the server's own roads, how often a reply that took it reached the client.
    std::array<std::size_t, practice::kRoadCount> roads{};
    std::string fault;  ///< Empty when every rule held; else the rule, the seed and the last inputs.
};

/// The server's roads that this client never asks for: it sends no credit query.
bool clientNeverAsks(practice::Road road);

/// A player without a plan. From its seed it taps (mostly on what takes taps, sometimes
/// anywhere), drags, types into fields, presses BACK and other keys, turns the wheel,
/// resizes the window, changes the theme and lets time pass, while the network delays
/// replies or fails them in every way and the server refuses calls with its error codes.
///
/// After each input it checks that nothing threw and that a game table at rest shows the
/// server's balance. Every `recoverEvery` inputs, and at the end, it plays on with the
/// network well, as a patient player would, until a table takes a bet: a client that cannot
/// get there within a few minutes is stuck. A client that quits is started again.
///
/// Everything the client sees follows from the seed, so a run is replayed by its seed and
/// its number of inputs.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Gives `inputs` inputs, stopping at the first broken rule.
    MonkeyRun run(std::size_t inputs);

    std::size_t recoverEvery = 500;

private:
    enum class Weather { Calm, Slow, Flaky, Stormy };

    void startClient();
    void input();
    void tapSomething();
    void tapAnywhere();
    void drag();
    void type();
    void pressKey();
    void changeTheme();
    void resize();
    void letTimePass();
    /// A new phase: how the network behaves, and how purposeful the monkey is.
    void changeWeather();
    testing_support::PracticeServerHttp::Fate fateOf(std::size_t number, const std::string& name);

    /// After each input: a client that quit starts again, and a table at rest shows the
    /// server's balance.
    void afterInput();
    bool tableAtRest() const;
    void checkBalance(const char* when);
    /// Plays on, calmly, until a table takes a bet; a fault when none does in time.
    void recover();
    bool patientMove(bool plays);
    std::int64_t presentationLeftMs() const;
    void logIn();
    void chooseTable();

    /// Before a touch begins: the window finds a finger whose release was lost lifted, as SDL
    /// counts it no longer down, and delivers its release where it was last.
    void liftLostFinger();
    void tapAt(platform::Point stagePoint);
    void tapObject(const platform::DisplayObject& object);
    void typeText(const std::string& utf8);
    void clearField();
    void key(int code);
    void step(std::int64_t ms);
    std::int64_t between(std::int64_t low, std::int64_t high);
    /// An index below `count`.
    std::size_t pick(std::size_t count);
    bool chance(double p);
    void note(const std::string& what);
    void fail(const std::string& rule);
    /// The rule broken, the seed, how to replay it and the last inputs.
    std::string replayLine(const std::string& rule) const;
    static void lastWords();

    std::uint64_t seed_;
    std::mt19937_64 random_;
    /// Time over every client started, which the server and the network go by.
    testing_support::ManualClock time_;
    Weather weather_ = Weather::Calm;
    std::size_t weatherLeft_ = 0;
    std::int64_t frameMs_ = 16;  ///< How long a display frame takes in this phase.
    double purpose_ = 0;         ///< How many inputs, of one, a patient player's moves take.
    bool trace_ = false;         ///< Every input and request goes to the standard error as it happens.
    bool recovering_ = false;
    /// Where the drag's finger 1 was when its release was lost; the mouse's own is never lost.
    std::optional<platform::Point> lostFinger_;
    /// How the request that the server is answering fails, if it does.
    std::optional<testing_support::PracticeServerHttp::Failure> failing_;
    int tableTries_ = 0;
    int nicknameTries_ = 0;
    int playerNumber_ = 1;
    std::size_t input_ = 0;
    std::size_t inputsWanted_ = 0;
    std::deque<std::string> recent_;
    MonkeyRun run_;

public:
    practice::PracticeServer server;
    platform::MainThreadQueue mainThread;
    testing_support::PracticeServerHttp http;
    std::unique_ptr<testing_support::ClientHarness> client;
};

}  // namespace scenario
