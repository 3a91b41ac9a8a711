#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/Events.h"
#include "platform/base/Geometry.h"

namespace platform {

class DisplayObject;

/// The names of the events that the display list dispatches.
struct DisplayEvent {
    /// A touch or a hovering mouse pointer; bubbles from the touched object; data: Touch.
    static constexpr std::string_view Touch = "touch";
    /// A button was pressed and released over itself; bubbles; no data.
    static constexpr std::string_view Triggered = "triggered";
    /// Keys: dispatched on the focused object when there is one, else on the stage; bubbles; data: KeyPress.
    static constexpr std::string_view KeyDown = "keyDown";
    static constexpr std::string_view KeyUp = "keyUp";
    /// The mouse wheel, on the stage; data: Wheel.
    static constexpr std::string_view MouseWheel = "mouseWheel";
    /// The right mouse button, on the stage, caught apart from touches; data: Point in stage points.
    static constexpr std::string_view RightMouseDown = "rightMouseDown";
    static constexpr std::string_view RightMouseUp = "rightMouseUp";
    /// An object was added to or removed from a container; on that object; no data.
    static constexpr std::string_view Added = "added";
    static constexpr std::string_view Removed = "removed";
    /// An object came onto or left the stage, directly or with an ancestor; on each object of the subtree.
    static constexpr std::string_view AddedToStage = "addedToStage";
    static constexpr std::string_view RemovedFromStage = "removedFromStage";
    /// The keyboard focus moved (Stage::setFocus): on the object that lost it, then on the
    /// one that gained it, after the change; no data.
    static constexpr std::string_view FocusOut = "focusOut";
    static constexpr std::string_view FocusIn = "focusIn";
    /// Once a frame, on the stage, before it is drawn; data: double, the elapsed seconds.
    static constexpr std::string_view EnterFrame = "enterFrame";
    /// The device surface changed size; on the stage; no data.
    static constexpr std::string_view Resize = "resize";
};

enum class TouchPhase : std::uint8_t {
    Began,       ///< A finger touched, or the left mouse button went down.
    Moved,       ///< A held touch moved. Still reported to the object on which it began.
    Ended,       ///< The finger lifted or the button came up; reported to the object where it began.
    Hover,       ///< A mouse pointer moved over the object without a button held.
    HoverEnded,  ///< The pointer no longer hovers over the object (it moved off, left, or pressed).
};

/// One touch as its listeners see it. Positions are in stage points.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    Point position;          ///< Now.
    Point previousPosition;  ///< At the touch's previous event (equal to `position` when it began).
    /// The object the touch began on (or that the pointer hovers); valid during the dispatch only.
    DisplayObject* target = nullptr;

    /// The position in the coordinates of `space`.
    Point location(const DisplayObject& space) const;
    Point previousLocation(const DisplayObject& space) const;
    /// How far the touch moved since its previous event, in the coordinates of `space`.
    Point movement(const DisplayObject& space) const;
};

/// Key codes: letters are their upper-case ASCII code, digits their ASCII code; the window
/// maps its native keys onto these.
struct Key {
    static constexpr int Backspace = 8;
    static constexpr int Tab = 9;
    static constexpr int Enter = 13;
    static constexpr int Escape = 27;
    static constexpr int Space = 32;
    static constexpr int End = 35;
    static constexpr int Home = 36;
    static constexpr int Left = 37;
    static constexpr int Up = 38;
    static constexpr int Right = 39;
    static constexpr int Down = 40;
    static constexpr int Delete = 46;
    static constexpr int F11 = 122;
    /// The back key of a phone, or its stand-in on a computer.
    static constexpr int Back = 0x1000;
};

struct KeyPress {
    int keyCode = 0;
    std::uint32_t charCode = 0;  ///< The Unicode code point typed, or 0.
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

struct Wheel {
    float delta = 0;  ///< Notches; positive when the wheel turns away from the player.
    Point position;   ///< In stage points.
};

/// The payload of an event, or null when it carries none of that type.
const Touch* touchOf(const Event& event);
const KeyPress* keyOf(const Event& event);
const Wheel* wheelOf(const Event& event);
const Point* pointOf(const Event& event);

}  // namespace platform
