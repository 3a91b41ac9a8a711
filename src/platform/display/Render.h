#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "platform/base/Geometry.h"
#include "platform/display/Painter.h"

namespace platform {

/// What an object inherits from its ancestors while the display list is flattened: the
/// transform from its own points to device pixels, its combined alpha, blend mode and clip.
struct RenderState {
    Matrix matrix;  ///< Own coordinates to device pixels.
    float alpha = 1;
    BlendMode blend = BlendMode::Normal;
    bool clipped = false;
    Rect clip;  ///< In device pixels; only when `clipped`.
};

/// Collects the triangles of one frame into a FrameList, joining consecutive triangles that
/// share a texture, blend mode and clip into one draw call. A clipped quad that runs along the
/// axes is cut to its clip here, so that it can share a call with its neighbours. Display objects (images,
/// text, particles, skeletons) emit their geometry through it in their own coordinates.
class FrameBuilder {
public:
    explicit FrameBuilder(FrameList& frame) : frame_(frame) {}

    /// A rectangle of a texture: `corners` are top-left, top-right, bottom-left, bottom-right
    /// in the object's own points, with their texture coordinates and tint (0xAARRGGBB,
    /// alpha multiplied by the state's alpha).
    void addQuad(const RenderState& state, TextureId texture, const Vertex (&corners)[4]);

    /// Triangles in the object's own points, three vertices each.
    void addTriangles(const RenderState& state, TextureId texture, std::span<const Vertex> vertices);

    /// From now on, a cover of at least `area` device pixels hides what lies below it; by
    /// default none does.
    void setMinimumCover(float area) { minimumCover_ = area; }

    /// Tells that the next geometry is opaque over `area` (in the object's own points), drawn
    /// upright at full alpha: the triangles drawn so far that it hides are left out, and the
    /// axis-aligned quads that it hides in part are cut to what still shows. Pixels that stay
    /// visible are drawn as before.
    void addCover(const RenderState& state, const Rect& area);

    FrameList& frame() { return frame_; }

private:
    void hide(const Rect& cover);

    DrawCall& callFor(const RenderState& state, TextureId texture);
    DrawCall& callForCut(const RenderState& state, TextureId texture, const Rect& box);

    FrameList& frame_;
    /// Whether every triangle of the last call was cut to its clip on the way in, so that
    /// its clip may grow to take more of them.
    bool lastCallIsCut_ = false;
    float minimumCover_ = std::numeric_limits<float>::infinity();
};

/// A tint (0xRRGGBB) and an alpha in [0, 1] as a vertex colour (0xAARRGGBB).
std::uint32_t vertexColor(std::uint32_t rgb, float alpha);

}  // namespace platform
