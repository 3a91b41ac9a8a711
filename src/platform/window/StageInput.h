#pragma once

#include <functional>

#include "platform/display/Stage.h"
#include "platform/window/Window.h"

namespace platform {

/// Hands the window's input to the stage. Typed text arrives at the stage as key presses
/// with a character and no key code, one for each character; the window's close request
/// goes to `onClose`, which may refuse it by doing nothing, and its gaining or losing the
/// focus to `onActivation` (true when gained).
class StageInput final : public InputListener {
public:
    StageInput(Stage& stage, std::function<void()> onClose,
               std::function<void(bool active)> onActivation = {})
        : stage_(stage), onClose_(std::move(onClose)), onActivation_(std::move(onActivation)) {}

    void touchBegan(int id, Point device) override { stage_.touchBegan(id, device); }
    void touchMoved(int id, Point device) override { stage_.touchMoved(id, device); }
    void touchEnded(int id, Point device) override { stage_.touchEnded(id, device); }
    void mouseHover(Point device) override { stage_.mouseHover(device); }
    void mouseLeft() override { stage_.mouseLeft(); }
    void wheel(float notches, Point device) override { stage_.wheel(notches, device); }
    void rightButtonDown(Point device) override { stage_.rightButtonDown(device); }
    void rightButtonUp(Point device) override { stage_.rightButtonUp(device); }
    void keyDown(const KeyPress& key) override { stage_.keyDown(key); }
    void keyUp(const KeyPress& key) override { stage_.keyUp(key); }
    void text(std::string_view utf8) override;
    void closeRequested() override {
        if (onClose_) {
            onClose_();
        }
    }
    void resized(int deviceWidth, int deviceHeight) override {
        stage_.setDeviceSize(deviceWidth, deviceHeight);
    }
    void activated() override {
        if (onActivation_) {
            onActivation_(true);
        }
    }
    void deactivated() override {
        if (onActivation_) {
            onActivation_(false);
        }
    }

private:
    Stage& stage_;
    std::function<void()> onClose_;
    std::function<void(bool active)> onActivation_;
};

}  // namespace platform
