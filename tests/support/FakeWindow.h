#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/window/Window.h"

namespace testing_support {

/// A program clock that only the test moves.
class ManualClock final : public platform::Clock {
public:
    std::int64_t milliseconds() const override { return now; }
    std::int64_t now = 0;
};

/// A random source that answers the same value every time.
class FixedRandom final : public platform::Random {
public:
    double next() override { return value; }
    double value = 0.25;
};

/// A window without a screen: it records what a frame would draw, which GPU profiles were
/// asked for and whether the system pointer shows. Profiles named in `refused` fail.
class FakeWindow final : public platform::Window {
public:
    explicit FakeWindow(int width = 960, int height = 540) : width_(width), height_(height) {}

    // Painter
    platform::TextureId createTexture(const platform::Bitmap& pixels, bool smooth) override;
    void destroyTexture(platform::TextureId texture) override { live.erase(texture); }
    void draw(const platform::FrameList& frame) override;
    int outputWidth() const override { return width_; }
    int outputHeight() const override { return height_; }
    platform::Bitmap captureBackBuffer() override { return backBuffer; }

    // Window
    bool tryProfile(std::string_view profile) override;
    std::string_view profile() const override { return profile_; }
    std::string videoDriver() const override { return "test"; }
    platform::Size fullScreenSize() const override { return {width_, height_}; }
    platform::Size windowSize() const override { return {width_, height_}; }
    float pixelScale() const override { return 1; }
    void setWindowSize(platform::Size points) override;
    void setFullScreen(bool on) override { fullScreen_ = on; }
    bool isFullScreen() const override { return fullScreen_; }
    platform::Rect viewport() const override;
    void setInputListener(platform::InputListener* listener) override { listener_ = listener; }
    void setCursorVisible(bool visible) override { cursorVisible = visible; }
    std::string clipboardText() const override { return clipboard_; }
    void setClipboardText(const std::string& utf8) override { clipboard_ = utf8; }
    int contextRestores() const override { return 0; }
    std::size_t residentTextureBytes() const override { return 0; }
    void simulateContextLoss() override {}

    // EventPump
    void pumpEvents() override {}
    void waitForEvent(int /*timeoutMs*/) override {}
    void wake() override {}
    bool isResting() const override { return false; }

    /// Where the window's input goes (the stage, once the scene has started).
    platform::InputListener* listener() const { return listener_; }

    std::set<std::string> refused;
    std::vector<std::string> profilesTried;
    bool cursorVisible = true;
    platform::FrameList last;
    int draws = 0;
    platform::Bitmap backBuffer;  ///< What reading the back buffer gives; empty unless a test fills it.
    std::set<platform::TextureId> live;

private:
    int width_;
    int height_;
    std::string profile_;
    bool fullScreen_ = false;
    platform::InputListener* listener_ = nullptr;
    std::string clipboard_;
    platform::TextureId nextId_ = 1;
};

}  // namespace testing_support
