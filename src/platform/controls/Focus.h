#pragma once

#include <string_view>

namespace platform {

class DisplayObject;
class Stage;

struct FocusEvent {
    /// On the object that gained or lost the keyboard focus, after the change; no data.
    static constexpr std::string_view FocusIn = "focusIn";
    static constexpr std::string_view FocusOut = "focusOut";
};

/// Gives the keyboard focus to `object` (null: to the stage itself) and tells the object
/// that lost it, then the one that gained it. Text inputs rely on hearing this, so focus
/// moves through here rather than through Stage::setFocus.
void moveFocus(Stage& stage, DisplayObject* object);

}  // namespace platform
