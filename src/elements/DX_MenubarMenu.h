#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "elements/DX_MenubarDetails.h"
#include "engine/interfaces/IListenable.h"
#include "engine/interfaces/IThemeable.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

namespace platform {
class Animation;
}

/// One row of a menu: a themed button with a white label that sends a key when chosen.
class DX_MenuRow : public platform::Button {
public:
    DX_MenuRow(const std::string& text, std::string key, platform::Rect size, int fontSize);

    const std::string& key() const { return key_; }
    const platform::TextField& label() const { return label_; }
    void applyTheme();

private:
    std::string key_;
    platform::Rect size_;
    platform::TextField label_;
};

/// What a menu and its sub-menus share: the slide in and out, and the closed, sliding and
/// open states. Closed is invisible with `isHide` set; a slide sets `onTween`.
class DX_SlidingMenu : public platform::Sprite {
public:
    /// Dispatched on the menu when a row is chosen; data: the row's key (std::string).
    static constexpr std::string_view TRIGGERED = "menuTriggered";

    bool isHide = true;
    bool onTween = false;

protected:
    /// Slides from `fromX` at alpha 0 to `toX` at alpha 1 (opening), or back (closing), in
    /// 0.25 s. Does nothing while a slide runs or when the menu is already there.
    void slideOpen(float fromX, float toX);
    void slideClosed(float fromX, float toX);
    /// A slide that is opening the menu stops, and the menu is closed at `hiddenX` at once.
    void stopOpening(float hiddenX);
    void sendKey(const std::string& key);

private:
    std::shared_ptr<platform::Animation> slide_;
};

/// A sub-menu that slides out to the right of the main menu's panel: the history sub-menu
/// and the option sub-menu.
class DX_MenubarSubmenu : public DX_SlidingMenu, public IListenable, public IThemeable {
public:
    struct Entry {
        const char* text;
        const char* key;
    };

    DX_MenubarSubmenu(const DX_SubmenuDetails& details, const std::vector<Entry>& entries);
    ~DX_MenubarSubmenu() override;

    void show();
    void hide();
    void addListeners() override;
    void removeListeners() override;
    void applyTheme() override;

    const std::vector<std::unique_ptr<DX_MenuRow>>& rows() const { return rows_; }
    const platform::Quad& background() const { return background_; }

private:
    DX_SubmenuDetails details_;
    platform::Quad background_;
    std::vector<std::unique_ptr<DX_MenuRow>> rows_;
};

/// The history sub-menu: the player's award history, the global one and the daily statistics.
class DX_MenubarMenuHistory : public DX_MenubarSubmenu {
public:
    explicit DX_MenubarMenuHistory(const DX_SubmenuDetails& details);
};

/// The option sub-menu: game settings, theme, profile and the extra-bonus table. The theme
/// row exists only on a device whose full screen is at most 1920 by 1080 pixels.
class DX_MenubarMenuOption : public DX_MenubarSubmenu {
public:
    explicit DX_MenubarMenuOption(const DX_SubmenuDetails& details);
    /// Whether a device of the given full-screen size offers the theme row.
    static bool offersThemeChange(int fullScreenWidth, int fullScreenHeight);
};

/// The drop-down main menu under the menubar. Its rows are chosen when it opens, from the
/// open tables and the current main-area view; choosing one sends its key (TRIGGERED) to
/// the menubar, which acts on it and closes the menu. A transparent area below the bar
/// closes it when touched anywhere outside the panel.
class DX_MenubarMenu : public DX_SlidingMenu, public IListenable, public IThemeable {
public:
    // The component keys: the main-area views are registered under them, and the menus,
    // the router, the controllers and the reply handlers name views by them.
    static constexpr const char* NAME_LOBBY = "lobby";
    static constexpr const char* NAME_CHOOSE_TABLE = "choose_table";
    static constexpr const char* NAME_TABLE_LIST = "table_list";
    static constexpr const char* NAME_USER_AWARD_HISTORY = "user_award_history";
    static constexpr const char* NAME_USER_DAILY_STATS = "user_daily_stats";
    static constexpr const char* NAME_GLOBAL_AWARD_HISTORY = "global_award_history";
    static constexpr const char* NAME_ABOUT = "about";
    static constexpr const char* NAME_PROMO = "promo";
    static constexpr const char* NAME_IN_GAME = "in_game";
    static constexpr const char* NAME_GET_EXTRA_BONUS = "get_extra_bonus";
    static constexpr const char* NAME_TABLE_HISTORY = "table_history";
    static constexpr const char* NAME_GAME_SETTING = "game_setting";
    /// The keys above, in the order in which the main screen builds and registers its views.
    /// Every other list of views is written with these constants, so that a key is spelt once.
    static constexpr std::array<const char*, 12> VIEW_KEYS{
        NAME_LOBBY,
        NAME_CHOOSE_TABLE,
        NAME_TABLE_LIST,
        NAME_USER_AWARD_HISTORY,
        NAME_USER_DAILY_STATS,
        NAME_GLOBAL_AWARD_HISTORY,
        NAME_ABOUT,
        NAME_PROMO,
        NAME_IN_GAME,
        NAME_GET_EXTRA_BONUS,
        NAME_TABLE_HISTORY,
        NAME_GAME_SETTING,
    };
    // Keys that the menu sends and only the router reads.
    static constexpr const char* NAME_EXIT = "exit";
    static constexpr const char* NAME_SWAP = "swap";
    static constexpr const char* NAME_CHANGE_THEME = "change_theme";
    // Keys that replies and menus of the account forms ask for; no view is registered under
    // them, so asking changes nothing.
    static constexpr const char* NAME_DEPOSIT_FORM = "deposit_form";
    static constexpr const char* NAME_WITHDRAW_FORM = "withdraw_form";
    static constexpr const char* NAME_WITHDRAW_FORM_RESUBMIT = "withdraw_form_resubmit";
    static constexpr const char* NAME_CHANGE_PASSWORD = "change_password";
    static constexpr const char* NAME_HOW_TO_PLAY = "how_to_play";

    /// The menu slides in from this x, relative to where it hangs.
    static constexpr float HIDDEN_X = -180;

    DX_MenubarMenu(const DX_MenubarMenuDetails& details, const DX_SubmenuDetails& history,
                   const DX_SubmenuDetails& option);
    ~DX_MenubarMenu() override;

    /// Opens the menu. The first row is "DAFTAR MEJA" on the game table or with no table
    /// open, otherwise "MAIN"; "GANTI MEJA" shows with two tables open. The rows stay as
    /// chosen here while the menu is open.
    void show(bool gameTableIsCurrent, std::size_t openTables);
    /// Closes both sub-menus, then the menu.
    void hide();
    /// Closes the menu however far it has come: one that is opening closes at once, one
    /// that is open slides closed, one that is closing goes on.
    void dismiss();
    void addListeners() override;
    void removeListeners() override;
    void applyTheme() override;

    DX_MenubarMenuHistory& history() { return history_; }
    DX_MenubarMenuOption& option() { return option_; }
    const platform::Quad& background() const { return background_; }
    /// The rows in their order: table list, game, swap, history, option, logout.
    DX_MenuRow& tableListRow() { return *rows_[kTableList]; }
    DX_MenuRow& gameRow() { return *rows_[kGame]; }
    DX_MenuRow& swapRow() { return *rows_[kSwap]; }
    DX_MenuRow& historyRow() { return *rows_[kHistory]; }
    DX_MenuRow& optionRow() { return *rows_[kOption]; }
    DX_MenuRow& logoutRow() { return *rows_[kLogout]; }
    platform::Quad& closingArea() { return closingArea_; }

private:
    enum RowIndex { kTableList, kGame, kSwap, kHistory, kOption, kLogout, kRowCount };

    void chooseRows(bool gameTableIsCurrent, std::size_t openTables);
    void toggle(DX_MenubarSubmenu& which, DX_MenubarSubmenu& other);
    void onRow(std::size_t index);
    void onSubmenuKey(platform::Event& event);
    void onClosingAreaTouch(platform::Event& event);

    DX_MenubarMenuDetails details_;
    platform::Quad closingArea_;
    DX_MenubarMenuOption option_;
    DX_MenubarMenuHistory history_;
    platform::Quad background_;
    std::vector<std::unique_ptr<DX_MenuRow>> rows_;
};
