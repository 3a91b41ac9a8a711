/*
 * Keeps a tree of display objects: links between containers and children, coordinate transforms,
 * bounds, touch lookup, and flattening into a frame. Parent pointers and child lists mirror each
 * other, and neither side owns the other, so both destructors cut the links. Setters raise a
 * change mark that climbs to the root; rendering walks down from there, passing matrix, alpha,
 * blend and clip along. Where the builder keeps a record, an unchanged subtree is repeated from
 * the previous one instead of being drawn again.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <stdexcept>

#include "platform/display/Stage.h"

namespace platform {

namespace {
constexpr float Infinite = std::numeric_limits<float>::infinity();

// All four corners are mapped because rotation can make any of them the extreme: a 10 by 4
// rectangle turned by a quarter becomes 4 by 10. A negative scale still yields a positive size.
Rect transformedBounds(const Rect& r, const Matrix& m) {
    const Point corners[4] = {m.apply({r.x, r.y}), m.apply({r.right(), r.y}), m.apply({r.x, r.bottom()}),
                              m.apply({r.right(), r.bottom()})};
    float left = Infinite, top = Infinite, right = -Infinite, bottom = -Infinite;
    for (const Point& p : corners) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

// Events about the tree are only built when someone listens, so that moving objects
// around costs nothing for the many that nobody watches.
void notify(DisplayObject& object, std::string_view type) {
    if (object.hasEventListener(type)) {
        object.dispatchEventWith(std::string(type));
    }
}

void broadcast(DisplayObject& object, std::string_view type) {
    notify(object, type);
    if (auto* sprite = dynamic_cast<Sprite*>(&object)) {
        // A listener may change the children, so the count is read again at every turn.
        for (std::size_t i = 0; i < sprite->numChildren(); ++i) {
            broadcast(sprite->childAt(i), type);
        }
    }
}
}  // namespace

// The character is only a token. Weak pointers handed out by life() expire when this member is
// destroyed with the object.
DisplayObject::DisplayObject() : life_(std::make_shared<char>(0)) {}

DisplayObject::~DisplayObject() {
    // No events from a destructor: the derived parts of this object are gone already.
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
        parent_->markChanged();
        parent_ = nullptr;
    }
}

float DisplayObject::width() const {
    return bounds(nullptr).width;
}
float DisplayObject::height() const {
    return bounds(nullptr).height;
}

// Scales by the ratio of wanted to current width: unrotated, at scale 0.5 and 50 wide, asking for
// 100 gives scale 1. At scale 0 there is no ratio, so the width at scale 1 serves instead; an
// object with no extent is left as it is.
void DisplayObject::setWidth(float w) {
    float current = width();
    if (current != 0) {
        setScaleX(scaleX_ * (w / current));
    } else if (float own = localBounds().width; own != 0) {
        setScaleX(w / own);
    }
}

void DisplayObject::setHeight(float h) {
    float current = height();
    if (current != 0) {
        setScaleY(scaleY_ * (h / current));
    } else if (float own = localBounds().height; own != 0) {
        setScaleY(h / own);
    }
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
    // Null means the parent here but the root in transformTo(), so it must not be passed on.
    Matrix m = space == nullptr ? transformationMatrix() : transformTo(space);
    return transformedBounds(localBounds(), m);
}

DisplayObject* DisplayObject::root() {
    DisplayObject* top = this;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    return top;
}

Stage* DisplayObject::stage() {
    return root()->asStage();
}

void DisplayObject::removeFromParent() {
    if (parent_ != nullptr) {
        parent_->removeChild(*this);
    }
}

Matrix DisplayObject::transformationMatrix() const {
    float cs = 1, sn = 0;
    if (rotation_ != 0) {
        cs = std::cos(rotation_);
        sn = std::sin(rotation_);
    }
    Matrix m{cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, 0, 0};
    // Chosen so that the pivot lands exactly on the position: with pivot 10, scale 2, x 100 and no
    // rotation, tx is 80, and 2 * 10 + 80 is 100.
    m.tx = x_ - (m.a * pivotX_ + m.c * pivotY_);
    m.ty = y_ - (m.b * pivotX_ + m.d * pivotY_);
    return m;
}

namespace {
Matrix toRoot(const DisplayObject& object) {
    Matrix m = object.transformationMatrix();
    for (const DisplayObject* p = object.parent(); p != nullptr; p = p->parent()) {
        m = p->transformationMatrix().after(m);
    }
    return m;
}
}  // namespace

Matrix DisplayObject::transformTo(const DisplayObject* space) const {
    if (space == this) {
        return {};
    }
    if (space == parent_ && space != nullptr) {
        return transformationMatrix();
    }
    Matrix m = toRoot(*this);
    if (space == nullptr) {
        return m;
    }
    // Up to the common root, then down into `space`; this is meaningful only when both objects
    // hang in the same tree.
    return toRoot(*space).inverted().after(m);
}

Point DisplayObject::localToGlobal(Point local) const {
    return toRoot(*this).apply(local);
}
Point DisplayObject::globalToLocal(Point global) const {
    return toRoot(*this).inverted().apply(global);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_) {
        return nullptr;
    }
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::markChanged() {
    // Up to the root every time: an ancestor may have been flattened while this object was
    // not (hidden, or clipped away), so a raised mark here says nothing of those above.
    for (DisplayObject* o = this; o != nullptr; o = o->parent_) {
        o->changed_ = true;
    }
}

void DisplayObject::renderTree(FrameBuilder& builder, const RenderState& parentState) const {
    if (!builder.keepsRecord()) {
        flatten(builder, parentState);
        return;
    }
    const RenderPlace outer = builder.place();
    Flattened& last = flattened_;
    // Whether the previous record holds this object, placed by the walk of its parent there.
    const bool inPrevious = outer.previousWalk != 0 && last.parentWalk == outer.previousWalk;
    // Offsets are relative to the parent's walk, so a repeated parent need not update its
    // descendants. If the parent began at piece 40 last time and this object's offset is 3, its
    // old pieces start at 43.
    const std::uint32_t previousBegin = outer.previousBegin + last.offset;
    const std::uint32_t begin = builder.recorded();
    if (inPrevious && !changed_ && last.reusable && last.parentState == parentState &&
        builder.repeat(previousBegin, last.count)) {
        // walk_ stays as it was, so the children's stored parentWalk still matches it and they can
        // be repeated in a later frame.
        last.parentWalk = outer.walk;
        last.offset = begin - outer.begin;
        return;
    }
    // Lowered before the walk: a change made while flattening is seen in the next frame.
    changed_ = false;
    const std::uint64_t previousWalk = walk_;
    walk_ = RenderPlace::nextWalk();
    // A previous walk of 0 tells the children that their stored offsets cannot be used, as this
    // object was not in the previous record.
    builder.setPlace({walk_, inPrevious ? previousWalk : 0, previousBegin, begin});
    const bool outerAnew = builder.drawsAnew();
    // Cleared to learn whether this subtree alone must be drawn anew, then merged back below, so
    // that one such descendant also keeps its ancestors from being repeated.
    builder.setDrawsAnew(false);
    const bool drew = flatten(builder, parentState);
    // What is not drawn stays undrawn until a setter shows it, whatever it would draw.
    const bool reusable = !builder.drawsAnew() && !(drew && drawsAnewEachFrame());
    builder.setDrawsAnew(outerAnew || !reusable);
    builder.setPlace(outer);
    last = {outer.walk, begin - outer.begin, builder.recorded() - begin, parentState, reusable};
}

bool DisplayObject::flatten(FrameBuilder& builder, const RenderState& parentState) const {
    if (!visible_ || alpha_ <= 0 || scaleX_ == 0 || scaleY_ == 0) {
        return false;
    }
    RenderState state = parentState;
    state.matrix = parentState.matrix.after(transformationMatrix());
    state.alpha *= alpha_;
    // Normal means inheriting the parent's blend mode, not resetting it.
    if (blend_ != BlendMode::Normal) {
        state.blend = blend_;
    }
    draw(builder, state);
    return true;
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return parent_;
}

// Runs before the base destructor unlinks this container from its own parent. Without it the
// surviving children would later reach into a destroyed container.
Sprite::~Sprite() {
    for (DisplayObject* child : children_) {
        child->parent_ = nullptr;
    }
}

void Sprite::addChild(DisplayObject& child) {
    insert(child, children_.size());
}

void Sprite::addChildAt(DisplayObject& child, std::size_t index) {
    insert(child, index);
}

void Sprite::insert(DisplayObject& child, std::size_t index) {
    // contains() counts the object itself, so this refuses adding a container to itself as well as
    // closing a loop, on which the walks up to the root would never end.
    if (auto* asSprite = dynamic_cast<Sprite*>(&child); asSprite != nullptr && asSprite->contains(*this)) {
        throw std::invalid_argument("a container cannot hold itself or an ancestor");
    }
    // A move within the same container sends no events. The index counts after the removal: in A,
    // B, C, moving A to 1 gives B, A, C. An index past the end means the top.
    if (child.parent_ == this) {
        std::erase(children_, &child);
        children_.insert(children_.begin() + static_cast<long>(std::min(index, children_.size())), &child);
        markChanged();
        return;
    }
    child.removeFromParent();
    children_.insert(children_.begin() + static_cast<long>(std::min(index, children_.size())), &child);
    child.parent_ = this;
    markChanged();
    notify(child, DisplayEvent::Added);
    // The Added listener may have taken the child out again. Added goes to the child alone,
    // AddedToStage to its whole subtree.
    if (child.parent_ == this && stage() != nullptr) {
        broadcast(child, DisplayEvent::AddedToStage);
    }
}

void Sprite::removeChild(DisplayObject& child) {
    if (child.parent_ != this) {
        return;
    }
    // Events go out before the unlinking, so listeners can still reach the parent and the stage.
    bool onStage = stage() != nullptr;
    notify(child, DisplayEvent::Removed);
    if (onStage && child.parent_ == this) {
        broadcast(child, DisplayEvent::RemovedFromStage);
    }
    // A listener may have moved the child elsewhere already.
    if (child.parent_ == this) {
        std::erase(children_, &child);
        child.parent_ = nullptr;
        markChanged();
    }
}

void Sprite::removeChildAt(std::size_t index) {
    removeChild(childAt(index));
}

void Sprite::removeChildren() {
    while (!children_.empty()) {
        removeChild(*children_.back());
    }
}

DisplayObject& Sprite::childAt(std::size_t index) const {
    if (index >= children_.size()) {
        throw std::out_of_range("child index out of range");
    }
    return *children_[index];
}

int Sprite::childIndex(const DisplayObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i] == &child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Sprite::setChildIndex(DisplayObject& child, std::size_t index) {
    if (child.parent_ == this) {
        insert(child, index);
    }
}

bool Sprite::contains(const DisplayObject& object) const {
    for (const DisplayObject* o = &object; o != nullptr; o = o->parent()) {
        if (o == this) {
            return true;
        }
    }
    return false;
}

// Hidden children count, and the clip rectangle does not narrow the result.
Rect Sprite::localBounds() const {
    if (children_.empty()) {
        return {};
    }
    float left = Infinite, top = Infinite, right = -Infinite, bottom = -Infinite;
    for (const DisplayObject* child : children_) {
        Rect b = child->bounds(nullptr);
        left = std::min(left, b.x);
        top = std::min(top, b.y);
        right = std::max(right, b.right());
        bottom = std::max(bottom, b.bottom());
    }
    return {left, top, right - left, bottom - top};
}

DisplayObject* Sprite::hitTest(Point local) {
    if (!visible() || !touchable()) {
        return nullptr;
    }
    if (clip_ && !clip_->contains(local)) {
        return nullptr;
    }
    // Topmost child first, the reverse of drawing order. The container never returns itself, so
    // gaps between children let the touch through.
    for (std::size_t i = children_.size(); i-- > 0;) {
        DisplayObject* child = children_[i];
        Point inChild = child->transformationMatrix().inverted().apply(local);
        if (DisplayObject* hit = child->hitTest(inChild)) {
            return hit;
        }
    }
    return nullptr;
}

void Sprite::draw(FrameBuilder& builder, const RenderState& state) const {
    if (!clip_) {
        for (const DisplayObject* child : children_) {
            child->renderTree(builder, state);
        }
        return;
    }
    RenderState clipped = state;
    // The clip is an upright rectangle, so a rotated container clips to the box around its turned
    // rectangle.
    Rect device = transformedBounds(*clip_, state.matrix);
    clipped.clip = state.clipped ? device.intersection(state.clip) : device;
    clipped.clipped = true;
    if (clipped.clip.empty()) {
        return;
    }
    for (const DisplayObject* child : children_) {
        child->renderTree(builder, clipped);
    }
}

}  // namespace platform
