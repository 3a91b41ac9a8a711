// A seeded monkey plays the whole client while the network delays and fails its calls. Set
// VARNO_MONKEY_SEED (and VARNO_MONKEY_INPUTS) to run one seed in place of the usual ones, as
// a failure's message says to replay it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "scenarios/Monkey.h"

namespace scenario {
namespace {

struct Seeds {
    std::vector<std::uint64_t> seeds;
    std::size_t inputs;
};

Seeds seedsToRun() {
    const char* seed = std::getenv("VARNO_MONKEY_SEED");
    const char* inputs = std::getenv("VARNO_MONKEY_INPUTS");
    if (seed != nullptr && *seed != '\0') {
        return {{std::stoull(seed)}, inputs != nullptr ? std::stoul(inputs) : 2000};
    }
    return {{1, 2, 3}, 1200};
}

MonkeyRun runAndTell(std::uint64_t seed, std::size_t inputs) {
    const auto start = std::chrono::steady_clock::now();
    Monkey monkey(seed);
    MonkeyRun run = monkey.run(inputs);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "monkey seed " << seed << ": " << run.inputs << " inputs in " << seconds << " s ("
              << static_cast<long>(run.inputs / seconds) << " inputs/s), " << run.requests << " requests ("
              << run.failedRequests << " failed), " << run.bets << " bets, " << run.balanceChecks
              << " balance checks, " << run.tablesReached << " tables reached, " << run.restarts
              << " restarts, " << run.clientMs / 1000 << " s of client time, "
              << (run.fault.empty() ? "ok" : "FAILED") << std::endl;
    return run;
}

TEST(Monkey, RandomInputOnAFaultyNetworkNeverBreaksTheClient) {
    const Seeds todo = seedsToRun();
    for (std::uint64_t seed : todo.seeds) {
        const MonkeyRun run = runAndTell(seed, todo.inputs);
        EXPECT_EQ(run.fault, "");
        EXPECT_GT(run.tablesReached, 0u);
    }
}

TEST(Monkey, ASeedReplaysTheSameRun) {
    const MonkeyRun first = Monkey(7).run(300);
    const MonkeyRun again = Monkey(7).run(300);
    EXPECT_EQ(first.digest, again.digest);
    EXPECT_EQ(first.requests, again.requests);
    EXPECT_NE(first.digest, Monkey(8).run(300).digest);
}

}  // namespace
}  // namespace scenario
