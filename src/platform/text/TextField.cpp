#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Utf8.h"

namespace platform {

TextField::TextField(float width, float height, std::string text, TextFormat format)
    : text_(std::move(text)), characters_(decodeUtf8(text_)), format_(std::move(format)) {
    box_.width = width;
    box_.height = height;
}

void TextField::setText(std::string utf8) {
    if (utf8 != text_) {
        text_ = std::move(utf8);
        characters_ = decodeUtf8(text_);
        invalidate();
    }
}

void TextField::setFormat(const TextFormat& format) {
    if (!(format == format_)) {
        format_ = format;
        invalidate();
    }
}

void TextField::setFontName(std::string name) {
    TextFormat f = format_;
    f.font = std::move(name);
    setFormat(f);
}

void TextField::setFontSize(float size) {
    TextFormat f = format_;
    f.size = size;
    setFormat(f);
}

void TextField::setBold(bool bold) {
    TextFormat f = format_;
    f.bold = bold;
    setFormat(f);
}

void TextField::setItalic(bool italic) {
    TextFormat f = format_;
    f.italic = italic;
    setFormat(f);
}

void TextField::setHorizontalAlign(HorizontalAlign align) {
    TextFormat f = format_;
    f.horizontal = align;
    setFormat(f);
}

void TextField::setVerticalAlign(VerticalAlign align) {
    TextFormat f = format_;
    f.vertical = align;
    setFormat(f);
}

void TextField::setKerning(bool on) {
    TextFormat f = format_;
    f.kerning = on;
    setFormat(f);
}

void TextField::setColor(std::uint32_t rgb) {
    // The colour is a tint of the glyphs: the layout stays.
    change(format_.color, rgb & 0xFFFFFF);
}

// Views set their boxes in every frame that they lay out: only a box that changes is laid
// out again.
void TextField::setBox(const TextBox& box) {
    if (!(box == box_)) {
        box_ = box;
        invalidate();
    }
}

void TextField::setWordWrap(bool on) {
    TextBox b = box_;
    b.wordWrap = on;
    setBox(b);
}

void TextField::setAutoSize(AutoSize autoSize) {
    TextBox b = box_;
    b.autoSize = autoSize;
    setBox(b);
}

void TextField::setShrinkToFit(bool on) {
    TextBox b = box_;
    b.shrinkToFit = on;
    setBox(b);
}

void TextField::setWidth(float w) {
    TextBox b = box_;
    b.width = w;
    setBox(b);
}

void TextField::setHeight(float h) {
    TextBox b = box_;
    b.height = h;
    setBox(b);
}

Rect TextField::localBounds() const {
    const TextLayout& l = layout();
    return {0, 0, l.width, l.height};
}

Rect TextField::textBounds() const {
    return layout().textBounds;
}

const TextLayout& TextField::layout() const {
    return layoutFor(layoutScale_);
}

const TextLayout& TextField::layoutFor(float pixelScale) const {
    if (stale_ || pixelScale != layoutScale_) {
        std::shared_ptr<Font> font = findFont(format_.font);
        if (font) {
            layoutText(characters_, *font, format_, box_, pixelScale, layout_);
        } else {
            // Without its font a field draws nothing but keeps its box.
            layout_ = {};
            layout_.width = box_.width;
            layout_.height = box_.height;
            layout_.fontSize = format_.size;
        }
        layoutScale_ = pixelScale;
        stale_ = false;
    }
    return layout_;
}

void TextField::draw(FrameBuilder& builder, const RenderState& state) const {
    const Matrix& m = state.matrix;
    float pixelScale = std::hypot(m.a, m.b);
    if (pixelScale <= 0) {
        return;
    }
    const TextLayout& l = layoutFor(pixelScale);
    // Moves the field's origin onto a whole device pixel; the layout has put each glyph
    // on a whole pixel from there. Rotated or skewed text has no pixel grid to meet.
    float dx = 0;
    float dy = 0;
    const bool upright = m.b == 0 && m.c == 0 && m.a != 0 && m.d != 0;
    if (upright) {
        dx = (std::round(m.tx) - m.tx) / m.a;
        dy = (std::round(m.ty) - m.ty) / m.d;
    }
    // Most glyphs of a marquee lie outside its clip: upright ones are left out here, before
    // any work on them. The pixel of margin leaves to the builder those that the clip's
    // rounding to whole pixels could still show.
    const bool culls = upright && state.clipped;
    const float clipLeft = state.clip.x - 1, clipRight = state.clip.right() + 1;
    const float clipTop = state.clip.y - 1, clipBottom = state.clip.bottom() + 1;
    const std::uint32_t tint = 0xFF000000 | format_.color;
    for (const PlacedGlyph& g : l.glyphs) {
        if (!g.texture.valid()) {
            continue;
        }
        float left = g.box.x + dx;
        float top = g.box.y + dy;
        float right = left + g.box.width;
        float bottom = top + g.box.height;
        if (culls) {
            const float x0 = m.a * left + m.tx, x1 = m.a * right + m.tx;
            const float y0 = m.d * top + m.ty, y1 = m.d * bottom + m.ty;
            if (std::max(x0, x1) < clipLeft || std::min(x0, x1) > clipRight || std::max(y0, y1) < clipTop ||
                std::min(y0, y1) > clipBottom) {
                continue;
            }
        }
        const Vertex corners[4] = {{left, top, g.texture.u0(), g.texture.v0(), tint},
                                   {right, top, g.texture.u1(), g.texture.v0(), tint},
                                   {left, bottom, g.texture.u0(), g.texture.v1(), tint},
                                   {right, bottom, g.texture.u1(), g.texture.v1(), tint}};
        builder.addQuad(state, g.texture.id(), corners);
    }
}

}  // namespace platform
