#pragma once

#include <optional>

#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace platform {

enum class ButtonState : std::uint8_t { Up, Down, Over, Disabled };

/// A push button with a picture for each of its four states. It is pressed (Down) while a
/// touch that began on it stays over it, hovered (Over) while a mouse pointer rests on it,
/// and dispatches DisplayEvent::Triggered when a touch that began on it ends over it.
/// A state without a picture of its own shows the up picture. Labels and icons go into
/// `contents()`, above the picture, and scale with it when pressed.
class Button : public Sprite {
public:
    explicit Button(Texture up, std::optional<Texture> down = std::nullopt,
                    std::optional<Texture> over = std::nullopt,
                    std::optional<Texture> disabled = std::nullopt);
    ~Button() override;

    ButtonState state() const { return state_; }
    bool enabled() const { return enabled_; }
    /// A disabled button shows its disabled picture, dims by `alphaWhenDisabled` and ignores touches.
    void setEnabled(bool enabled);

    void setUpTexture(Texture t);
    void setDownTexture(std::optional<Texture> t);
    void setOverTexture(std::optional<Texture> t);
    void setDisabledTexture(std::optional<Texture> t);
    const Texture& upTexture() const { return up_; }

    /// The pressed button's face shrinks (or grows) about its centre by this factor; 1 by default.
    float scaleWhenDown() const { return scaleWhenDown_; }
    void setScaleWhenDown(float s);
    float scaleWhenOver() const { return scaleWhenOver_; }
    void setScaleWhenOver(float s);
    /// Alpha of the face while disabled; 0.5 by default, 1 when there is a disabled picture.
    void setAlphaWhenDisabled(float a);

    /// The state picture; owners may size it.
    Image& image() { return image_; }
    /// Labels and icons, drawn above the picture.
    Sprite& contents() { return contents_; }

    /// The whole button takes the touch, whichever part of it lies under it.
    DisplayObject* hitTest(Point local) override;

private:
    void onTouch(Event& event);
    void setState(ButtonState state);
    void refresh();

    Texture up_;
    std::optional<Texture> down_, over_, disabled_;
    Sprite face_;  ///< Holds the image and the contents; scaled about the centre.
    Image image_;
    Sprite contents_;
    ButtonState state_ = ButtonState::Up;
    bool enabled_ = true;
    float scaleWhenDown_ = 1;
    float scaleWhenOver_ = 1;
    std::optional<float> alphaWhenDisabled_;
    std::optional<int> touchId_;  ///< The touch that pressed the button, while it is held.
};

}  // namespace platform
