#pragma once

#include <string>

#include "platform/base/Geometry.h"

namespace platform {

/// What text inputs need of the device: its clipboard, and its text entry, which a phone
/// shows as the on-screen keyboard and a computer uses to compose characters.
class TextEntryHost {
public:
    virtual ~TextEntryHost() = default;
    virtual std::string clipboardText() const = 0;
    virtual void setClipboardText(const std::string& utf8) = 0;
    /// A text input gained the focus (`active`) or lost it; `area` is where it lies on the
    /// device, in device pixels, so that a keyboard can keep clear of it.
    virtual void setTextEntryActive(bool active, const Rect& area) = 0;
};

/// The host every text input uses; null (the default) gives them no clipboard and no
/// keyboard. Not owned: the program sets it at start-up and clears it at shut-down.
void setTextEntryHost(TextEntryHost* host);
TextEntryHost* textEntryHost();

}  // namespace platform
