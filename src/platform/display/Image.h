#pragma once

#include <cstdint>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

/// A texture drawn at its size in points from the origin, tinted by its colour.
/// Setting its width or height scales it.
class Image : public DisplayObject {
public:
    Image() = default;
    explicit Image(Texture texture) : texture_(std::move(texture)) {}

    const Texture& texture() const { return texture_; }
    /// Takes the new texture at the current scale (so a larger texture shows larger).
    void setTexture(Texture texture);

    std::uint32_t color() const override { return color_; }
    void setColor(std::uint32_t rgb) override;

    Rect localBounds() const override { return {0, 0, texture_.width(), texture_.height()}; }

protected:
    void draw(FrameBuilder& builder, const RenderState& state) const override;

private:
    Texture texture_;
    std::uint32_t color_ = 0xFFFFFF;
};

/// A texture cut into a three-by-three grid: the corners keep their size, the edges stretch
/// along one axis and the centre along both. `grid` is the centre rectangle, in the texture's
/// points. Setting its width or height resizes it; when it is smaller than its corners, the
/// corners shrink in proportion.
class NineSlice : public DisplayObject {
public:
    NineSlice(Texture texture, Rect grid);

    const Texture& texture() const { return texture_; }
    void setTexture(Texture texture);
    const Rect& grid() const { return grid_; }
    void setGrid(Rect grid);

    std::uint32_t color() const override { return color_; }
    void setColor(std::uint32_t rgb) override;

    void setSize(float width, float height);
    void setWidth(float w) override;
    void setHeight(float h) override;

    Rect localBounds() const override { return {0, 0, w_, h_}; }

protected:
    void draw(FrameBuilder& builder, const RenderState& state) const override;

private:
    Texture texture_;
    Rect grid_;
    float w_;
    float h_;
    std::uint32_t color_ = 0xFFFFFF;
};

}  // namespace platform
