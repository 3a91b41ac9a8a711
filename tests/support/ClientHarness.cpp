/*
 * Builds a whole client root on test doubles and drives it by hand. The constructor points the
 * platform struct at the harness's own members, fills the static settings, lets the program object
 * build the root and takes it over. After that, time passes through frame, while taps and key
 * presses go straight to the stage.
 */
#include "support/ClientHarness.h"

#include <algorithm>

#include "VarnoMobileOstrel.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/display/Stage.h"

namespace testing_support {

RG_BuildSettings practiceSettings() {
    RG_BuildSettings settings;
    settings.siteName = "morna";
    settings.isMobile = true;
    settings.siteCodeMorna = "MORNAPRACTICE001";
    settings.siteCodeQuellan = "QUELLANPRACTICE1";
    settings.version = "1.0.0";
    return settings;
}

ClientHarness::ClientHarness(RG_Root::ApplicationRootFactory applicationRoot, RG_BuildSettings settings,
                             HarnessNetwork network)
    : mainThread_(network.mainThread) {
    platform.window = &window;
    platform.clock = &clock;
    platform.random = &random;
    // With another network given, the member http gets no request and its record stays empty.
    platform.http = network.http != nullptr ? network.http : &http;
    platform.stores = &stores;
    platform.credentials = &credentials;
    platform.native = &native;
    platform.audio = &audio;
    if (!applicationRoot) {
        applicationRoot = [] {
            return std::make_unique<platform::Sprite>();
        };
    }
    RG_Root::settings = std::move(settings);
    VarnoMobileOstrel program(platform, std::move(applicationRoot));
    root_ = program.release();
    // Displays a first frame at time 0, so a test starts from a client that has been drawn once.
    frame(0);
}

ClientHarness::~ClientHarness() = default;

void ClientHarness::frame(std::int64_t ms) {
    clock.now += ms;
    // Drained after the clock moves and before the display, so a queued task with a deadline sees
    // this frame's time.
    if (mainThread_ != nullptr) {
        mainThread_->drain();
    }
    root_->displayFrame(clock.now);
}

void ClientHarness::step(std::int64_t ms) {
    while (ms > 0) {
        // With frameMs at 16, step(40) runs frames of 16, 16 and 8. A frameMs above zero is
        // required for the loop to end, and a step of zero or less runs no frame.
        const std::int64_t next = std::min(ms, frameMs);
        frame(next);
        ms -= next;
    }
}

void ClientHarness::tap(platform::Point stagePoint) {
    const platform::Point device = stage().toDevice(stagePoint);
    stage().touchBegan(0, device);
    stage().touchEnded(0, device);
}

void ClientHarness::tap(const platform::DisplayObject& object) {
    const platform::Rect box = object.bounds(&stage());
    tap(platform::Point{box.x + box.width / 2, box.y + box.height / 2});
}

void ClientHarness::press(int keyCode) {
    platform::KeyPress key;
    key.keyCode = keyCode;
    stage().keyDown(key);
    stage().keyUp(key);
}

platform::DisplayObject* ClientHarness::objectAt(platform::Point stagePoint) const {
    return stage().hitTestStage(stagePoint);
}

const platform::FrameList& ClientHarness::drawn() {
    stage().invalidate();
    stage().render(window);
    // The reference is to the window's own record, which the next draw overwrites.
    return window.last;
}

}  // namespace testing_support
