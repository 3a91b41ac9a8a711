#include "platform/display/Render.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::uint32_t vertexColor(std::uint32_t rgb, float alpha) {
    auto a = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    return (a << 24) | (rgb & 0xFFFFFF);
}

namespace {
Vertex transformed(const RenderState& state, const Vertex& v) {
    Point p = state.matrix.apply({v.x, v.y});
    float alpha = static_cast<float>(v.color >> 24) / 255.0f * state.alpha;
    return {p.x, p.y, v.u, v.v, vertexColor(v.color, alpha)};
}
}  // namespace

DrawCall& FrameBuilder::callFor(const RenderState& state, TextureId texture) {
    auto& calls = frame_.calls;
    if (!calls.empty()) {
        DrawCall& last = calls.back();
        if (last.texture == texture && last.blend == state.blend && last.clipped == state.clipped &&
            (!state.clipped || last.clip == state.clip)) {
            return last;
        }
    }
    DrawCall call;
    call.texture = texture;
    call.blend = state.blend;
    call.clipped = state.clipped;
    if (state.clipped) {
        call.clip = state.clip;
    }
    call.firstVertex = static_cast<std::uint32_t>(frame_.vertices.size());
    calls.push_back(call);
    return calls.back();
}

void FrameBuilder::addQuad(const RenderState& state, TextureId texture, const Vertex (&corners)[4]) {
    DrawCall& call = callFor(state, texture);
    // Two triangles: top-left, top-right, bottom-left, then top-right, bottom-right, bottom-left.
    static constexpr int order[6] = {0, 1, 2, 1, 3, 2};
    for (int i : order) {
        frame_.vertices.push_back(transformed(state, corners[i]));
    }
    call.vertexCount += 6;
}

void FrameBuilder::addTriangles(const RenderState& state, TextureId texture,
                                std::span<const Vertex> vertices) {
    std::size_t count = vertices.size() - vertices.size() % 3;
    if (count == 0) {
        return;
    }
    DrawCall& call = callFor(state, texture);
    for (std::size_t i = 0; i < count; ++i) {
        frame_.vertices.push_back(transformed(state, vertices[i]));
    }
    call.vertexCount += static_cast<std::uint32_t>(count);
}

}  // namespace platform
