/*
 * Draws a rectangle as one untextured quad, keeping its size before scaling and its colour without
 * alpha bits.
 */
#include "platform/display/Quad.h"

namespace platform {

Quad::Quad(float width, float height, std::uint32_t rgb) : w_(width), h_(height), color_(rgb & 0xFFFFFF) {}

void Quad::setColor(std::uint32_t rgb) {
    change(color_, rgb & 0xFFFFFF);
}

void Quad::setSize(float width, float height) {
    change(w_, width);
    change(h_, height);
}

void Quad::setWidth(float w) {
    // Divides the scale out: at scaleX 2, a width of 100 stores 50. A zero scale stores the width
    // as given.
    setSize(scaleX() != 0 ? w / scaleX() : w, h_);
}
void Quad::setHeight(float h) {
    setSize(w_, scaleY() != 0 ? h / scaleY() : h);
}

void Quad::draw(FrameBuilder& builder, const RenderState& state) const {
    // Opaque here; the builder multiplies in the state's alpha.
    std::uint32_t c = 0xFF000000 | color_;
    const Vertex corners[4] = {{0, 0, 0, 0, c}, {w_, 0, 0, 0, c}, {0, h_, 0, 0, c}, {w_, h_, 0, 0, c}};
    builder.addQuad(state, 0, corners);
}

}  // namespace platform
