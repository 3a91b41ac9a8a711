#include "platform/window/sdl/SdlWindow.h"

#include <malloc.h>

#include <stdexcept>

namespace platform {

namespace {
// The C library's own first threshold.
constexpr int kMappedAllocation = 128 * 1024;
}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    // Pictures come and go in buffers of megabytes: decoded pages on their way to the GPU.
    // Once such a buffer is freed the C library would raise its threshold for mapping them
    // apart and keep the later ones on its heap, which it seldom gives back; at a fixed
    // threshold each goes back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, kMappedAllocation);
    return std::make_unique<sdl::SdlWindow>(options);
}

}  // namespace platform

namespace platform::sdl {

namespace {

constexpr std::uint32_t kVideoSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

struct KeyName {
    SDL_Keycode sdl;
    int key;
};
constexpr KeyName kKeys[] = {
    {SDLK_AC_BACK, Key::Back},   {SDLK_ESCAPE, Key::Escape}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},       {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},     {SDLK_F11, Key::F11},
    {SDLK_SPACE, Key::Space},    {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
};

/// The stage's key code: letters as their capital, digits as themselves, then the table.
int keyCodeOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) {
        return 'A' + (code - SDLK_a);
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return code;
    }
    for (const KeyName& k : kKeys) {
        if (k.sdl == code) {
            return k.key;
        }
    }
    return 0;
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) {
    // SDL would otherwise turn every touch into a mouse click as well, and every click into
    // a touch: the client would see each press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android sends its back button as a key only when SDL is told not to quit on it.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_WasInit(kVideoSubsystems) != kVideoSubsystems && SDL_InitSubSystem(kVideoSubsystems) != 0) {
        throw std::runtime_error(std::string("The video system could not start: ") + SDL_GetError());
    }
    static const std::uint32_t wakeEvent = SDL_RegisterEvents(1);
    wakeEvent_ = wakeEvent;

    Size size = options.size;
    if (size.width <= 0 || size.height <= 0) {
        SDL_DisplayMode mode{};
        Size display{1920, 1080};
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
            display = {mode.w, mode.h};
        }
        size = initialWindowSize(display);
    }
    fullScreenSize_ = size;

    std::uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height, flags);
    if (window_ == nullptr) {
        std::string error = SDL_GetError();
        throw std::runtime_error("The window could not open: " + error);
    }
    SDL_SetWindowMinimumSize(window_, static_cast<int>(kStageWidth), static_cast<int>(kStageHeight));
    if (options.icon.width > 0 && options.icon.height > 0) {
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint8_t*>(options.icon.rgba.data()), options.icon.width, options.icon.height, 32,
            options.icon.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (icon != nullptr) {
            SDL_SetWindowIcon(window_, icon);
            SDL_FreeSurface(icon);
        }
    }
    refit();
}

SdlWindow::~SdlWindow() {
    dropRenderer();
    SDL_DestroyWindow(window_);
    // The video system stays up for the next window (a process may run many clients in
    // turn): quitting it unloads the GL driver, which drops allocations it never frees.
}

std::string SdlWindow::videoDriver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name != nullptr ? name : "";
}

Size SdlWindow::windowSize() const {
    Size size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

float SdlWindow::pixelScale() const {
    Size points = windowSize();
    return points.width > 0 ? static_cast<float>(outputWidth()) / static_cast<float>(points.width) : 1.0f;
}

void SdlWindow::setWindowSize(Size points) {
    SDL_SetWindowSize(window_, points.width, points.height);
}

void SdlWindow::simulateContextLoss() {
    SDL_Event event{};
    event.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&event);
}

void SdlWindow::setFullScreen(bool on) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    refit();
}

bool SdlWindow::isFullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::refit() {
    viewport_ = showAllFit({0, 0, kStageWidth, kStageHeight},
                           {0, 0, static_cast<float>(outputWidth()), static_cast<float>(outputHeight())});
}

void SdlWindow::setCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

std::string SdlWindow::clipboardText() const {
    char* text = SDL_GetClipboardText();
    std::string result = text != nullptr ? text : "";
    SDL_free(text);
    return result;
}

void SdlWindow::setClipboardText(const std::string& utf8) {
    SDL_SetClipboardText(utf8.c_str());
}

void SdlWindow::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handle(event);
    }
}

void SdlWindow::waitForEvent(int timeoutMs) {
    // A null event leaves what arrives in the queue for the next pumpEvents.
    if (timeoutMs < 0) {
        SDL_WaitEvent(nullptr);
    } else {
        SDL_WaitEventTimeout(nullptr, timeoutMs);
    }
}

void SdlWindow::wake() {
    SDL_Event event{};
    event.type = wakeEvent_;
    SDL_PushEvent(&event);
}

bool SdlWindow::isResting() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

Point SdlWindow::deviceFromWindow(float x, float y) const {
    // The mouse reports window points; on a HiDPI display the surface has more pixels.
    float scale = pixelScale();
    return {x * scale, y * scale};
}

void SdlWindow::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            recreateTextures();
            return;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            return;
        case SDL_QUIT:
            // Closing the one window arrives as a quit, and so does a termination signal.
            if (listener_ != nullptr) {
                listener_->closeRequested();
            }
            return;
        default:
            break;
    }
    if (listener_ == nullptr) {
        return;
    }
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            Point at =
                deviceFromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            if (mouseDown_) {
                listener_->touchMoved(0, at);
            } else {
                listener_->mouseHover(at);
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleMouseButton(event.button);
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0;
            int y = 0;
            SDL_GetMouseState(&x, &y);
            float notches = event.wheel.preciseY;
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                notches = -notches;
            }
            listener_->wheel(notches, deviceFromWindow(static_cast<float>(x), static_cast<float>(y)));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            listener_->text(event.text.text);
            break;
        default:
            break;
    }
}

void SdlWindow::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            refit();
            if (listener_ != nullptr) {
                listener_->resized(outputWidth(), outputHeight());
            }
            break;
        case SDL_WINDOWEVENT_LEAVE:
            if (listener_ != nullptr && !mouseDown_) {
                listener_->mouseLeft();
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (listener_ != nullptr) {
                listener_->activated();
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (listener_ != nullptr) {
                listener_->deactivated();
            }
            break;
        default:
            break;
    }
}

void SdlWindow::handleMouseButton(const SDL_MouseButtonEvent& event) {
    Point at = deviceFromWindow(static_cast<float>(event.x), static_cast<float>(event.y));
    bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button == SDL_BUTTON_RIGHT) {
        if (down) {
            listener_->rightButtonDown(at);
        } else {
            listener_->rightButtonUp(at);
        }
    } else if (event.button == SDL_BUTTON_LEFT && down != mouseDown_) {
        mouseDown_ = down;
        // Held, the pointer stays with the window even when dragged out of it.
        SDL_CaptureMouse(down ? SDL_TRUE : SDL_FALSE);
        if (down) {
            releaseLiftedFingers(nullptr);
            listener_->touchBegan(0, at);
        } else {
            listener_->touchEnded(0, at);
        }
    }
}

void SdlWindow::releaseLiftedFingers(const SDL_TouchFingerEvent* arriving) {
    // Input is single-touch, so a finger whose release was lost would hold every later touch
    // off the stage, the mouse's too. SDL's own count tells which fingers are really down: a
    // finger we hold on a device that counts none but the one arriving is up, and its release
    // is delivered now.
    for (auto held = fingers_.begin(); held != fingers_.end();) {
        const bool isArriving = arriving != nullptr && held->first == arriving->fingerId;
        const int expected = arriving != nullptr && held->second.device == arriving->touchId ? 1 : 0;
        if (!isArriving && SDL_GetNumTouchFingers(held->second.device) <= expected) {
            HeldFinger lost = held->second;
            held = fingers_.erase(held);
            listener_->touchEnded(lost.id, lost.at);
        } else {
            ++held;
        }
    }
}

void SdlWindow::handleFinger(const SDL_TouchFingerEvent& event) {
    // Finger positions are fractions of the window.
    Point at{event.x * static_cast<float>(outputWidth()), event.y * static_cast<float>(outputHeight())};
    if (event.type == SDL_FINGERDOWN) {
        releaseLiftedFingers(&event);
        int id = 1;
        for (const auto& [finger, taken] : fingers_) {
            id = std::max(id, taken.id + 1);
        }
        fingers_[event.fingerId] = {event.touchId, id, at};
        listener_->touchBegan(id, at);
        return;
    }
    auto found = fingers_.find(event.fingerId);
    if (found == fingers_.end()) {
        return;  // Came down before the window had focus: its touch never began here.
    }
    int id = found->second.id;
    if (event.type == SDL_FINGERUP) {
        fingers_.erase(found);
        listener_->touchEnded(id, at);
    } else {
        found->second.at = at;
        listener_->touchMoved(id, at);
    }
}

void SdlWindow::handleKey(const SDL_KeyboardEvent& event) {
    KeyPress key;
    key.keyCode = keyCodeOf(event.keysym.sym);
    key.shift = (event.keysym.mod & KMOD_SHIFT) != 0;
    key.ctrl = (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    key.alt = (event.keysym.mod & KMOD_ALT) != 0;
    if (event.type == SDL_KEYDOWN) {
        listener_->keyDown(key);
    } else {
        listener_->keyUp(key);
    }
}

}  // namespace platform::sdl
