/*
 * Compares frames for exact equality and gives painters a fallback for deferred textures, which
 * runs the source and hands its pixels to createTexture.
 */
#include "platform/display/Painter.h"

#include <algorithm>

namespace platform {

namespace {
bool sameVertex(const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color == b.color;
}
// The clip counts only when both calls are clipped, so a leftover rectangle in unclipped calls
// makes no difference.
bool sameCall(const DrawCall& a, const DrawCall& b) {
    return a.texture == b.texture && a.blend == b.blend && a.clipped == b.clipped &&
           (!a.clipped || a.clip == b.clip) && a.firstVertex == b.firstVertex &&
           a.vertexCount == b.vertexCount;
}
}  // namespace

bool operator==(const FrameList& a, const FrameList& b) {
    // Equal sizes let the loops below index both lists with one counter.
    if (a.clearColor != b.clearColor || a.vertices.size() != b.vertices.size() ||
        a.calls.size() != b.calls.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.calls.size(); ++i) {
        if (!sameCall(a.calls[i], b.calls[i])) {
            return false;
        }
    }
    for (std::size_t i = 0; i < a.vertices.size(); ++i) {
        if (!sameVertex(a.vertices[i], b.vertices[i])) {
            return false;
        }
    }
    return true;
}

// By value, as the painters that keep the sources take them; this one only calls the first.
// NOLINTBEGIN(performance-unnecessary-value-param)
TextureId Painter::createDeferredTexture(int width, int height, PixelSource source, bool smooth,
                                         PixelRows /*rows*/) {
    std::optional<Bitmap> pixels = source ? source() : std::nullopt;
    if (!pixels || pixels->width != width || pixels->height != height) {
        // A missing source, a failed one and a bitmap of another size all end here. Negative sizes
        // become 0 before the cast to size_t, which would wrap them to huge counts; 2 by 3 gives
        // 24 zero bytes.
        pixels = Bitmap{std::max(width, 0), std::max(height, 0), {}};
        pixels->rgba.resize(static_cast<std::size_t>(pixels->width) *
                            static_cast<std::size_t>(pixels->height) * 4);
    }
    return createTexture(*pixels, smooth);
}
// NOLINTEND(performance-unnecessary-value-param)

}  // namespace platform
