#pragma once

#include <cstdint>

#include "engine/interfaces/IUpdateable.h"

namespace platform {
class DisplayObject;
class Random;
}  // namespace platform

/// Jolts a container (the layer stack) along the diagonals for a short time.
class DX_ShakeScreen : public IUpdateable {
public:
    /// `random`: null stands for the registry's random source.
    explicit DX_ShakeScreen(platform::DisplayObject& container, platform::Random* random = nullptr);

    /// Stops a shake under way, then shakes for `duration` ms by up to `power` points.
    void shakeScreen(double duration = 300, double power = 4);
    /// Back to rest at (0, 0).
    void stopShake();
    bool shaking() const { return shaking_; }

    void update(std::uint32_t elapsed) override;

private:
    double draw();

    platform::DisplayObject& container_;
    platform::Random* random_;
    double elapsed_ = 0;
    double duration_ = 0;
    double power_ = 0;
    bool shaking_ = false;
};
