#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/Image.h"
#include "themes/DX_Ambience.h"

/// A spectator of the sport theme: a looping frame animation at 2 frames a second, standing
/// on the ambient layer below the screens and advancing with the frame loop while visible.
class DX_Spectator : public DX_Ambience {
public:
    static constexpr double kFramesPerSecond = 2;

    /// Puts itself on the ambient layer and on the updater of the registry.
    DX_Spectator(std::vector<platform::Texture> frames, float x, float y, float scaleX, float scaleY);
    ~DX_Spectator() override;

    void checkVisibility() override;
    void update(std::uint32_t elapsed) override;
    void destroy() override;

    std::size_t currentFrame() const { return frame_; }

private:
    std::vector<platform::Texture> frames_;
    platform::Image image_;
    double seconds_ = 0;  ///< Into the loop.
    std::size_t frame_ = 0;
};
