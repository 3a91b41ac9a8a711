#pragma once

#include <cstdint>

#include "platform/base/Geometry.h"

namespace platform {

enum class TouchPhase : std::uint8_t { Began, Moved, Ended };

/// One finger or the left mouse button. The mouse is touch 0; fingers count from 1, in the
/// order they came down, and keep their id until they lift.
struct TouchInput {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point stage;  ///< In stage points.
};

/// The keys the client reacts to; every other key arrives as Other.
enum class Key : std::uint8_t {
    Other,
    Back,  ///< The system's back key (Android's, or a keyboard's "browser back").
    Escape,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    F11,
    V,  ///< With `control`, paste.
};

struct KeyInput {
    Key key = Key::Other;
    bool down = true;
    bool repeat = false;  ///< Held down: the system repeats it.
    bool shift = false;
    bool control = false;  ///< Ctrl, or Command on a Mac.
};

}  // namespace platform
