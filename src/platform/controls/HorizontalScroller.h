#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/display/DisplayObject.h"
#include "platform/tween/Animator.h"

namespace platform {

class Tween;

/// A strip that the player drags sideways: `content()` holds what scrolls, clipped to the
/// scroller's width and height. A drag that moves further than kDragThreshold takes the
/// touch over: the button under the finger is released without being triggered. Let go,
/// the strip flies on at the finger's speed and slows to rest within its bounds.
class HorizontalScroller : public Sprite, public Animatable {
public:
    /// Points a touch may move before it counts as a drag rather than a tap.
    static constexpr float kDragThreshold = 6;

    HorizontalScroller(float width, float height);
    ~HorizontalScroller() override;

    Sprite& content() { return content_; }

    float viewWidth() const { return width_; }
    float viewHeight() const { return height_; }
    void setViewSize(float width, float height);

    /// How far the content is scrolled, in points; 0 shows its left edge.
    float scrollX() const { return -content_.x(); }
    /// Stops a flick and scrolls to `x`, kept within [0, maxScrollX()].
    void setScrollX(float x);
    float maxScrollX() const;
    bool isDragging() const { return dragging_; }

    Rect localBounds() const override { return {0, 0, width_, height_}; }
    /// The content's objects take touches; the strip's empty parts take them for the scroller.
    DisplayObject* hitTest(Point local) override;

    void advanceTime(double seconds) override;

private:
    struct Sample {
        double time;
        float x;
    };
    void onTouch(Event& event);
    void beginDrag(const Touch& touch);
    void release();
    void stopFlick();
    float velocity() const;

    Sprite content_;
    float width_;
    float height_;
    std::optional<int> touchId_;
    float touchStartX_ = 0;    ///< Stage points.
    float contentStartX_ = 0;  ///< The content's x when the touch began.
    bool dragging_ = false;
    bool cancelling_ = false;
    Animator* clock_ = nullptr;  ///< The stage's, while a touch is held.
    double now_ = 0;
    std::array<Sample, 8> samples_{};
    std::size_t sampleCount_ = 0;
    std::shared_ptr<Tween> flick_;
};

}  // namespace platform
