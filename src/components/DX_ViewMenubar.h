#pragma once

#include <cstdint>
#include <memory>

#include "elements/DX_MenubarDetails.h"
#include "elements/DX_MenubarMenu.h"
#include "elements/DX_MovingText.h"
#include "elements/DX_PanelView.h"
#include "elements/DX_PingBar.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/locale/DateFormatter.h"

class DX_ModelInfo;

/// The bar across the top of the main screen: two marquees (the global winnings, or a
/// clock while there are none, over the announcement's marquee), the menu button, the ping
/// time and, on the game table during a promotion, the trophy. It owns the main menu and
/// routes its keys: a view at once, a request whose reply brings the view, the theme, or
/// the logout question.
class DX_ViewMenubar : public RG_Component, public IThemeable {
public:
    static constexpr const char* CLOCK_PATTERN = "dd MMMM yyyy, HH:mm:ss";
    static constexpr const char* PLACEHOLDER_TEXT = "--Marevo Cove--";

    DX_ViewMenubar(const DX_ViewMenubarDetails& details, const DX_MenubarMenuDetails& menu,
                   const DX_SubmenuDetails& history, const DX_SubmenuDetails& option);
    ~DX_ViewMenubar() override;

    void addListeners() override;
    void removeListeners() override;
    void update(std::uint32_t elapsed) override;
    void applyTheme() override;

    void setToHiddenPosition() override;
    void setToShownPosition() override;

    /// Acts on a key of the main menu, then closes it; an empty key does nothing at all.
    void route(const std::string& key);
    /// The clock step, once a second while the bar is attached.
    void tickerHandler();

    DX_MenubarMenu& menu() { return menu_; }
    platform::Button& menuButton() { return menuButton_; }
    platform::Button& trophyButton() { return trophyButton_; }
    DX_MovingText& topText() { return top_; }
    DX_MovingText& bottomText() { return bottom_; }
    DX_PingBar& ping() { return ping_; }

protected:
    void onShowStartHandler() override;
    void onHideCompleteHandler() override;

private:
    void updateFromModel();
    void updateModelInfo(platform::Event& event);
    void buttonMenuHandler(platform::Event& event);
    void buttonTrophyHandler(platform::Event& event);
    void menubarMenuTriggerHandler(platform::Event& event);
    void askLogout();
    bool gameTableIsCurrent() const;

    DX_ViewMenubarDetails details_;
    platform::Image background_;
    DX_MovingText top_;
    DX_MovingText bottom_;
    platform::Button menuButton_;
    DX_PingBar ping_;
    DX_MenubarMenu menu_;
    platform::Button trophyButton_;
    std::unique_ptr<platform::DateFormatter> clock_;
    /// The wall-clock second the clock shows; a tick within it changes nothing.
    std::int64_t clockSecond_ = -1;
    std::shared_ptr<platform::Timeline> ticker_;
    /// The marquee's records, kept for as long as it shows them.
    std::vector<std::shared_ptr<DX_MovingTextItem>> winnings_;
};
