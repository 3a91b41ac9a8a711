#include "platform/display/Button.h"

namespace platform {

Button::Button(Texture up, std::optional<Texture> down, std::optional<Texture> over,
               std::optional<Texture> disabled)
    : up_(std::move(up)), down_(std::move(down)), over_(std::move(over)), disabled_(std::move(disabled)) {
    image_.setTexture(up_);
    face_.addChild(image_);
    face_.addChild(contents_);
    addChild(face_);
    addEventListener(DisplayEvent::Touch, this, &Button::onTouch);
}

// The members unlink themselves as they are destroyed, contents first and face last.
Button::~Button() = default;

void Button::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    touchId_.reset();
    setState(enabled ? ButtonState::Up : ButtonState::Disabled);
}

void Button::setUpTexture(Texture t) {
    up_ = std::move(t);
    refresh();
}
void Button::setDownTexture(std::optional<Texture> t) {
    down_ = std::move(t);
    refresh();
}
void Button::setOverTexture(std::optional<Texture> t) {
    over_ = std::move(t);
    refresh();
}
void Button::setDisabledTexture(std::optional<Texture> t) {
    disabled_ = std::move(t);
    refresh();
}
void Button::setScaleWhenDown(float s) {
    scaleWhenDown_ = s;
    refresh();
}
void Button::setScaleWhenOver(float s) {
    scaleWhenOver_ = s;
    refresh();
}
void Button::setAlphaWhenDisabled(float a) {
    alphaWhenDisabled_ = a;
    refresh();
}

DisplayObject* Button::hitTest(Point local) {
    if (!visible() || !touchable()) {
        return nullptr;
    }
    return Sprite::hitTest(local) != nullptr ? this : nullptr;
}

void Button::onTouch(Event& event) {
    const Touch* touch = touchOf(event);
    if (touch == nullptr || !enabled_) {
        return;
    }
    // Only touches on the button itself count, not those bubbling up from elsewhere.
    if (touch->target != this) {
        return;
    }
    auto over = [&] {
        return localBounds().contains(touch->location(*this));
    };
    switch (touch->phase) {
        case TouchPhase::Hover:
            if (!touchId_) {
                setState(ButtonState::Over);
            }
            break;
        case TouchPhase::HoverEnded:
            if (!touchId_) {
                setState(ButtonState::Up);
            }
            break;
        case TouchPhase::Began:
            // The latest touch takes the button: one that came before it may never end where
            // the platform lost its release, and must not keep the button from every other.
            touchId_ = touch->id;
            setState(ButtonState::Down);
            break;
        case TouchPhase::Moved:
            if (touchId_ == touch->id) {
                setState(over() ? ButtonState::Down : ButtonState::Up);
            }
            break;
        case TouchPhase::Ended:
            if (touchId_ == touch->id) {
                touchId_.reset();
                bool inside = over();
                setState(ButtonState::Up);
                if (inside) {
                    dispatchEventWith(std::string(DisplayEvent::Triggered), true);
                }
            }
            break;
    }
}

void Button::setState(ButtonState state) {
    state_ = state;
    refresh();
}

void Button::refresh() {
    const Texture* picture = &up_;
    float scale = 1;
    float alpha = 1;
    switch (state_) {
        case ButtonState::Up:
            break;
        case ButtonState::Down:
            picture = down_ ? &*down_ : &up_;
            scale = scaleWhenDown_;
            break;
        case ButtonState::Over:
            picture = over_ ? &*over_ : &up_;
            scale = scaleWhenOver_;
            break;
        case ButtonState::Disabled:
            picture = disabled_ ? &*disabled_ : &up_;
            alpha = alphaWhenDisabled_.value_or(disabled_ ? 1.0f : 0.5f);
            break;
    }
    image_.setTexture(*picture);
    // Scale the face about the centre of the picture, so that a pressed button shrinks in place.
    float w = image_.width();
    float h = image_.height();
    face_.setScale(scale);
    face_.setPosition(w * (1 - scale) / 2, h * (1 - scale) / 2);
    face_.setAlpha(alpha);
}

}  // namespace platform
