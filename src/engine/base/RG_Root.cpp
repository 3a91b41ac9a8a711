/*
 * Takes the client from the GPU probe to a running frame loop. Profiles are tried one after
 * another until one is accepted; startScene then builds the stage, connects the window's input and
 * adds the application root. The probe's retries are delayed calls on the shared animator, so
 * displayFrame has to be running before a stage exists. Each display frame advances the tweens,
 * then the stage, whose EnterFrame event reaches frameStep after start, and draws last.
 */
#include "engine/base/RG_Root.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/RG_Logger.h"
#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Updater.h"
#include "platform/base/Clock.h"
#include "platform/display/Stage.h"
#include "platform/native/NativeServices.h"
#include "platform/tween/Animator.h"
#include "platform/window/StageInput.h"
#include "platform/window/Window.h"

namespace {
// The probe waits this long between one refused profile and the next.
constexpr double kProbeRetrySeconds = 0.1;
}  // namespace

platform::Rect RG_Root::showAllFit(platform::Rect device) {
    // The smaller ratio keeps the whole stage visible, and the spare space is split evenly. With a
    // 480 by 270 stage, a 1920 by 1200 device gives min(4, 4.44) = 4, so 1920 by 1080 with y moved
    // down by 60.
    const float scale = std::min(device.width / screen.width, device.height / screen.height);
    const float width = screen.width * scale;
    const float height = screen.height * scale;
    return {device.x + (device.width - width) / 2, device.y + (device.height - height) / 2, width, height};
}

void RG_Root::supportsProfile(const std::string& profile,
                              const std::function<void(const std::string&, bool)>& callback) {
    // A missing surface, a refused request and a context-less answer all count as unsupported.
    const bool supported = platform_.window != nullptr && platform_.window->tryProfile(profile);
    callback(profile, supported);
}

void RG_Root::probe(std::size_t index) {
    // Stored before asking, because the answer arrives inside supportsProfile and onProfileAnswer
    // reads the index to pick the next profile.
    probeIndex_ = index;
    supportsProfile(
        std::string(platform::kGpuProfiles[index].name),
        [this](const std::string& profile, bool supported) { onProfileAnswer(profile, supported); });
}

void RG_Root::onProfileAnswer(const std::string& profile, bool supported) {
    if (supported) {
        profile_ = profile;
        startScene();
        return;
    }
    if (probeIndex_ + 1 >= platform::kGpuProfiles.size()) {
        throw std::invalid_argument("no GPU context could be created for profile " + profile);
    }
    probeRetry_ =
        platform::Animator::shared().delayedCall(kProbeRetrySeconds, [this] { probe(probeIndex_ + 1); });
}

void RG_Root::startScene() {
    elapsedMs_ = 0;
    timeScale_ = 1;
    // Set before the next line, since showAllFit reads this static, and the stage below takes its
    // size from it.
    screen = {0, 0, 480, 270};
    viewPort = showAllFit(device_);
    scaleFactor = 2;

    stage_ = std::make_unique<platform::Stage>(screen.width, screen.height);
    stage = stage_.get();
    stage_->setDeviceSize(platform_.window->outputWidth(), platform_.window->outputHeight());
    pausesWhenInactive_ = !IS_MOBILE;
    input_ = std::make_unique<platform::StageInput>(
        *stage_, [this] { onClose(); }, [this](bool active) { onActivation(active); });
    platform_.window->setInputListener(input_.get());

    createAssets();
    // The static stage pointer must be set by now, as the application root's constructor
    // subscribes on it.
    applicationRoot_ = applicationRootFactory_();
    stage_->addChild(*applicationRoot_);
    onRootCreated();
}

void RG_Root::onClose() {
    if (stage_->hasEventListener(CLOSING)) {
        stage_->dispatchEventWith(CLOSING);
    } else if (platform_.native != nullptr) {
        platform_.native->exit();
    }
}

// Only the drawing stops: the frame step, the updater and the tweens go on, so that requests
// time out and marquees keep their pace behind another window.
void RG_Root::onActivation(bool active) {
    // A repeated notice changes nothing. Where pausing is off, rendering_ keeps its initial true.
    if (!pausesWhenInactive_ || rendering_ == active) {
        return;
    }
    rendering_ = active;
    if (active && stage_) {
        // What the window showed may have been painted over meanwhile.
        stage_->invalidate();
    }
}

void RG_Root::removeBackground() {
    if (stage != nullptr) {
        stage->removeOverlay();
    }
}

void RG_Root::resizeHandler() {
    if (stage_ && platform_.window) {
        stage_->setDeviceSize(platform_.window->outputWidth(), platform_.window->outputHeight());
    }
}

void RG_Root::displayFrame(std::int64_t nowMs) {
    // The first frame has no predecessor and counts as 0 seconds, so the tweens don't jump by the
    // clock's whole reading: calls at 1000 and 1016 give 0 and then 0.016.
    const double seconds =
        displayClockStarted_ ? static_cast<double>(nowMs - previousDisplayMs_) / 1000.0 : 0.0;
    displayClockStarted_ = true;
    previousDisplayMs_ = nowMs;
    platform::Animator::shared().advance(seconds);
    if (stage_) {
        stage_->advanceTime(seconds);
        // A frame that draws nothing new gives its time to a picture that is not drawn yet.
        if (platform_.window != nullptr && rendering_ && !stage_->render(*platform_.window)) {
            // Reached when render ran and returned false; while rendering_ is off the condition
            // stops earlier, so nothing is prepared either.
            platform_.window->prepareDeferred();
        }
    }
}

void RG_Root::start() {
    started_ = true;
    stage_->addListener(platform::DisplayEvent::EnterFrame, platform::ListenerKey{this, {1, 0}},
                        [this](platform::Event&) { frameStep(); });
}

void RG_Root::stop() {
    started_ = false;
    if (stage_) {
        stage_->removeListener(platform::DisplayEvent::EnterFrame, platform::ListenerKey{this, {1, 0}});
    }
}

void RG_Root::frameStep() {
    if (!started_) {
        return;
    }
    const std::int64_t now = platform_.clock->milliseconds();
    // Stored before the skeletons and the updater run, because elapsedTime derives from it. The
    // span includes any time spent between stop and start.
    elapsedMs_ = static_cast<double>(now - previousFrameMs_);
    previousFrameMs_ = now;
    advanceSkeletons();
    updater->update(elapsedTime());
}

void RG_Root::setTimescale(double scale) {
    timeScale_ = std::max(0.0, scale);
}

std::uint32_t RG_Root::elapsedTime() const {
    // The cut is made anew on each call and no remainder is carried over: 17 ms at scale 0.5 gives
    // 8.
    return static_cast<std::uint32_t>(elapsedMs_ * timeScale_);
}
