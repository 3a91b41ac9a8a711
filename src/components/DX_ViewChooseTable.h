#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "elements/DX_PanelView.h"
#include "platform/display/Button.h"
#include "platform/text/TextField.h"

class DX_ModelGame;
class DX_ModelUser;
class DX_ControllerGame;

namespace platform {
class Event;
}

/// Lets a player who holds two tables open pick the one to play, or leave one of them.
/// Slot 0 (left) is the first table opened, slot 1 the second; every choice ends on the game
/// table of the main screen.
class DX_ViewChoseTable : public DX_PanelView {
public:
    static constexpr std::size_t SLOTS = 2;

    DX_ViewChoseTable(platform::Point hidden, platform::Point shown);
    ~DX_ViewChoseTable() override;

    /// Writes each slot's texts again; a slot without a table stays blank.
    void updateFromModel(platform::Event* event = nullptr);

    void applyTheme() override;
    void addListeners() override;
    void removeListeners() override;

    platform::Button& tableButton(std::size_t slot) { return slots_.at(slot).table; }
    platform::Button& leaveButton(std::size_t slot) { return slots_.at(slot).leave; }
    const platform::TextField& tableLabel(std::size_t slot) const { return slots_.at(slot).tableLabel; }

protected:
    void onShowStartHandler() override;

private:
    struct Slot {
        Slot();
        platform::Button table;
        platform::TextField tableLabel;
        platform::Button leave;
        platform::TextField leaveLabel;
    };

    void onChange(platform::Event& event);
    void onTableTriggered(platform::Event& event);
    void onLeaveTriggered(platform::Event& event);
    bool hasTable(std::size_t slot) const;
    bool hasBets(std::size_t slot) const;
    void chooseTable(std::size_t slot);
    void leaveTable(std::size_t slot);
    std::size_t slotOf(const platform::Event& event, bool leave) const;

    DX_ModelGame& model_;
    DX_ControllerGame& controller_;
    DX_ModelUser& modelUser_;
    platform::TextField title_;
    std::array<Slot, SLOTS> slots_;
    bool listening_ = false;
};
