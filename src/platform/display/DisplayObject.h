#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Events.h"
#include "platform/base/Geometry.h"
#include "platform/display/Input.h"
#include "platform/display/Render.h"

namespace platform {

class Sprite;
class Stage;

/// A node of the display list: a transform, alpha, visibility and touchability, drawn in
/// stage points. Owners hold display objects by value or unique_ptr; the tree links do not
/// own: destroying an object takes it out of its parent, and destroying a container unlinks
/// its children. The transform applies, in order: the pivot moves to the origin, then scale,
/// rotation and the position.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    float x() const { return x_; }
    float y() const { return y_; }
    void setX(float x) { change(x_, x); }
    void setY(float y) { change(y_, y); }
    void setPosition(float x, float y) {
        change(x_, x);
        change(y_, y);
    }

    /// The point of the object's own coordinates that its position places.
    float pivotX() const { return pivotX_; }
    float pivotY() const { return pivotY_; }
    void setPivotX(float v) { change(pivotX_, v); }
    void setPivotY(float v) { change(pivotY_, v); }
    void setPivot(float px, float py) {
        change(pivotX_, px);
        change(pivotY_, py);
    }

    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScaleX(float v) { change(scaleX_, v); }
    void setScaleY(float v) { change(scaleY_, v); }
    void setScale(float v) {
        change(scaleX_, v);
        change(scaleY_, v);
    }

    /// Clockwise, in radians.
    float rotation() const { return rotation_; }
    void setRotation(float radians) { change(rotation_, radians); }

    /// An object at alpha 0 is not drawn but still takes touches.
    float alpha() const { return alpha_; }
    void setAlpha(float a) { change(alpha_, std::clamp(a, 0.0f, 1.0f)); }

    /// An invisible object is neither drawn nor touched, nor are its children.
    bool visible() const { return visible_; }
    void setVisible(bool v) { change(visible_, v); }

    /// An untouchable object lets touches through to what lies below, its children included.
    bool touchable() const { return touchable_; }
    void setTouchable(bool t) { touchable_ = t; }

    BlendMode blendMode() const { return blend_; }
    void setBlendMode(BlendMode b) { change(blend_, b); }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    /// The tint, 0xRRGGBB; white leaves textures as they are. Objects that draw nothing of
    /// their own ignore it.
    virtual std::uint32_t color() const { return 0xFFFFFF; }
    virtual void setColor(std::uint32_t /*rgb*/) {}

    /// The size of the bounds in the parent's coordinates. Setting it scales the object,
    /// except for objects that resize themselves (quads, nine-slice images).
    float width() const;
    float height() const;
    virtual void setWidth(float w);
    virtual void setHeight(float h);

    /// The object's own extent, in its own coordinates (children included for containers).
    virtual Rect localBounds() const = 0;
    /// The bounds in the coordinates of `space` (the parent when null).
    Rect bounds(const DisplayObject* space = nullptr) const;

    Sprite* parent() const { return parent_; }
    /// The topmost ancestor, or this object.
    DisplayObject* root();
    /// The stage this object is on, or null.
    Stage* stage();
    virtual Stage* asStage() { return nullptr; }
    void removeFromParent();

    /// The transform from own coordinates to the parent's.
    Matrix transformationMatrix() const;
    /// The transform from own coordinates to those of `space` (the root's when null).
    Matrix transformTo(const DisplayObject* space) const;
    /// Own coordinates to stage points (the root's coordinates) and back.
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    /// The object at `local` (own coordinates) that would take a touch there, or null.
    virtual DisplayObject* hitTest(Point local);

    /// Alive while the object is: tweens and timers keep the weak form and do nothing once
    /// it has expired.
    std::weak_ptr<void> life() const { return life_; }

    /// Flattens this object and its subtree into the frame, when visible and not transparent.
    /// When the builder keeps a record and nothing in the subtree changed since it was
    /// flattened into the last one, under the same state, what it emitted then is taken again.
    void renderTree(FrameBuilder& builder, const RenderState& parentState) const;

protected:
    /// Emits the object's own geometry; `state` already includes its transform and alpha.
    virtual void draw(FrameBuilder& /*builder*/, const RenderState& /*state*/) const {}

    /// Tells the display list that what this object draws has changed, so that the next frame
    /// flattens it and its ancestors again. Every setter that changes the drawing calls it.
    void markChanged();
    /// Whether the object draws something that changes with no setter called (an animation
    /// that draws its own time): it is flattened again in every frame, and so are its ancestors.
    virtual bool drawsAnewEachFrame() const { return false; }
    /// Sets a field that the drawing reads, marking the change only where the value is new.
    template <typename T>
    void change(T& field, T value) {
        if (field != value) {
            field = value;
            markChanged();
        }
    }

    EventDispatcher* bubbleParent() const override;

private:
    friend class Sprite;
    void setParent(Sprite* parent) { parent_ = parent; }
    /// False when the object is not drawn at all (hidden, transparent or flat).
    bool flatten(FrameBuilder& builder, const RenderState& parentState) const;

    /// Which pieces this object emitted when last flattened, and under which state: `count`
    /// pieces from `offset` past the first of its parent's walk `parentWalk`.
    struct Flattened {
        std::uint64_t parentWalk = 0;
        std::uint32_t offset = 0;
        std::uint32_t count = 0;
        RenderState parentState;
        bool reusable = false;
    };

    float x_ = 0, y_ = 0;
    float pivotX_ = 0, pivotY_ = 0;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    BlendMode blend_ = BlendMode::Normal;
    std::string name_;
    Sprite* parent_ = nullptr;
    std::shared_ptr<void> life_;
    /// Raised by every change to the drawing here or below, lowered when flattened into a record.
    mutable bool changed_ = true;
    mutable Flattened flattened_;
    /// The last walk of this object, which its children's places refer to.
    mutable std::uint64_t walk_ = 0;
};

/// A container of display objects, optionally clipped to a rectangle of its own coordinates
/// (intersected with the clips of its ancestors). Children are drawn in order, the last on top.
class Sprite : public DisplayObject {
public:
    Sprite() = default;
    ~Sprite() override;

    /// Adds on top, or at `index` (0 is the bottom). A child that has a parent leaves it
    /// first; adding a child that is already here moves it.
    void addChild(DisplayObject& child);
    void addChildAt(DisplayObject& child, std::size_t index);
    /// Does nothing when `child` is not a child of this container.
    void removeChild(DisplayObject& child);
    void removeChildAt(std::size_t index);
    void removeChildren();

    std::size_t numChildren() const { return children_.size(); }
    /// Throws on an index out of range.
    DisplayObject& childAt(std::size_t index) const;
    /// The index of `child`, or -1.
    int childIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, std::size_t index);
    /// Whether `object` is this container or lies anywhere below it.
    bool contains(const DisplayObject& object) const;
    const std::vector<DisplayObject*>& children() const { return children_; }

    const std::optional<Rect>& clipRect() const { return clip_; }
    void setClipRect(std::optional<Rect> clip) { change(clip_, clip); }

    Rect localBounds() const override;
    DisplayObject* hitTest(Point local) override;

protected:
    void draw(FrameBuilder& builder, const RenderState& state) const override;

private:
    friend class DisplayObject;
    void insert(DisplayObject& child, std::size_t index);
    std::vector<DisplayObject*> children_;
    std::optional<Rect> clip_;
};

}  // namespace platform
