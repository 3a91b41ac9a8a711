#pragma once

#include <cstdint>
#include <string_view>

#include "interfaces/IRightClickManagerCompatible.h"
#include "platform/display/Quad.h"

/// A coloured quad that tells its owner about the right mouse button through the event
/// "RIGHTCLICK" (not bubbling), with the text "pressed", "lifted" or "releaseOutside".
class DX_QuadElement : public platform::Quad, public IRightClickManagerCompatible {
public:
    static constexpr std::string_view RIGHTCLICK = "RIGHTCLICK";

    DX_QuadElement(float width, float height, std::uint32_t color = 0xFFFFFF, bool premultipliedAlpha = true);

    void rightDown() override;
    void rightUp() override;
    void rightReleaseOutside() override;
    /// The bounds in the coordinates of the display root: stage points.
    platform::Rect getRightClickBounds() override;
};
