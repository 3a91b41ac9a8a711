#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Geometry.h"
#include "platform/display/Input.h"
#include "platform/display/Painter.h"
#include "platform/window/EventPump.h"

namespace platform {

/// The logical stage that the whole client draws on, in points.
inline constexpr float kStageWidth = 480;
inline constexpr float kStageHeight = 270;

/// The GPU profiles, best first, and the render driver that stands for each. The start-up
/// tries them in this order and keeps the first that works.
struct GpuProfile {
    std::string_view name;
    std::string_view renderDriver;
};
inline constexpr std::array<GpuProfile, 3> kGpuProfiles{{
    {"extended baseline", "opengl"},
    {"baseline", "opengles2"},
    {"constrained baseline", "software"},
}};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

/// The window that a display of `display` pixels opens with: the largest whole multiple of
/// the stage that fits three quarters of the display, at least twice the stage where the
/// display holds that, at most four times.
Size initialWindowSize(Size display);

/// Receives the window's input and its own events. Positions are in device pixels, as the
/// stage takes them. The mouse is touch 0; fingers count from 1, in the order they came
/// down, and keep their id until they lift.
class InputListener {
public:
    virtual ~InputListener() = default;
    virtual void touchBegan(int id, Point device) = 0;
    virtual void touchMoved(int id, Point device) = 0;
    virtual void touchEnded(int id, Point device) = 0;
    /// The mouse pointer moved with no button held.
    virtual void mouseHover(Point device) = 0;
    virtual void mouseLeft() = 0;
    /// One notch of the wheel is 1; positive rolls away from the player.
    virtual void wheel(float notches, Point device) = 0;
    virtual void rightButtonDown(Point device) = 0;
    virtual void rightButtonUp(Point device) = 0;
    virtual void keyDown(const KeyPress& key) = 0;
    virtual void keyUp(const KeyPress& key) = 0;
    /// Text typed into a focused edit field, UTF-8; it comes apart from the key presses.
    virtual void text(std::string_view utf8) = 0;
    /// The player asked to close the window; the client may refuse by doing nothing, or
    /// stop the frame loop.
    virtual void closeRequested() = 0;
    /// The drawing surface changed size (resize, full screen, moved to another display).
    virtual void resized(int deviceWidth, int deviceHeight) = 0;
    /// The window took the keyboard focus: the application became the active one.
    virtual void activated() = 0;
    /// The window lost the keyboard focus to another application or window.
    virtual void deactivated() = 0;
};

struct WindowOptions {
    std::string title = "Varno";
    Bitmap icon;  ///< Empty: the system's default icon.
    /// Opens hidden, for tests that need a window without showing one.
    bool hidden = false;
    /// Zero opens at `initialWindowSize` of the display.
    Size size;
};

/// The device: one window with its GPU painter and its input. The program opens one.
class Window : public Painter, public EventPump {
public:
    /// Opens the window; throws std::runtime_error when the video system cannot start.
    static std::unique_ptr<Window> open(const WindowOptions& options);

    /// Creates the painter with the render driver of `profile` (a name of kGpuProfiles).
    /// False when the driver is missing, fails, or yields no drawing context; the previous
    /// painter, if any, is dropped either way and textures come back on the next success.
    virtual bool tryProfile(std::string_view profile) = 0;
    /// The profile in use, or empty before a successful tryProfile.
    virtual std::string_view profile() const = 0;

    /// The video driver SDL runs on: "offscreen" or "dummy" mean there is no display.
    virtual std::string videoDriver() const = 0;
    bool hasDisplay() const;

    /// The size the window opened at, in pixels: the client treats it as the full screen.
    virtual Size fullScreenSize() const = 0;
    /// The window in the system's points; the drawing surface may have more pixels (HiDPI).
    virtual Size windowSize() const = 0;
    /// Device pixels per window point.
    virtual float pixelScale() const = 0;

    /// Resizes the window, in points; the surface follows at the next pumpEvents.
    virtual void setWindowSize(Size points) = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual bool isFullScreen() const = 0;

    /// The show-all fit of the stage into the drawing surface, in device pixels.
    virtual Rect viewport() const = 0;

    virtual void setInputListener(InputListener* listener) = 0;
    virtual void setCursorVisible(bool visible) = 0;
    virtual std::string clipboardText() const = 0;
    virtual void setClipboardText(const std::string& utf8) = 0;

    /// How often the GPU textures were brought back after a lost context.
    virtual int contextRestores() const = 0;
    /// The bytes of the pictures on the GPU now, four a pixel of every texture made there:
    /// what the painter's textures take at the least, whatever the driver keeps beside them.
    virtual std::size_t residentTextureBytes() const = 0;
    /// Queues the event that the system sends when it has thrown the GPU's textures away,
    /// as a real loss would; the next pumpEvents handles it.
    virtual void simulateContextLoss() = 0;
};

}  // namespace platform
