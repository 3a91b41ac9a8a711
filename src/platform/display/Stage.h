#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"
#include "platform/display/Texture.h"
#include "platform/tween/Animator.h"

namespace platform {

/// The root of the display list: a logical stage of fixed size in points (480 by 270),
/// fitted show-all into the device surface. It owns the transform from points to device
/// pixels, turns the window's input (in device pixels) into touch, key, wheel and right
/// button events, owns the display list's animation clock, and flattens the tree into a
/// FrameList that it hands to the painter only when it differs from the last one drawn.
class Stage : public Sprite {
public:
    explicit Stage(float width = 480, float height = 270);
    ~Stage() override;

    Stage* asStage() override { return this; }

    float stageWidth() const { return width_; }
    float stageHeight() const { return height_; }
    Rect localBounds() const override { return {0, 0, width_, height_}; }

    /// The device surface's size in pixels; the viewport becomes the show-all fit of the stage.
    void setDeviceSize(int width, int height);
    /// Where the stage lies on the device surface, in device pixels.
    const Rect& viewport() const { return viewport_; }
    /// Device pixels per stage point.
    float contentScale() const;
    Point toStage(Point devicePixels) const;
    Point toDevice(Point stagePoints) const;

    /// The colour (0xRRGGBB) the surface is cleared to, seen around the viewport too.
    std::uint32_t color() const override { return clearColor_; }
    void setColor(std::uint32_t rgb) override { clearColor_ = rgb & 0xFFFFFF; }

    /// A picture over the whole scene, covering the viewport (the splash), until removed.
    void setOverlay(Texture picture);
    void removeOverlay();
    bool hasOverlay() const { return overlay_.has_value(); }

    /// Advances the animation clock and dispatches DisplayEvent::EnterFrame.
    void advanceTime(double seconds);
    /// The display list's animation clock (delayed calls, particles, per-frame tweens).
    Animator& animator() { return animator_; }

    /// Flattens the tree into the frame list.
    void buildFrame(FrameList& frame) const;
    /// Builds the frame and draws it, unless it equals the frame drawn last.
    /// Answers whether it drew. Allocates nothing once the scene is steady.
    bool render(Painter& painter);
    /// The frame built by the last render.
    const FrameList& lastFrame() const { return frames_[current_]; }
    /// Makes the next render draw even when nothing changed (after the GPU lost its context).
    void invalidate() { forceDraw_ = true; }

    /// The window's input, in device pixels. A mouse is touch 0; fingers use their own ids.
    /// Input is single-touch: a touch that begins while another is down reaches nothing, and
    /// neither does any other until every touch is up.
    void touchBegan(int id, Point devicePixels);
    void touchMoved(int id, Point devicePixels);
    void touchEnded(int id, Point devicePixels);
    /// The mouse pointer moved with no button held; `mouseLeft` when it left the window.
    void mouseHover(Point devicePixels);
    void mouseLeft();
    void wheel(float delta, Point devicePixels);
    void keyDown(const KeyPress& key);
    void keyUp(const KeyPress& key);
    void rightButtonDown(Point devicePixels);
    void rightButtonUp(Point devicePixels);

    /// The object that receives key events first (a text input), or null for the stage.
    /// Focus is dropped when the object is destroyed or leaves the stage.
    DisplayObject* focus() const;
    /// Moves the focus and tells the object that lost it ("focusOut"), then the one that
    /// gained it ("focusIn").
    void setFocus(DisplayObject* object);

    /// The object under a stage point, as a touch there would find it.
    DisplayObject* hitTestStage(Point stagePoint);

private:
    struct TrackedObject {
        DisplayObject* object = nullptr;
        std::weak_ptr<void> life;
        DisplayObject* get() const;
        void set(DisplayObject* o);
    };
    struct ActiveTouch {
        int id = 0;
        Point position;
        TrackedObject target;
    };
    void dispatchTouch(DisplayObject& target, const Touch& touch);
    void setHover(DisplayObject* object, Point position);
    void dispatchKey(std::string_view type, const KeyPress& key);
    ActiveTouch* findTouch(int id);

    float width_;
    float height_;
    Rect viewport_;
    std::uint32_t clearColor_ = 0x000000;
    std::optional<Texture> overlay_;
    Animator animator_;
    FrameList frames_[2];
    /// The pieces of the last two frames, so that a subtree that did not change is taken
    /// from the one before instead of walked again.
    mutable RenderRecord records_[2];
    mutable int record_ = 0;
    /// The walk that placed the stage in the last record; 0 before the first frame.
    mutable std::uint64_t rootWalk_ = 0;
    int current_ = 0;
    bool forceDraw_ = true;
    std::vector<ActiveTouch> touches_;
    TrackedObject hover_;
    Point hoverPosition_;
    TrackedObject focus_;
};

}  // namespace platform
