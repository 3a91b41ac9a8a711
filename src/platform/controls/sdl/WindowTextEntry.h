#pragma once

#include "platform/controls/TextEntryHost.h"

namespace platform {

class Window;

/// Text entry on the program's window: its clipboard, and SDL's text input, which composes
/// characters on a computer and brings up the on-screen keyboard on a phone. The window
/// must outlive it.
class WindowTextEntry final : public TextEntryHost {
public:
    explicit WindowTextEntry(Window& window);
    ~WindowTextEntry() override;

    std::string clipboardText() const override;
    void setClipboardText(const std::string& utf8) override;
    void setTextEntryActive(bool active, const Rect& area) override;

    /// Whether a text input holds the focus now, so that a phone's keyboard is wanted.
    bool softKeyboardWanted() const { return active_; }

private:
    Window& window_;
    bool active_ = false;
};

}  // namespace platform
