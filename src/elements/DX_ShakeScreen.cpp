/*
 * Shakes a container by setting a fresh random offset at every update until the duration has run
 * out. The offset is absolute, not added to the last one, so the container's rest place must be
 * (0, 0), where `stopShake` puts it.
 */
#include "elements/DX_ShakeScreen.h"

#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Root.h"
#include "platform/base/Clock.h"
#include "platform/display/DisplayObject.h"

DX_ShakeScreen::DX_ShakeScreen(platform::DisplayObject& container, platform::Random* random)
    : container_(container), random_(random) {}

void DX_ShakeScreen::shakeScreen(double duration, double power) {
    if (shaking_) {
        stopShake();
    }
    duration_ = duration;
    power_ = power;
    elapsed_ = 0;
    shaking_ = true;
}

void DX_ShakeScreen::stopShake() {
    shaking_ = false;
    duration_ = 0;
    elapsed_ = 0;
    power_ = 0;
    container_.setPosition(0, 0);
}

double DX_ShakeScreen::draw() {
    platform::Random* random = random_ ? random_ : (RG_Root::platform ? RG_Root::platform->random : nullptr);
    return random ? random->next() : 0.0;
}

void DX_ShakeScreen::update(std::uint32_t elapsed) {
    if (!shaking_) {
        return;
    }
    elapsed_ += elapsed;
    // One magnitude for both axes, each with its own sign: every offset lies on a diagonal.
    const double magnitude = draw() * power_;
    // With power 4 and draws of 0.5, 0.7 and 0.2, the magnitude is 2 and the offset (-2, 2).
    const double x = draw() > 0.5 ? -magnitude : magnitude;
    const double y = draw() > 0.5 ? -magnitude : magnitude;
    container_.setPosition(static_cast<float>(x), static_cast<float>(y));
    // Checked after the move, so the last update ends at rest and not on an offset.
    if (elapsed_ >= duration_) {
        stopShake();
    }
}
