#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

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

/// Equal states flatten a subtree alike. The clip counts only where it applies.
bool operator==(const RenderState& a, const RenderState& b);

/// One piece of geometry as the frame builder took it, already in device pixels and cut to
/// its clip: what the builder needs to add it to a frame again without the object that made it.
struct RenderOp {
    enum class Kind : std::uint8_t {
        Quad,       ///< Four corners, top-left, top-right, bottom-left, bottom-right.
        CutQuad,    ///< The same, cut to its clip on the way in; `box` is its extent.
        Triangles,  ///< `count` vertices, three a triangle.
        Cover,      ///< An opaque area, `box`, on whole device pixels.
    };
    Kind kind = Kind::Quad;
    BlendMode blend = BlendMode::Normal;
    bool clipped = false;
    TextureId texture = 0;
    Rect clip;  ///< The state's clip, in device pixels.
    Rect box;
    std::uint32_t first = 0;  ///< Into the record's vertices.
    std::uint32_t count = 0;
};

/// Every piece of geometry of one frame, in order. Each display object remembers which of
/// them it emitted, so that the next frame can take them again from here while nothing in
/// the object's subtree changed.
struct RenderRecord {
    std::vector<RenderOp> ops;
    std::vector<Vertex> vertices;
};

/// The object whose children are being flattened, as they find it: which walk of it this is,
/// and where its pieces begin in this record and in the one before. A child that is taken
/// again as it stands keeps its place relative to its parent's pieces, so its children's
/// places stay good however many frames it is taken again.
struct RenderPlace {
    std::uint64_t walk = 0;  ///< Names this walk of the object; no two walks share a name.
    /// The walk of the object that the previous record holds, or 0 when it holds none.
    std::uint64_t previousWalk = 0;
    std::uint32_t previousBegin = 0;
    std::uint32_t begin = 0;

    /// A name for a new walk.
    static std::uint64_t nextWalk();
};

/// Collects the triangles of one frame into a FrameList, joining consecutive triangles that
/// share a texture, blend mode and clip into one draw call. A clipped quad that runs along the
/// axes is cut to its clip here, so that it can share a call with its neighbours. Display objects (images,
/// text, particles, skeletons) emit their geometry through it in their own coordinates.
class FrameBuilder {
public:
    explicit FrameBuilder(FrameList& frame) : frame_(frame) {}
    /// A builder that writes what it takes into `record` too, and can take again what a
    /// subtree emitted into `previous`, the record of the frame before.
    FrameBuilder(FrameList& frame, RenderRecord& record, const RenderRecord& previous)
        : frame_(frame), record_(&record), previous_(&previous) {}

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

    /// Whether the builder keeps a record, so that subtrees can be taken again from it.
    bool keepsRecord() const { return record_ != nullptr; }
    /// How many pieces the record holds so far.
    std::uint32_t recorded() const {
        return record_ != nullptr ? static_cast<std::uint32_t>(record_->ops.size()) : 0;
    }
    /// Adds again, in order, `count` pieces of the previous record from `begin`, as if their
    /// objects had emitted them once more. False, adding nothing, when it holds no such pieces.
    bool repeat(std::uint32_t begin, std::uint32_t count);

    const RenderPlace& place() const { return place_; }
    void setPlace(const RenderPlace& place) { place_ = place; }

    /// Set while flattening a subtree that holds something drawn anew in every frame, which
    /// keeps the subtree from being taken again as it stands.
    bool drawsAnew() const { return drawsAnew_; }
    void setDrawsAnew(bool anew) { drawsAnew_ = anew; }

private:
    void hide(const Rect& cover);
    void take(RenderOp op, const Vertex* vertices);
    void add(const RenderOp& op, const Vertex* vertices);

    DrawCall& callFor(const RenderOp& op);
    DrawCall& callForCut(const RenderOp& op);

    FrameList& frame_;
    RenderRecord* record_ = nullptr;
    const RenderRecord* previous_ = nullptr;
    bool drawsAnew_ = false;
    RenderPlace place_;
    /// Whether every triangle of the last call was cut to its clip on the way in, so that
    /// its clip may grow to take more of them.
    bool lastCallIsCut_ = false;
    float minimumCover_ = std::numeric_limits<float>::infinity();
};

/// A tint (0xRRGGBB) and an alpha in [0, 1] as a vertex colour (0xAARRGGBB).
std::uint32_t vertexColor(std::uint32_t rgb, float alpha);

}  // namespace platform
