#pragma once

#include "components/DX_InfoPanel.h"
#include "elements/DX_Button.h"

namespace platform {
class Event;
}

/// The lobby: the player's id, nickname and credit, kept up to date while it is shown, and
/// a button that asks the server for the credit again.
class DX_ViewLobby : public DX_InfoPanel {
public:
    DX_ViewLobby(platform::Point hidden, platform::Point shown);
    ~DX_ViewLobby() override;

    void updateFromModel(platform::Event* event = nullptr);
    void addListeners() override;
    void removeListeners() override;
    void applyTheme() override;

    DX_Button& refreshButton() { return refresh_; }

protected:
    void onShowStartHandler() override;

private:
    void onChange(platform::Event& event) { updateFromModel(&event); }
    void onRefresh(platform::Event& event);

    DX_Button refresh_;
};
