#pragma once

#include <cstdint>

#include "engine/interfaces/IUpdateable.h"
#include "platform/display/DisplayObject.h"

/// A decoration of a theme that lives on the display and may move with the frame loop.
/// The base shows nothing and does nothing.
class DX_Ambience : public platform::Sprite, public IUpdateable {
public:
    virtual void checkVisibility() {}
    void update(std::uint32_t /*elapsed*/) override {}
    /// Takes the decoration off the display and off the updater; it is released after.
    virtual void destroy() {}
};
