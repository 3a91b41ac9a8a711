#pragma once

#include <cstdint>

namespace platform {

/// The program clock: milliseconds since an arbitrary start, never going back.
/// The program uses the steady system clock; tests step a manual one by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t milliseconds() const = 0;
};

/// The wall clock, for texts and tokens that carry the date and time of day.
class WallClock {
public:
    virtual ~WallClock() = default;
    /// Milliseconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t epochMilliseconds() const = 0;
};

/// A random source; the program seeds it from the system, tests from a fixed seed.
class Random {
public:
    virtual ~Random() = default;
    /// A uniformly distributed number in [0, 1).
    virtual double next() = 0;
};

/// The steady clock of the machine, counting from its construction.
class SystemClock final : public Clock {
public:
    SystemClock();
    std::int64_t milliseconds() const override;

private:
    std::int64_t start_;
};

class SystemWallClock final : public WallClock {
public:
    std::int64_t epochMilliseconds() const override;
};

/// A 64-bit generator seeded from the system's entropy, or from a given seed.
class SeededRandom final : public Random {
public:
    SeededRandom();
    explicit SeededRandom(std::uint64_t seed);
    double next() override;

private:
    std::uint64_t state_;
};

}  // namespace platform
