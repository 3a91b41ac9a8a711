#pragma once

#include "components/DX_InfoPanel.h"
#include "elements/DX_Button.h"

namespace platform {
class Event;
}

/// One switch for the sound effects. The switch holds its own state, "OFF" at start, like
/// the effects, which the client mutes as it starts; nothing is stored.
class DX_ViewGameSetting : public DX_InfoPanel {
public:
    DX_ViewGameSetting(platform::Point hidden, platform::Point shown);
    ~DX_ViewGameSetting() override;

    void addListeners() override;
    void removeListeners() override;
    void applyTheme() override;

    DX_Button& soundSwitch() { return switch_; }

private:
    void onSwitch(platform::Event& event);

    DX_Button switch_;
};
