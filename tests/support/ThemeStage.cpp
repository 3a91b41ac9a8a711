/*
 * Points the static registry at this object's own members while it lives, and lets a test move
 * time and touches by hand. The registry, animator, skeleton clock and trace sink are shared by
 * the whole process, so only one stage should be alive at a time.
 */
#include "support/ThemeStage.h"

#include <algorithm>
#include <cmath>

#include "engine/base/RG_Root.h"
#include "engine/tools/RG_DebugTrace.h"
#include "platform/skeleton/SkeletonClock.h"
#include "platform/text/Font.h"
#include "platform/tween/Animator.h"

namespace support {

ThemeStage::ThemeStage() {
    // The sink captures this object, so the destructor has to replace it before the traces are
    // gone.
    setRgTraceSink([this](std::string_view line) { traces.emplace_back(line); });
    platform.audio = &audio;
    stage.setDeviceSize(480, 270);
    stage.addChild(layers);
    layers.layerFront().addChild(animationLayer);
    RG_Root::platform = &platform;
    RG_Root::assets = &startupAssets;
    RG_Root::layers = &layers;
    RG_Root::ANIMATION_LAYER = &animationLayer;
    RG_Root::updater = &updater;
    RG_Root::SHAKER = &shaker;
    RG_Root::themeManager = &themes;
    updater.add(&shaker);
}

ThemeStage::~ThemeStage() {
    RG_Root::themeManager = nullptr;
    RG_Root::SHAKER = nullptr;
    RG_Root::updater = nullptr;
    RG_Root::ANIMATION_LAYER = nullptr;
    RG_Root::layers = nullptr;
    RG_Root::assets = nullptr;
    RG_Root::platform = nullptr;
    // The shared instances outlive the stage; what is left in them would carry on into the next
    // test.
    platform::Animator::shared().clear();
    platform::SkeletonClock::shared().clear();
    platform::clearFonts();
    setRgTraceSink({});
}

void ThemeStage::step(double seconds, double frame) {
    // The last step is shortened to fit: 0.25 seconds in frames of 0.1 gives 0.1, 0.1 and 0.05,
    // which the updater gets as 100, 100 and 50 ms. The tolerance keeps a rounding remainder from
    // adding one more step.
    while (seconds > 1e-9) {
        double dt = std::min(seconds, frame);
        platform::Animator::shared().advance(dt);
        stage.advanceTime(dt);
        platform::SkeletonClock::shared().advanceTime(dt);
        updater.update(static_cast<std::uint32_t>(std::lround(dt * 1000)));
        seconds -= dt;
    }
}

void ThemeStage::drag(std::vector<platform::Point> points) {
    // The list must hold at least one point, since front and back are read unchecked.
    stage.touchBegan(0, points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        stage.touchMoved(0, points[i]);
    }
    stage.touchEnded(0, points.back());
}

}  // namespace support
