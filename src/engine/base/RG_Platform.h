// Interface only: the implementation comes with the engine.
#pragma once

namespace platform {
class HttpClient;
class NativeServices;
class WallClock;
class Random;
}  // namespace platform

/// The outside world that the program, or a test, hands to the root. None is owned here.
struct RG_Platform {
    platform::HttpClient* http = nullptr;
    platform::NativeServices* native = nullptr;
    platform::WallClock* wallClock = nullptr;
    platform::Random* random = nullptr;
};
