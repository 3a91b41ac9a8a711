/*
 * Reads elapsed and calendar time from the standard clocks, and draws random numbers from a 64-bit
 * state that moves on by a fixed step at each call.
 */
#include "platform/base/Clock.h"

#include <chrono>
#include <random>

namespace platform {

namespace {
std::int64_t steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SystemClock::SystemClock() : start_(steadyMilliseconds()) {}

std::int64_t SystemClock::milliseconds() const {
    return steadyMilliseconds() - start_;
}

std::int64_t SystemWallClock::epochMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

SeededRandom::SeededRandom()
    : state_((std::uint64_t{std::random_device{}()} << 32) | std::random_device{}()) {}

SeededRandom::SeededRandom(std::uint64_t seed) : state_(seed) {}

double SeededRandom::next() {
    // splitmix64: small, fast and good enough for shuffles and particle jitter.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The top 53 bits, as many as a double holds exactly, are scaled by 2^-53. The largest result
    // is therefore 1 - 2^-53, and 1 itself is never returned.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

}  // namespace platform
