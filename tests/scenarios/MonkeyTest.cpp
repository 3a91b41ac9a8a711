// A seeded monkey plays the whole client while the network delays and fails its calls. Set
// VARNO_MONKEY_SEED (and VARNO_MONKEY_INPUTS) to run that one seed in place of the usual
// ones, as a failure's message says to replay it; scripts/soak runs many seeds that way.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "scenarios/Monkey.h"

namespace scenario {
namespace {

// A few seeds, briefly: enough for every kind of input and failure to come up.
constexpr std::size_t kBriefInputs = 400;

const char* setting(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

std::vector<std::uint64_t> seedsToRun() {
    if (const char* seed = setting("VARNO_MONKEY_SEED")) {
        return {std::stoull(seed)};
    }
    return {1, 2, 3};
}

std::size_t inputsToGive() {
    const char* inputs = setting("VARNO_MONKEY_INPUTS");
    return inputs != nullptr ? std::stoul(inputs) : kBriefInputs;
}

class MonkeySeed : public testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeySeed, NeverBreaksTheClientOnAFaultyNetwork) {
    const auto start = std::chrono::steady_clock::now();
    Monkey monkey(GetParam());
    monkey.recoverEvery = 200;
    const MonkeyRun run = monkey.run(inputsToGive());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // One line that scripts/soak reads.
    std::cout << "monkey seed " << run.seed << ": " << run.inputs << " inputs in " << seconds << " s, "
              << static_cast<long>(static_cast<double>(run.inputs) / seconds) << " inputs/s; " << run.requests
              << " requests, " << run.failedRequests << " failed; " << run.bets << " bets; "
              << run.balanceChecks << " balance checks; " << run.tablesReached << " tables reached; "
              << run.restarts << " restarts; " << run.clientMs / 1000 << " s on the client's clock; "
              << "roads";
    for (std::size_t road = 0; road < practice::kRoadCount; ++road) {
        if (!clientNeverAsks(static_cast<practice::Road>(road))) {
            std::cout << " " << practice::roadName(static_cast<practice::Road>(road)) << "="
                      << run.roads[road];
        }
    }
    std::cout << "; " << (run.fault.empty() ? "ok" : "FAILED") << std::endl;
    EXPECT_EQ(run.fault, "");
    EXPECT_GT(run.tablesReached, 0u);
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeySeed, testing::ValuesIn(seedsToRun()));

TEST(Monkey, ASeedReplaysTheSameRun) {
    const MonkeyRun first = Monkey(7).run(150);
    const MonkeyRun again = Monkey(7).run(150);
    EXPECT_EQ(first.digest, again.digest);
    EXPECT_EQ(first.requests, again.requests);
    EXPECT_EQ(first.balanceChecks, again.balanceChecks);
    EXPECT_NE(first.digest, Monkey(8).run(150).digest);
}

}  // namespace
}  // namespace scenario
