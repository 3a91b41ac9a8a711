#pragma once

#include "platform/display/DisplayObject.h"

/// Seven fixed display layers inside one root layer, bottom to top. They are created once
/// and never replaced.
class RG_LayeredSprite : public platform::Sprite {
public:
    RG_LayeredSprite();

    platform::Sprite& layerRoot() { return root_; }
    platform::Sprite& layerStaticBackground() { return staticBackground_; }
    platform::Sprite& layerAmbientBottom() { return ambientBottom_; }
    platform::Sprite& layerBottom() { return bottom_; }
    /// Below the middle layer: what stands here is drawn under the screens.
    platform::Sprite& layerAmbientFront() { return ambientFront_; }
    platform::Sprite& layerMiddle() { return middle_; }
    platform::Sprite& layerFront() { return front_; }
    platform::Sprite& layerStaticForeground() { return staticForeground_; }

private:
    platform::Sprite root_;
    platform::Sprite staticBackground_;
    platform::Sprite ambientBottom_;
    platform::Sprite bottom_;
    platform::Sprite ambientFront_;
    platform::Sprite middle_;
    platform::Sprite front_;
    platform::Sprite staticForeground_;
};
