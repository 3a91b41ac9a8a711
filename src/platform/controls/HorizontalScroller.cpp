/*
 * Lets a finger drag a clipped strip and throws it on when let go. A touch is first only a
 * candidate; past the threshold it becomes a drag, and its end starts a tween that brings the
 * strip to rest. While a touch is held, the stage's animator drives a clock that stamps the
 * finger's positions, from which the throwing speed is worked out. The content's x is the one
 * record of the scroll position: 0 at the left edge, negative when scrolled.
 */
#include "platform/controls/HorizontalScroller.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

namespace platform {

namespace {

/// How much of the finger's way the strip follows past its ends.
constexpr float kOverscrollFollow = 0.5f;
/// The finger's speed is measured over about this long before it lifts, in seconds.
constexpr double kVelocityWindow = 0.1;
/// Far from anything, to release a button without triggering it.
constexpr Point kNowhere{-1e9f, -1e9f};

}  // namespace

HorizontalScroller::HorizontalScroller(float width, float height) : width_(width), height_(height) {
    addChild(content_);
    setClipRect(Rect{0, 0, width_, height_});
    addEventListener(DisplayEvent::Touch, this, &HorizontalScroller::onTouch);
}

HorizontalScroller::~HorizontalScroller() {
    // The tween's callbacks use this object, and the animator may still have it registered during
    // a touch, so both ties are cut here.
    stopFlick();
    if (clock_ != nullptr) {
        clock_->remove(*this);
    }
}

void HorizontalScroller::setViewSize(float width, float height) {
    width_ = width;
    height_ = height;
    setClipRect(Rect{0, 0, width_, height_});
    // Setting the position again brings it within the bounds of the new size, and stops any flick.
    setScrollX(scrollX());
}

float HorizontalScroller::maxScrollX() const {
    Rect b = content_.localBounds();
    // Content reaching to 500 in a view of 320 can scroll 180; content that fits gives 0, never a
    // negative limit.
    return std::max(0.0f, b.right() * content_.scaleX() - width_);
}

void HorizontalScroller::setScrollX(float x) {
    stopFlick();
    content_.setX(-std::clamp(x, 0.0f, maxScrollX()));
}

DisplayObject* HorizontalScroller::hitTest(Point local) {
    if (!visible() || !touchable() || !localBounds().contains(local)) {
        return nullptr;
    }
    DisplayObject* hit = Sprite::hitTest(local);
    // Gaps between the content's objects answer as the scroller itself, so a drag can start there
    // too.
    return hit != nullptr ? hit : this;
}

// Runs only while registered with the animator. Only differences between times are used, so now_
// is never reset.
void HorizontalScroller::advanceTime(double seconds) {
    now_ += seconds;
}

void HorizontalScroller::onTouch(Event& event) {
    const Touch* touch = touchOf(event);
    // A touch event that arrives here during the cancelling dispatch must be ignored: it bears the
    // held id and would end the drag that has just begun.
    if (touch == nullptr || cancelling_) {
        return;
    }
    switch (touch->phase) {
        case TouchPhase::Began:
            // Further fingers are ignored while one is held.
            if (!touchId_) {
                beginDrag(*touch);
            }
            break;
        case TouchPhase::Moved: {
            if (touchId_ != touch->id) {
                break;
            }
            float moved = touch->position.x - touchStartX_;
            if (!dragging_ && std::abs(moved) > kDragThreshold) {
                dragging_ = true;
                // The drag takes the touch: what it began on hears it end far from itself.
                if (DisplayObject* target = touch->target; target != nullptr && target != this) {
                    Touch cancel{touch->id, TouchPhase::Ended, kNowhere, kNowhere, target};
                    Event ended(std::string(DisplayEvent::Touch), true, cancel);
                    cancelling_ = true;
                    target->dispatchEvent(ended);
                    cancelling_ = false;
                }
            }
            if (dragging_) {
                // Worked out from where the touch began, not from the last move, so the halving
                // past the ends does not build up. With a lowest x of -180, a finger asking for
                // -220 gets -200.
                float x = contentStartX_ + moved;
                float lowest = -maxScrollX();
                if (x > 0) {
                    x *= kOverscrollFollow;
                } else if (x < lowest) {
                    x = lowest + (x - lowest) * kOverscrollFollow;
                }
                content_.setX(x);
                // The count keeps growing and its remainder picks the slot, so the ninth sample
                // overwrites the first.
                samples_[sampleCount_++ % samples_.size()] = {now_, touch->position.x};
            }
            break;
        }
        case TouchPhase::Ended:
            if (touchId_ == touch->id) {
                // The sample at the lift counts the time a finger has rested, which lowers the
                // speed of the throw.
                samples_[sampleCount_++ % samples_.size()] = {now_, touch->position.x};
                release();
            }
            break;
        default:
            break;
    }
}

void HorizontalScroller::beginDrag(const Touch& touch) {
    // Stopping the flick first makes the strip's present place the start of the drag.
    stopFlick();
    touchId_ = touch.id;
    touchStartX_ = touch.position.x;
    contentStartX_ = content_.x();
    dragging_ = false;
    sampleCount_ = 0;
    samples_[sampleCount_++] = {now_, touch.position.x};
    if (Stage* s = stage(); s != nullptr && clock_ == nullptr) {
        clock_ = &s->animator();
        clock_->add(*this);
    }
}

float HorizontalScroller::velocity() const {
    if (sampleCount_ < 2) {
        return 0;
    }
    std::size_t count = std::min(sampleCount_, samples_.size());
    const Sample& last = samples_[(sampleCount_ - 1) % samples_.size()];
    const Sample* first = &last;
    // Goes back from the newest sample until the window is covered or the samples run out. If the
    // finger moved 55 points over the 0.11 s reached, the speed is 500 points a second.
    for (std::size_t back = 1; back < count; ++back) {
        const Sample& s = samples_[(sampleCount_ - 1 - back) % samples_.size()];
        first = &s;
        if (last.time - s.time >= kVelocityWindow) {
            break;
        }
    }
    double span = last.time - first->time;
    // Samples that all fall on one tick span no time, so the speed is 0 rather than a division by
    // zero.
    return span > 0 ? static_cast<float>((last.x - first->x) / span) : 0;
}

void HorizontalScroller::release() {
    touchId_.reset();
    if (clock_ != nullptr) {
        clock_->remove(*this);
        clock_ = nullptr;
    }
    bool wasDragging = dragging_;
    dragging_ = false;
    float lowest = -maxScrollX();
    // A tap within bounds needs no motion, but one that caught the strip past an end still goes
    // on, with speed 0, to bring it back.
    if (!wasDragging && content_.x() <= 0 && content_.x() >= lowest) {
        return;
    }
    // The content's x moves opposite to the scroll position, and with the finger.
    flick_ = Tween::throwValue([this] { return static_cast<double>(content_.x()); },
                               [this](double x) { content_.setX(static_cast<float>(x)); },
                               wasDragging ? velocity() : 0.0, lowest, 0);
    flick_->tie(life());
}

void HorizontalScroller::stopFlick() {
    if (flick_) {
        flick_->kill();
        flick_.reset();
    }
}

}  // namespace platform
