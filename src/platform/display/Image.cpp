#include "platform/display/Image.h"

#include <algorithm>

namespace platform {

namespace {
// Whether two textures draw alike: a view that sets the same picture again in every frame
// changes nothing on the screen.
bool drawsAlike(const Texture& a, const Texture& b) {
    return a.id() == b.id() && a.scale() == b.scale() && a.region() == b.region() && a.frame() == b.frame() &&
           a.opaqueArea() == b.opaqueArea() && a.u0() == b.u0() && a.v0() == b.v0() && a.u1() == b.u1() &&
           a.v1() == b.v1();
}
}  // namespace

void Image::setTexture(Texture texture) {
    if (!drawsAlike(texture, texture_)) {
        markChanged();
    }
    texture_ = std::move(texture);
}

void Image::setColor(std::uint32_t rgb) {
    change(color_, rgb & 0xFFFFFF);
}

void Image::draw(FrameBuilder& builder, const RenderState& state) const {
    if (!texture_.valid()) {
        return;
    }
    // A trimmed texture draws its region inside the untrimmed frame.
    float scale = texture_.scale();
    float left = 0, top = 0;
    if (const auto& frame = texture_.frame()) {
        left = -frame->x / scale;
        top = -frame->y / scale;
    }
    float right = left + texture_.region().width / scale;
    float bottom = top + texture_.region().height / scale;
    if (const auto& opaque = texture_.opaqueArea()) {
        // One texel in from its edges, where filtering may take in a neighbour that is not.
        const float texel = 1 / scale;
        builder.addCover(state, {left + opaque->x / scale + texel, top + opaque->y / scale + texel,
                                 opaque->width / scale - 2 * texel, opaque->height / scale - 2 * texel});
    }
    std::uint32_t c = 0xFF000000 | color_;
    const Vertex corners[4] = {{left, top, texture_.u0(), texture_.v0(), c},
                               {right, top, texture_.u1(), texture_.v0(), c},
                               {left, bottom, texture_.u0(), texture_.v1(), c},
                               {right, bottom, texture_.u1(), texture_.v1(), c}};
    builder.addQuad(state, texture_.id(), corners);
}

NineSlice::NineSlice(Texture texture, Rect grid)
    : texture_(std::move(texture)), grid_(grid), w_(texture_.width()), h_(texture_.height()) {}

void NineSlice::setTexture(Texture texture) {
    if (!drawsAlike(texture, texture_)) {
        markChanged();
    }
    texture_ = std::move(texture);
}

void NineSlice::setGrid(Rect grid) {
    change(grid_, grid);
}

void NineSlice::setColor(std::uint32_t rgb) {
    change(color_, rgb & 0xFFFFFF);
}

void NineSlice::setSize(float width, float height) {
    change(w_, std::max(0.0f, width));
    change(h_, std::max(0.0f, height));
}

void NineSlice::setWidth(float w) {
    setSize(scaleX() != 0 ? w / scaleX() : w, h_);
}
void NineSlice::setHeight(float h) {
    setSize(w_, scaleY() != 0 ? h / scaleY() : h);
}

namespace {
// The three spans of one axis: [0] and [2] are the fixed ends, [1] the stretched middle.
// When the size is smaller than both ends together, the ends shrink in proportion.
struct Spans {
    float size[3];
};
Spans spans(float start, float end, float total) {
    float middle = total - start - end;
    if (middle >= 0) {
        return {{start, middle, end}};
    }
    float k = start + end > 0 ? total / (start + end) : 0;
    return {{start * k, 0, end * k}};
}
}  // namespace

void NineSlice::draw(FrameBuilder& builder, const RenderState& state) const {
    if (!texture_.valid()) {
        return;
    }
    float texW = texture_.width();
    float texH = texture_.height();
    float scale = texture_.scale();
    Spans cols = spans(grid_.x, texW - grid_.right(), w_);
    Spans rows = spans(grid_.y, texH - grid_.bottom(), h_);
    // Texture points at the edges of the three source columns and rows.
    const float srcX[4] = {0, grid_.x, grid_.right(), texW};
    const float srcY[4] = {0, grid_.y, grid_.bottom(), texH};
    std::uint32_t c = 0xFF000000 | color_;
    float y = 0;
    for (int r = 0; r < 3; ++r) {
        float x = 0;
        float h = rows.size[r];
        for (int col = 0; col < 3; ++col) {
            float w = cols.size[col];
            if (w > 0 && h > 0) {
                Point t0 = texture_.uvAt(srcX[col] * scale, srcY[r] * scale);
                Point t1 = texture_.uvAt(srcX[col + 1] * scale, srcY[r + 1] * scale);
                const Vertex corners[4] = {{x, y, t0.x, t0.y, c},
                                           {x + w, y, t1.x, t0.y, c},
                                           {x, y + h, t0.x, t1.y, c},
                                           {x + w, y + h, t1.x, t1.y, c}};
                builder.addQuad(state, texture_.id(), corners);
            }
            x += w;
        }
        y += h;
    }
}

}  // namespace platform
