#include "platform/controls/sdl/WindowTextEntry.h"

#include <SDL.h>

#include <cmath>

#include "platform/window/Window.h"

namespace platform {

WindowTextEntry::WindowTextEntry(Window& window) : window_(window) {
    // SDL starts with text input on; inputs switch it on when they take the focus.
    SDL_StopTextInput();
}

WindowTextEntry::~WindowTextEntry() {
    if (active_) {
        SDL_StopTextInput();
    }
}

std::string WindowTextEntry::clipboardText() const {
    return window_.clipboardText();
}

void WindowTextEntry::setClipboardText(const std::string& utf8) {
    window_.setClipboardText(utf8);
}

void WindowTextEntry::setTextEntryActive(bool active, const Rect& area) {
    active_ = active;
    if (!active) {
        SDL_StopTextInput();
        return;
    }
    // SDL places its composition window in window points, not device pixels.
    float scale = window_.pixelScale() > 0 ? window_.pixelScale() : 1;
    SDL_Rect rect{static_cast<int>(std::lround(area.x / scale)),
                  static_cast<int>(std::lround(area.y / scale)),
                  static_cast<int>(std::lround(area.width / scale)),
                  static_cast<int>(std::lround(area.height / scale))};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

}  // namespace platform
