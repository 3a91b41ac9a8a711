/*
 * Runs a spectator's frame loop from elapsed milliseconds, and ties its place on the display and
 * updater to its lifetime.
 */
#include "themes/DX_Spectator.h"

#include <cmath>

#include "engine/base/RG_Root.h"
#include "engine/base/RG_Updater.h"
#include "engine/elements/RG_LayeredSprite.h"

DX_Spectator::DX_Spectator(std::vector<platform::Texture> frames, float x, float y, float scaleX,
                           float scaleY)
    : frames_(std::move(frames)) {
    if (!frames_.empty()) {
        image_.setTexture(frames_.front());
    }
    addChild(image_);
    setPosition(x, y);
    setScaleX(scaleX);
    setScaleY(scaleY);
    setTouchable(false);
    if (RG_Root::layers != nullptr) {
        RG_Root::layers->layerAmbientFront().addChild(*this);
    }
    if (RG_Root::updater != nullptr) {
        RG_Root::updater->add(this);
    }
    checkVisibility();
}

DX_Spectator::~DX_Spectator() {
    destroy();
}

void DX_Spectator::checkVisibility() {
    setVisible(true);
}

void DX_Spectator::update(std::uint32_t elapsed) {
    if (!visible() || frames_.empty()) {
        return;
    }
    // Four frames make a loop of 2 seconds: 200 ms after 1.9 the time wraps to 0.1, which is frame
    // 0. The texture is set only when the frame changes.
    const double loop = static_cast<double>(frames_.size()) / kFramesPerSecond;
    seconds_ = std::fmod(seconds_ + elapsed / 1000.0, loop);
    const auto next = static_cast<std::size_t>(seconds_ * kFramesPerSecond) % frames_.size();
    if (next != frame_) {
        frame_ = next;
        image_.setTexture(frames_[frame_]);
    }
}

// Runs twice in a theme's unload, first by the explicit call and then from the destructor, so it
// must stay repeatable.
void DX_Spectator::destroy() {
    if (RG_Root::updater != nullptr) {
        RG_Root::updater->remove(this);
    }
    removeFromParent();
}
