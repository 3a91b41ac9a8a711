#pragma once

namespace platform {
class Audio;
class Clock;
class CredentialStore;
class HttpClient;
class LocalStores;
class NativeServices;
class Random;
class WallClock;
class Window;
}  // namespace platform

/// The outside world that the program, or a test, hands to the root. None is owned here;
/// each must outlive the root.
struct RG_Platform {
    /// The device: the GPU profile probe, the painter that frames are drawn through, its
    /// size and input, and the system pointer.
    platform::Window* window = nullptr;
    /// The program clock that the frame step reads.
    const platform::Clock* clock = nullptr;
    platform::WallClock* wallClock = nullptr;
    platform::Random* random = nullptr;
    platform::HttpClient* http = nullptr;
    platform::LocalStores* stores = nullptr;
    platform::CredentialStore* credentials = nullptr;
    platform::NativeServices* native = nullptr;
    platform::Audio* audio = nullptr;
};
