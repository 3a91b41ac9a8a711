#pragma once

#include "platform/base/Geometry.h"

/// Something that takes presses and releases of the right mouse button over its bounds.
class IRightClickManagerCompatible {
public:
    virtual ~IRightClickManagerCompatible() = default;
    virtual void rightDown() = 0;
    virtual void rightUp() = 0;
    /// The button came up elsewhere, whether or not it went down over this target.
    virtual void rightReleaseOutside() = 0;
    /// In stage points.
    virtual platform::Rect getRightClickBounds() = 0;
};
