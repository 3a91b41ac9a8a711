/*
 * Shows a laid-out page in a scrolled, clipped box. loadHtml() first decides between full layout
 * and plain text, and relayout() follows that choice each time it runs. Setters for fonts and
 * pictures just mark the page stale; setSize() or the next draw() rebuilds it, and draw() also
 * does so when the device scale changes. Wheel events come from a listener on the stage, which
 * wheelSource_ tracks so that it can be removed again.
 */
#include "platform/controls/html/HtmlArea.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/html/PageCheck.h"
#include "platform/controls/html/PageLayout.h"
#include "platform/display/Stage.h"

namespace platform {

// The cached layout and the state it was made for. As it sits behind a pointer, the const draw()
// and relayout() can renew it. A pixelScale of 0 means that nothing has been laid out yet.
struct HtmlArea::Page {
    html::LaidOutPage laidOut;
    float pixelScale = 0;
    bool stale = true;
};

HtmlArea::HtmlArea(float width, float height)
    : width_(width), height_(height), page_(std::make_unique<Page>()) {
    addEventListener(DisplayEvent::Touch, this, &HtmlArea::onTouch);
    addEventListener(DisplayEvent::AddedToStage, this, &HtmlArea::onAddedToStage);
    addEventListener(DisplayEvent::RemovedFromStage, this, &HtmlArea::onRemovedFromStage);
}

HtmlArea::~HtmlArea() {
    if (wheelSource_ != nullptr) {
        wheelSource_->removeEventListener(DisplayEvent::MouseWheel, this, &HtmlArea::onWheel);
    }
}

void HtmlArea::loadHtml(std::string_view html) {
    html_ = html;
    plainText_ = !html::withinLimits(html_);
    // The reduced text replaces the source for good, so later layouts at another width or scale
    // start from it without repeating the check.
    if (plainText_) {
        html_ = html::plainText(html_);
    }
    scrollY_ = 0;
    page_->stale = true;
    // Uses the scale of the last layout, or 1 before there is one, so sizes and words can be asked
    // for before the first draw. A different scale met in draw() causes another layout.
    relayout(page_->pixelScale > 0 ? page_->pixelScale : 1);
}

void HtmlArea::relayout(float pixelScale) const {
    html::PageStyle style{fontName_, fontSize_, pixelScale};
    page_->laidOut = plainText_ ? html::layoutPlainText(html_, width_, style)
                                : html::layoutHtml(html_, width_, style, images_);
    page_->pixelScale = pixelScale;
    page_->stale = false;
}

// Reads the last layout, so a font or picture set since then does not show in the result until the
// page is laid out again.
std::string HtmlArea::shownText() const {
    std::string text;
    for (const std::string& word : page_->laidOut.words) {
        if (!text.empty()) {
            text += ' ';
        }
        text += word;
    }
    return text;
}

const std::vector<std::string>& HtmlArea::refusedUrls() const {
    return page_->laidOut.refusedUrls;
}

void HtmlArea::addImage(std::string name, Texture texture) {
    images_[std::move(name)] = std::move(texture);
    page_->stale = true;
}

void HtmlArea::setFontName(std::string name) {
    fontName_ = std::move(name);
    page_->stale = true;
}

void HtmlArea::setFontSize(float points) {
    fontSize_ = points;
    page_->stale = true;
}

void HtmlArea::setSize(float width, float height) {
    // Only the width affects how lines break; the height just changes the clip and the scroll
    // range, so it needs no new layout.
    if (width != width_) {
        page_->stale = true;
    }
    width_ = std::max(0.0f, width);
    height_ = std::max(0.0f, height);
    if (page_->stale && !html_.empty()) {
        relayout(page_->pixelScale > 0 ? page_->pixelScale : 1);
    }
    // The range may have shrunk, so the old position is clamped again: with 500 of content,
    // growing the height from 200 to 350 lowers the maximum from 300 to 150.
    setScrollY(scrollY_);
}

void HtmlArea::setWidth(float w) {
    setSize(scaleX() != 0 ? w / scaleX() : w, height_);
}

void HtmlArea::setHeight(float h) {
    setSize(width_, scaleY() != 0 ? h / scaleY() : h);
}

float HtmlArea::contentHeight() const {
    return page_->laidOut.height;
}

float HtmlArea::maxScrollY() const {
    // A page shorter than the box gives 0 rather than a negative limit, which also keeps the
    // bounds of the clamp in setScrollY() in order.
    return std::max(0.0f, contentHeight() - height_);
}

void HtmlArea::setScrollY(float y) {
    scrollY_ = std::clamp(y, 0.0f, maxScrollY());
}

void HtmlArea::showOver(Stage& stage, const Rect& devicePixels) {
    // Both corners are converted, rather than one corner and the size, so that the stage's own
    // scale and offset enter into the result.
    Point topLeft = stage.toStage({devicePixels.x, devicePixels.y});
    Point bottomRight = stage.toStage({devicePixels.right(), devicePixels.bottom()});
    setPosition(topLeft.x, topLeft.y);
    setSize(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
    stage.addChild(*this);
}

DisplayObject* HtmlArea::hitTest(Point local) {
    if (!visible() || !touchable()) {
        return nullptr;
    }
    return localBounds().contains(local) ? this : nullptr;
}

void HtmlArea::onTouch(Event& event) {
    const Touch* touch = touchOf(event);
    if (touch != nullptr && touch->target == this && touch->phase == TouchPhase::Moved) {
        // The page follows the finger: a move of 10 upwards has y = -10 and so raises the scroll
        // position by 10.
        setScrollY(scrollY_ - touch->movement(*this).y);
    }
}

void HtmlArea::onWheel(Event& event) {
    const Wheel* wheel = wheelOf(event);
    // The listener sits on the stage and hears the wheel wherever the pointer is, so the area has
    // to test the position itself.
    if (wheel == nullptr || !visible() || !localBounds().contains(globalToLocal(wheel->position))) {
        return;
    }
    // Turning the wheel away from the player shows what lies above.
    setScrollY(scrollY_ - wheel->delta * kWheelStep);
}

void HtmlArea::onAddedToStage(Event& event) {
    Stage* s = stage();
    // An event that started at another object matters only if the stage differs from the one
    // already listened to.
    if (event.target() != this && s == wheelSource_) {
        return;
    }
    // The old listener goes before the new one is added, so at most one stage is listened to at a
    // time and a wheel notch is not counted twice.
    if (wheelSource_ != nullptr) {
        wheelSource_->removeEventListener(DisplayEvent::MouseWheel, this, &HtmlArea::onWheel);
    }
    wheelSource_ = s;
    if (wheelSource_ != nullptr) {
        wheelSource_->addEventListener(DisplayEvent::MouseWheel, this, &HtmlArea::onWheel);
    }
}

void HtmlArea::onRemovedFromStage(Event&) {
    if (wheelSource_ != nullptr) {
        wheelSource_->removeEventListener(DisplayEvent::MouseWheel, this, &HtmlArea::onWheel);
        // Cleared so that the destructor does not use a stage the area has already left.
        wheelSource_ = nullptr;
    }
}

void HtmlArea::draw(FrameBuilder& builder, const RenderState& parentState) const {
    float pixelScale = std::hypot(parentState.matrix.a, parentState.matrix.b);
    if (pixelScale <= 0) {
        return;
    }
    if (page_->stale || page_->pixelScale != pixelScale) {
        // With no source there is nothing to lay out, so whatever an earlier page left is dropped.
        if (html_.empty()) {
            page_->laidOut = {};
            page_->stale = false;
        } else {
            relayout(pixelScale);
        }
    }
    RenderState state = parentState;
    Point a = state.matrix.apply({0, 0});
    Point b = state.matrix.apply({width_, height_});
    // The minimum and the absolute differences keep the rectangle positive when the matrix mirrors
    // the area.
    Rect clip{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    state.clip = state.clipped ? clip.intersection(state.clip) : clip;
    state.clipped = true;
    if (state.clip.empty()) {
        return;
    }
    for (const html::Piece& p : page_->laidOut.pieces) {
        Rect r = p.rect;
        r.y -= scrollY_;
        // Skips pieces wholly outside the box: one at 300 and 20 high, scrolled by 330, ends at
        // -10. Pieces partly inside are kept and cut by the clip.
        if (r.bottom() < 0 || r.y > height_) {
            continue;
        }
        const Vertex corners[4] = {{r.x, r.y, p.u0, p.v0, p.argb},
                                   {r.right(), r.y, p.u1, p.v0, p.argb},
                                   {r.x, r.bottom(), p.u0, p.v1, p.argb},
                                   {r.right(), r.bottom(), p.u1, p.v1, p.argb}};
        builder.addQuad(state, p.texture, corners);
    }
}

}  // namespace platform
