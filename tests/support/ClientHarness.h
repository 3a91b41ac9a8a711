#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Root.h"
#include "platform/display/DisplayObject.h"
#include "support/FakeHttp.h"
#include "support/FakeWindow.h"
#include "support/ManualCredentialStore.h"
#include "support/MemoryStores.h"
#include "support/RecordingNativeServices.h"
#include "support/SilentAudio.h"

namespace platform {
class MainThreadQueue;
}

namespace testing_support {

/// Another network for the harness's client: HTTP in place of `ClientHarness::http`, and the
/// queue through which it hands its replies to the main thread, drained before every frame.
struct HarnessNetwork {
    platform::HttpClient* http = nullptr;
    platform::MainThreadQueue* mainThread = nullptr;
};

/// Build settings of a mobile practice build, as tests use them.
RG_BuildSettings practiceSettings();

/// A whole client root on doubles: a hand-stepped clock, a window that records frames, HTTP
/// that waits for the test, stores in memory, and silent audio. Time moves only through
/// `step`, which runs display frames of at most `frameMs`, each advancing the tween ticker, the
/// display list and the frame loop. The application root is the one the test gives, or a
/// plain sprite.
class ClientHarness {
public:
    /// `applicationRoot` stands for the application root class. `settings` go into the
    /// registry before the root is made.
    explicit ClientHarness(RG_Root::ApplicationRootFactory applicationRoot = {},
                           RG_BuildSettings settings = practiceSettings(), HarnessNetwork network = {});
    ~ClientHarness();

    /// Lets `ms` milliseconds pass, in display frames of at most `frameMs`.
    void step(std::int64_t ms);
    /// One display frame exactly `ms` after the previous one.
    void frame(std::int64_t ms);

    /// A touch that begins and ends at a point of the stage, or over the centre of an object.
    void tap(platform::Point stagePoint);
    void tap(const platform::DisplayObject& object);
    /// A key pressed and released.
    void press(int keyCode);

    /// The object a touch at the point would reach.
    platform::DisplayObject* objectAt(platform::Point stagePoint) const;
    /// The frame the window would draw now, rendered afresh.
    const platform::FrameList& drawn();

    RG_Root& root() { return *root_; }
    platform::Stage& stage() const { return *RG_Root::stage; }

    ManualClock clock;
    FixedRandom random;
    FakeWindow window;
    FakeHttp http;
    MemoryStores stores;
    ManualCredentialStore credentials;
    RecordingNativeServices native;
    SilentAudio audio;
    RG_Platform platform;
    /// The longest frame of `step`: a display's frame by default. A test that reads only where
    /// the client ends up may take longer frames, each of which costs as much to draw.
    std::int64_t frameMs = 16;

private:
    platform::MainThreadQueue* mainThread_ = nullptr;
    std::unique_ptr<RG_Root> root_;
};

}  // namespace testing_support
