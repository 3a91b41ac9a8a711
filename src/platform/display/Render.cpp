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

// The clip as the painter applies it: each edge on the nearest pixel line.
Rect onPixelLines(const Rect& r) {
    const float left = std::round(r.x);
    const float top = std::round(r.y);
    return {left, top, std::max(0.0f, std::round(r.right()) - left),
            std::max(0.0f, std::round(r.bottom()) - top)};
}

// A quad (top-left, top-right, bottom-left, bottom-right) whose edges run along the axes,
// whose texture coordinates follow them and whose corners share one colour: cutting it to a
// rectangle leaves the same pixels as the painter's clip would.
bool cuttable(const Vertex (&q)[4]) {
    return q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[2].x && q[1].x == q[3].x && q[0].u == q[2].u &&
           q[1].u == q[3].u && q[0].v == q[1].v && q[2].v == q[3].v && q[0].color == q[1].color &&
           q[0].color == q[2].color && q[0].color == q[3].color && q[0].x != q[1].x && q[0].y != q[2].y;
}

// Cuts a cuttable quad to `clip`; false when nothing of it is left.
bool cut(Vertex (&q)[4], const Rect& clip) {
    const float x0 = q[0].x, x1 = q[1].x, y0 = q[0].y, y1 = q[2].y;
    const float left = std::max(std::min(x0, x1), clip.x);
    const float right = std::min(std::max(x0, x1), clip.right());
    const float top = std::max(std::min(y0, y1), clip.y);
    const float bottom = std::min(std::max(y0, y1), clip.bottom());
    if (right <= left || bottom <= top) {
        return false;
    }
    // Texture coordinates along each edge at the new ends; a mirrored quad keeps its order.
    auto along = [](float a, float b, float ta, float tb, float at) {
        return ta + (tb - ta) * (at - a) / (b - a);
    };
    const float u0 = q[0].u, u1 = q[1].u, v0 = q[0].v, v1 = q[2].v;
    const float newX0 = x0 < x1 ? left : right, newX1 = x0 < x1 ? right : left;
    const float newY0 = y0 < y1 ? top : bottom, newY1 = y0 < y1 ? bottom : top;
    const float newU0 = along(x0, x1, u0, u1, newX0), newU1 = along(x0, x1, u0, u1, newX1);
    const float newV0 = along(y0, y1, v0, v1, newY0), newV1 = along(y0, y1, v0, v1, newY1);
    const std::uint32_t color = q[0].color;
    q[0] = {newX0, newY0, newU0, newV0, color};
    q[1] = {newX1, newY0, newU1, newV0, color};
    q[2] = {newX0, newY1, newU0, newV1, color};
    q[3] = {newX1, newY1, newU1, newV1, color};
    return true;
}

Rect boundsOf(const Vertex (&q)[4]) {
    const float left = std::min(q[0].x, q[1].x), top = std::min(q[0].y, q[2].y);
    return {left, top, std::max(q[0].x, q[1].x) - left, std::max(q[0].y, q[2].y) - top};
}

bool encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

Rect unionOf(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}
}  // namespace

DrawCall& FrameBuilder::callFor(const RenderState& state, TextureId texture) {
    auto& calls = frame_.calls;
    if (!calls.empty()) {
        DrawCall& last = calls.back();
        if (last.texture == texture && last.blend == state.blend && last.clipped == state.clipped &&
            (!state.clipped || last.clip == state.clip)) {
            lastCallIsCut_ = false;
            return last;
        }
    }
    lastCallIsCut_ = false;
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

// A quad already cut to its clip may join the call before it whatever that call's clip,
// as long as the clip does not cut it again: text and pictures in neighbouring clipped
// areas (the marquees of a bar) then share one call.
DrawCall& FrameBuilder::callForCut(const RenderState& state, TextureId texture, const Rect& box) {
    auto& calls = frame_.calls;
    if (!calls.empty()) {
        DrawCall& last = calls.back();
        if (last.texture == texture && last.blend == state.blend) {
            if (!last.clipped || encloses(last.clip, box)) {
                return last;
            }
            if (lastCallIsCut_) {
                last.clip = unionOf(last.clip, box);
                return last;
            }
        }
    }
    DrawCall call;
    call.texture = texture;
    call.blend = state.blend;
    call.clipped = true;
    call.clip = onPixelLines(state.clip);
    call.firstVertex = static_cast<std::uint32_t>(frame_.vertices.size());
    calls.push_back(call);
    lastCallIsCut_ = true;
    return calls.back();
}

void FrameBuilder::addQuad(const RenderState& state, TextureId texture, const Vertex (&corners)[4]) {
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        quad[i] = transformed(state, corners[i]);
    }
    DrawCall* call = nullptr;
    if (state.clipped && cuttable(quad)) {
        if (!cut(quad, onPixelLines(state.clip))) {
            return;
        }
        call = &callForCut(state, texture, boundsOf(quad));
    } else {
        call = &callFor(state, texture);
    }
    // Two triangles: top-left, top-right, bottom-left, then top-right, bottom-right, bottom-left.
    static constexpr int order[6] = {0, 1, 2, 1, 3, 2};
    for (int i : order) {
        frame_.vertices.push_back(quad[i]);
    }
    call->vertexCount += 6;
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
