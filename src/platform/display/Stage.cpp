/*
 * Runs the root of the display list: it steps the animation clock, builds frames and turns window
 * input into events. setDeviceSize computes the viewport from which toStage, toDevice and
 * buildFrame take their scale, so it has to be current before input is converted; render refreshes
 * it from the painter. render alternates two frame lists and buildFrame two records, so that a new
 * one can be compared with, or reuse, the one before. Touches, hover and focus hold their objects
 * through TrackedObject, because listeners run by a dispatch may destroy them.
 */
#include "platform/display/Stage.h"

#include <memory>

#include <algorithm>

namespace platform {

// The raw pointer is given out only while the life token has not expired, so a destroyed object
// reads as null instead of dangling.
DisplayObject* Stage::TrackedObject::get() const {
    return life.expired() ? nullptr : object;
}

void Stage::TrackedObject::set(DisplayObject* o) {
    object = o;
    life = o != nullptr ? o->life() : std::weak_ptr<void>{};
}

Stage::Stage(float width, float height) : width_(width), height_(height) {
    touches_.reserve(4);
    // Fits the stage to a surface of its own size, so that the point conversions have a viewport
    // before the first render.
    setDeviceSize(static_cast<int>(width), static_cast<int>(height));
}

Stage::~Stage() = default;

void Stage::setDeviceSize(int width, int height) {
    Rect fitted =
        showAllFit({0, 0, width_, height_}, {0, 0, static_cast<float>(width), static_cast<float>(height)});
    // render calls this every time, so an unchanged fit must stop here; otherwise every frame
    // would be forced to draw and Resize would be sent again.
    if (fitted == viewport_) {
        return;
    }
    viewport_ = fitted;
    forceDraw_ = true;
    if (hasEventListener(DisplayEvent::Resize)) {
        dispatchEventWith(std::string(DisplayEvent::Resize));
    }
}

float Stage::contentScale() const {
    return width_ > 0 ? viewport_.width / width_ : 0;
}

Point Stage::toStage(Point devicePixels) const {
    float s = contentScale();
    // The scale is zero for a stage without width or an empty viewport; dividing by it would give
    // infinities, so the origin is answered.
    if (s <= 0) {
        return {};
    }
    // With the viewport at x 20, y 0 and 960 wide on a 480 point stage, the scale is 2 and device
    // point (500, 270) becomes (240, 135).
    return {(devicePixels.x - viewport_.x) / s, (devicePixels.y - viewport_.y) / s};
}

Point Stage::toDevice(Point stagePoints) const {
    float s = contentScale();
    return {viewport_.x + stagePoints.x * s, viewport_.y + stagePoints.y * s};
}

void Stage::setOverlay(Texture picture) {
    overlay_ = std::move(picture);
}
void Stage::removeOverlay() {
    overlay_.reset();
}

void Stage::advanceTime(double seconds) {
    // The animator goes first, so EnterFrame listeners see what it has changed for this frame.
    animator_.advance(seconds);
    if (hasEventListener(DisplayEvent::EnterFrame)) {
        dispatchEventWith(std::string(DisplayEvent::EnterFrame), false, seconds);
    }
}

void Stage::buildFrame(FrameList& frame) const {
    frame.clear();
    // The alpha byte is forced to full: colour 0x336699 clears to 0xFF336699.
    frame.clearColor = 0xFF000000 | clearColor_;
    // Bound before the index flips: this is the record of the last build, while the one cleared
    // below is from the build before that.
    const RenderRecord& previous = records_[record_];
    record_ = 1 - record_;
    RenderRecord& record = records_[record_];
    record.ops.clear();
    record.vertices.clear();
    FrameBuilder builder(frame, record, previous);
    // The stage is the child of a walk of its own, one a frame, that places it at the start.
    const std::uint64_t walk = RenderPlace::nextWalk();
    builder.setPlace({walk, rootWalk_, 0, 0});
    // Replaced only after setPlace has read it, since the old value names the walk that placed the
    // stage in the previous record.
    rootWalk_ = walk;
    // Only a cover of a quarter of the stage or more is worth cutting what lies below it.
    builder.setMinimumCover(viewport_.width * viewport_.height / 4);
    float s = contentScale();
    RenderState root;
    root.matrix = {s, 0, 0, s, viewport_.x, viewport_.y};
    // Nothing draws outside the fitted stage: the bars around it keep the clear colour.
    root.clipped = true;
    root.clip = viewport_;
    renderTree(builder, root);
    // The corners are already in device pixels, so the quad takes a fresh state; the root matrix
    // would scale and shift them a second time. Being added last puts it over the scene.
    if (overlay_ && overlay_->valid()) {
        RenderState device;
        const Rect& v = viewport_;
        const Texture& t = *overlay_;
        const Vertex corners[4] = {{v.x, v.y, t.u0(), t.v0()},
                                   {v.right(), v.y, t.u1(), t.v0()},
                                   {v.x, v.bottom(), t.u0(), t.v1()},
                                   {v.right(), v.bottom(), t.u1(), t.v1()}};
        builder.addQuad(device, t.id(), corners);
    }
}

bool Stage::render(Painter& painter) {
    setDeviceSize(painter.outputWidth(), painter.outputHeight());
    int next = 1 - current_;
    buildFrame(frames_[next]);
    bool same = frames_[next] == frames_[current_];
    // The index moves on even when nothing is drawn. The two lists are equal then, so the current
    // one still matches what was last drawn.
    current_ = next;
    if (same && !forceDraw_) {
        return false;
    }
    forceDraw_ = false;
    painter.draw(frames_[current_]);
    return true;
}

DisplayObject* Stage::hitTestStage(Point stagePoint) {
    if (!visible() || !touchable()) {
        return nullptr;
    }
    Point local = globalToLocal(stagePoint);
    if (DisplayObject* hit = Sprite::hitTest(local)) {
        return hit;
    }
    // The bare stage takes what nothing on it takes, so that stage listeners see every touch.
    return localBounds().contains(local) ? this : nullptr;
}

Stage::ActiveTouch* Stage::findTouch(int id) {
    for (ActiveTouch& t : touches_) {
        if (t.id == id) {
            return &t;
        }
    }
    return nullptr;
}

void Stage::dispatchTouch(DisplayObject& target, const Touch& touch) {
    Event event(std::string(DisplayEvent::Touch), true, touch);
    target.dispatchEvent(event);
}

void Stage::setHover(DisplayObject* object, Point position) {
    DisplayObject* old = hover_.get();
    Point previous = hoverPosition_;
    // Position and hovered object are updated before HoverEnded goes out, so a listener that asks
    // for hover again does not end the same one twice.
    hoverPosition_ = position;
    if (old != nullptr && old != object) {
        hover_.set(nullptr);
        dispatchTouch(*old, Touch{0, TouchPhase::HoverEnded, position, previous, old});
    }
    if (object != nullptr) {
        hover_.set(object);
        // An object newly hovered gets its current position as the previous one too, so it sees no
        // movement. Going from (10, 10) to (14, 10) reports (10, 10) as previous only if the
        // object stayed the same.
        dispatchTouch(*object,
                      Touch{0, TouchPhase::Hover, position, old == object ? previous : position, object});
    }
}

void Stage::touchBegan(int id, Point devicePixels) {
    Point p = toStage(devicePixels);
    // A second press of an id already down changes nothing; the first keeps its target and
    // position.
    if (findTouch(id) != nullptr) {
        return;
    }
    ActiveTouch active;
    active.id = id;
    active.position = p;
    // One finger at a time: a touch that begins while another is down is kept without a
    // target, so that neither it nor any touch after it reaches the scene until all are up.
    // Two fingers could otherwise answer one question both ways, or press two buttons at once.
    bool alone = touches_.empty();
    // Listed even without a target, because the list is what blocks later touches. With 1 down, 2
    // down, 1 up and 3 down, touch 3 gets no target, as 2 is still listed.
    touches_.push_back(active);
    if (!alone) {
        return;
    }
    // A press ends the mouse's hover, so HoverEnded comes before Began, and the hit test below
    // sees any change its listeners made.
    if (id == 0) {
        setHover(nullptr, p);
    }
    DisplayObject* target = hitTestStage(p);
    if (target == nullptr) {
        return;
    }
    // The touch stays bound to this object: later moves and the end go to it even when the pointer
    // has left it.
    touches_.back().target.set(target);
    dispatchTouch(*target, Touch{id, TouchPhase::Began, p, p, target});
}

void Stage::touchMoved(int id, Point devicePixels) {
    ActiveTouch* active = findTouch(id);
    if (active == nullptr) {
        return;
    }
    Point p = toStage(devicePixels);
    Point previous = active->position;
    // The position is stored before the dispatch, and the pointer is not used after it, since a
    // listener that begins or ends a touch can shift the vector's elements.
    active->position = p;
    if (DisplayObject* target = active->target.get()) {
        dispatchTouch(*target, Touch{id, TouchPhase::Moved, p, previous, target});
    }
}

void Stage::touchEnded(int id, Point devicePixels) {
    ActiveTouch* active = findTouch(id);
    if (active == nullptr) {
        return;
    }
    Point p = toStage(devicePixels);
    Point previous = active->position;
    // Target and position are copied out first because the erase invalidates the pointer. Erasing
    // before the dispatch lets Ended listeners find the touch already up.
    DisplayObject* target = active->target.get();
    std::erase_if(touches_, [id](const ActiveTouch& t) { return t.id == id; });
    if (target != nullptr) {
        dispatchTouch(*target, Touch{id, TouchPhase::Ended, p, previous, target});
    }
    // The mouse hovers again once its button is up, over whatever lies there after the Ended
    // listeners have run.
    if (id == 0) {
        setHover(hitTestStage(p), p);
    }
}

void Stage::mouseHover(Point devicePixels) {
    if (findTouch(0) != nullptr) {
        return;  // A held button reports moves, not hovering.
    }
    Point p = toStage(devicePixels);
    setHover(hitTestStage(p), p);
}

void Stage::mouseLeft() {
    // Leaving brings no new position, so HoverEnded repeats the last one known.
    setHover(nullptr, hoverPosition_);
}

void Stage::wheel(float delta, Point devicePixels) {
    // The wheel event is dispatched on the stage itself, whatever object lies under the pointer.
    dispatchEventWith(std::string(DisplayEvent::MouseWheel), false, Wheel{delta, toStage(devicePixels)});
}

void Stage::dispatchKey(std::string_view type, const KeyPress& key) {
    DisplayObject* target = focus();
    Event event(std::string(type), true, key);
    (target != nullptr ? *target : static_cast<DisplayObject&>(*this)).dispatchEvent(event);
}

void Stage::keyDown(const KeyPress& key) {
    dispatchKey(DisplayEvent::KeyDown, key);
}
void Stage::keyUp(const KeyPress& key) {
    dispatchKey(DisplayEvent::KeyUp, key);
}

void Stage::rightButtonDown(Point devicePixels) {
    dispatchEventWith(std::string(DisplayEvent::RightMouseDown), false, toStage(devicePixels));
}

void Stage::rightButtonUp(Point devicePixels) {
    dispatchEventWith(std::string(DisplayEvent::RightMouseUp), false, toStage(devicePixels));
}

DisplayObject* Stage::focus() const {
    DisplayObject* object = focus_.get();
    // Membership is checked at each query, so an object taken off the stage stops receiving keys
    // without having to report it.
    return object != nullptr && object->stage() == this ? object : nullptr;
}

void Stage::setFocus(DisplayObject* object) {
    DisplayObject* old = focus();
    if (old == object) {
        return;
    }
    // The listeners of the object losing the focus may destroy the one gaining it.
    std::weak_ptr<void> gaining = object != nullptr ? object->life() : std::weak_ptr<void>();
    // Stored before FocusOut is sent, so that its listeners already see the new focus.
    focus_.set(object);
    if (old != nullptr) {
        old->dispatchEventWith(std::string(DisplayEvent::FocusOut));
    }
    // A FocusOut listener may have moved the focus elsewhere, and an object that is not on this
    // stage never passes focus(); in both cases FocusIn is withheld.
    if (object != nullptr && !gaining.expired() && focus() == object) {
        object->dispatchEventWith(std::string(DisplayEvent::FocusIn));
    }
}

}  // namespace platform
