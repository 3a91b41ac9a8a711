#pragma once

#include <string>

#include "engine/interfaces/IThemeable.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

/// A white square that shows an "x" while ticked, with a label beside it. It handles no
/// touch itself: its owner listens for touches on it and calls `toggle`.
class DX_CheckBox : public platform::Sprite, public IThemeable {
public:
    explicit DX_CheckBox(const std::string& label);

    void initLayout();
    void applyTheme() override;
    void toggle();
    void enable();
    void disable();

    /// True exactly while the mark is shown.
    bool isToggled = false;

    const platform::TextField& mark() const { return mark_; }
    const platform::TextField& label() const { return label_; }

private:
    platform::Quad square_;
    platform::TextField mark_;
    platform::TextField label_;
};
