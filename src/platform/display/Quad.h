#pragma once

#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace platform {

/// A rectangle of one colour (0xRRGGBB), `width` by `height` points from its origin.
/// Setting its width or height resizes it rather than scaling it.
class Quad : public DisplayObject {
public:
    Quad(float width, float height, std::uint32_t rgb = 0xFFFFFF);

    std::uint32_t color() const override { return color_; }
    void setColor(std::uint32_t rgb) override;

    void setSize(float width, float height);
    void setWidth(float w) override;
    void setHeight(float h) override;

    Rect localBounds() const override { return {0, 0, w_, h_}; }

protected:
    void draw(FrameBuilder& builder, const RenderState& state) const override;

private:
    float w_;
    float h_;
    std::uint32_t color_;
};

}  // namespace platform
