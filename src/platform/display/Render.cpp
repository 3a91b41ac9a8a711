#include "platform/display/Render.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

std::uint32_t vertexColor(std::uint32_t rgb, float alpha) {
    auto a = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    return (a << 24) | (rgb & 0xFFFFFF);
}

namespace {
Vertex transformed(const RenderState& state, const Vertex& v) {
    Point p = state.matrix.apply({v.x, v.y});
    if (state.alpha == 1) {
        return {p.x, p.y, v.u, v.v, v.color};
    }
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

bool within(const Rect& r, const Vertex& v) {
    return v.x >= r.x && v.y >= r.y && v.x <= r.right() && v.y <= r.bottom();
}

bool sameVertex(const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color == b.color;
}

// Whether six vertices are the two triangles of a quad as addQuad writes them.
bool isQuad(const Vertex* v) {
    return sameVertex(v[3], v[1]) && sameVertex(v[5], v[2]);
}

void pushQuad(std::vector<Vertex>& vertices, const Vertex (&q)[4]) {
    for (int i : {0, 1, 2, 1, 3, 2}) {
        vertices.push_back(q[i]);
    }
}

// Writes what of the quad `q` (top-left, top-right, bottom-left, bottom-right) lies outside
// `cover`: the quad itself, nothing, or the bands above and below the cover and the pieces
// on its left and right. The pieces meet on the cover's pixel lines, so each pixel is drawn
// by exactly one of them, from the same texture coordinates as before.
void pushUncovered(std::vector<Vertex>& vertices, const Vertex (&q)[4], const Rect& cover) {
    if (!cuttable(q)) {
        if (!(within(cover, q[0]) && within(cover, q[1]) && within(cover, q[2]) && within(cover, q[3]))) {
            pushQuad(vertices, q);
        }
        return;
    }
    const Rect box = boundsOf(q);
    if (box.intersection(cover).empty()) {
        pushQuad(vertices, q);
        return;
    }
    const float middleTop = std::max(box.y, cover.y);
    const float middleBottom = std::min(box.bottom(), cover.bottom());
    const Rect pieces[4] = {
        {box.x, box.y, box.width, cover.y - box.y},
        {box.x, cover.bottom(), box.width, box.bottom() - cover.bottom()},
        {box.x, middleTop, cover.x - box.x, middleBottom - middleTop},
        {cover.right(), middleTop, box.right() - cover.right(), middleBottom - middleTop}};
    for (const Rect& piece : pieces) {
        Vertex part[4] = {q[0], q[1], q[2], q[3]};
        if (!piece.empty() && cut(part, piece)) {
            pushQuad(vertices, part);
        }
    }
}

/// Geometry of `count` vertices drawn with the state's blend and clip.
RenderOp drawnOp(RenderOp::Kind kind, const RenderState& state, TextureId texture, std::uint32_t count) {
    RenderOp op;
    op.kind = kind;
    op.blend = state.blend;
    op.clipped = state.clipped;
    op.texture = texture;
    op.clip = state.clip;
    op.count = count;
    return op;
}

}  // namespace

bool operator==(const RenderState& a, const RenderState& b) {
    const Matrix& m = a.matrix;
    const Matrix& n = b.matrix;
    return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty &&
           a.alpha == b.alpha && a.blend == b.blend && a.clipped == b.clipped &&
           (!a.clipped || a.clip == b.clip);
}

std::uint64_t RenderPlace::nextWalk() {
    // Names run on for the life of the process, never again from the start: a child that
    // remembers a walk of a parent since destroyed must not take it for a walk of another.
    static std::uint64_t last = 0;
    return ++last;
}

DrawCall& FrameBuilder::callFor(const RenderOp& op) {
    auto& calls = frame_.calls;
    if (!calls.empty()) {
        DrawCall& last = calls.back();
        if (last.texture == op.texture && last.blend == op.blend && last.clipped == op.clipped &&
            (!op.clipped || last.clip == op.clip)) {
            lastCallIsCut_ = false;
            return last;
        }
    }
    lastCallIsCut_ = false;
    DrawCall call;
    call.texture = op.texture;
    call.blend = op.blend;
    call.clipped = op.clipped;
    if (op.clipped) {
        call.clip = op.clip;
    }
    call.firstVertex = static_cast<std::uint32_t>(frame_.vertices.size());
    calls.push_back(call);
    return calls.back();
}

// A quad already cut to its clip may join the call before it whatever that call's clip,
// as long as the clip does not cut it again: text and pictures in neighbouring clipped
// areas (the marquees of a bar) then share one call.
DrawCall& FrameBuilder::callForCut(const RenderOp& op) {
    auto& calls = frame_.calls;
    if (!calls.empty()) {
        DrawCall& last = calls.back();
        if (last.texture == op.texture && last.blend == op.blend) {
            if (!last.clipped || encloses(last.clip, op.box)) {
                return last;
            }
            if (lastCallIsCut_) {
                last.clip = unionOf(last.clip, op.box);
                return last;
            }
        }
    }
    DrawCall call;
    call.texture = op.texture;
    call.blend = op.blend;
    call.clipped = true;
    call.clip = onPixelLines(op.clip);
    call.firstVertex = static_cast<std::uint32_t>(frame_.vertices.size());
    calls.push_back(call);
    lastCallIsCut_ = true;
    return calls.back();
}

// Every piece goes through here, so that the record holds the frame's pieces in order.
void FrameBuilder::take(RenderOp op, const Vertex* vertices) {
    if (record_ != nullptr) {
        op.first = static_cast<std::uint32_t>(record_->vertices.size());
        record_->vertices.insert(record_->vertices.end(), vertices, vertices + op.count);
        record_->ops.push_back(op);
    }
    add(op, vertices);
}

void FrameBuilder::add(const RenderOp& op, const Vertex* vertices) {
    switch (op.kind) {
        case RenderOp::Kind::Quad:
        case RenderOp::Kind::CutQuad: {
            DrawCall& call = op.kind == RenderOp::Kind::CutQuad ? callForCut(op) : callFor(op);
            // Two triangles: top-left, top-right, bottom-left, then top-right, bottom-right, bottom-left.
            for (int i : {0, 1, 2, 1, 3, 2}) {
                frame_.vertices.push_back(vertices[i]);
            }
            call.vertexCount += 6;
            break;
        }
        case RenderOp::Kind::Triangles: {
            DrawCall& call = callFor(op);
            frame_.vertices.insert(frame_.vertices.end(), vertices, vertices + op.count);
            call.vertexCount += op.count;
            break;
        }
        case RenderOp::Kind::Cover:
            if (op.box.width * op.box.height >= minimumCover_) {
                hide(op.box);
            }
            break;
    }
}

bool FrameBuilder::repeat(std::uint32_t begin, std::uint32_t count) {
    if (record_ == nullptr || previous_ == nullptr || begin > previous_->ops.size() ||
        count > previous_->ops.size() - begin) {
        return false;
    }
    for (std::uint32_t i = begin; i < begin + count; ++i) {
        const RenderOp& op = previous_->ops[i];
        take(op, previous_->vertices.data() + op.first);
    }
    return true;
}

void FrameBuilder::addQuad(const RenderState& state, TextureId texture, const Vertex (&corners)[4]) {
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        quad[i] = transformed(state, corners[i]);
    }
    RenderOp op = drawnOp(RenderOp::Kind::Quad, state, texture, 4);
    if (state.clipped && cuttable(quad)) {
        // Most quads lie inside their clip already and keep their corners as they are.
        const Rect clip = onPixelLines(state.clip);
        if (!encloses(clip, boundsOf(quad)) && !cut(quad, clip)) {
            return;
        }
        op.kind = RenderOp::Kind::CutQuad;
        op.box = boundsOf(quad);
    }
    take(op, quad);
}

void FrameBuilder::addCover(const RenderState& state, const Rect& area) {
    const Matrix& m = state.matrix;
    if (state.alpha < 1 || state.blend != BlendMode::Normal || m.b != 0 || m.c != 0) {
        return;
    }
    const Point a = m.apply({area.x, area.y});
    const Point b = m.apply({area.right(), area.bottom()});
    Rect device{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    if (state.clipped) {
        device = device.intersection(onPixelLines(state.clip));
    }
    // Only the pixels that the cover draws over in full.
    const float left = std::ceil(device.x), top = std::ceil(device.y);
    const float right = std::floor(device.right()), bottom = std::floor(device.bottom());
    if (right <= left || bottom <= top) {
        return;
    }
    RenderOp op;
    op.kind = RenderOp::Kind::Cover;
    op.box = {left, top, right - left, bottom - top};
    take(op, nullptr);
}

// Every call is written anew behind the end of the list, and the old vertices are then
// dropped from its front. The vectors keep their capacity from frame to frame, so a steady
// scene allocates nothing here.
void FrameBuilder::hide(const Rect& cover) {
    std::vector<Vertex>& vertices = frame_.vertices;
    const std::size_t end = vertices.size();
    for (DrawCall& call : frame_.calls) {
        const std::size_t last = call.firstVertex + call.vertexCount;
        const std::size_t written = vertices.size();
        std::size_t i = call.firstVertex;
        while (i < last) {
            if (i + 6 <= last && isQuad(&vertices[i])) {
                const Vertex q[4] = {vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 4]};
                pushUncovered(vertices, q, cover);
                i += 6;
            } else {
                const Vertex t[3] = {vertices[i], vertices[i + 1], vertices[i + 2]};
                if (!(within(cover, t[0]) && within(cover, t[1]) && within(cover, t[2]))) {
                    vertices.insert(vertices.end(), t, t + 3);
                }
                i += 3;
            }
        }
        call.firstVertex = static_cast<std::uint32_t>(written - end);
        call.vertexCount = static_cast<std::uint32_t>(vertices.size() - written);
    }
    vertices.erase(vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(end));
    if (std::erase_if(frame_.calls, [](const DrawCall& call) { return call.vertexCount == 0; }) > 0) {
        // The call before the next may now be another, which was not cut to its clip.
        lastCallIsCut_ = false;
    }
}

void FrameBuilder::addTriangles(const RenderState& state, TextureId texture,
                                std::span<const Vertex> vertices) {
    std::size_t count = vertices.size() - vertices.size() % 3;
    if (count == 0) {
        return;
    }
    RenderOp op = drawnOp(RenderOp::Kind::Triangles, state, texture, static_cast<std::uint32_t>(count));
    if (record_ != nullptr) {
        op.first = static_cast<std::uint32_t>(record_->vertices.size());
        for (std::size_t i = 0; i < count; ++i) {
            record_->vertices.push_back(transformed(state, vertices[i]));
        }
        record_->ops.push_back(op);
        add(op, record_->vertices.data() + op.first);
        return;
    }
    DrawCall& call = callFor(op);
    for (std::size_t i = 0; i < count; ++i) {
        frame_.vertices.push_back(transformed(state, vertices[i]));
    }
    call.vertexCount += op.count;
}

}  // namespace platform
