/*
 * Builds the drop-down main menu and its two sub-menus from themed rows, and slides them in and
 * out. Two flags hold the state: `isHide` changes when a slide ends, `onTween` is set while one
 * runs, so together they tell closed, opening, open and closing apart. A chosen row dispatches its
 * key on its own menu; a key from a sub-menu is caught by the main menu and dispatched again, so
 * one listener on the main menu hears both. Listeners and themes are passed down from the main
 * menu to the sub-menus.
 */
#include "elements/DX_MenubarMenu.h"

#include "engine/base/RG_Root.h"
#include "managers/DX_ThemeManager.h"
#include "platform/display/Input.h"
#include "platform/tween/Tween.h"
#include "tools/DX_Messages.h"

namespace {

constexpr double kSlideSeconds = 0.25;
constexpr platform::Ease kSlideEase = platform::Ease::QuadOut;
constexpr float kPanelAlpha = 0.8f;  ///< The panels are black at 80 % opacity.
constexpr float kRowScaleWhenDown = 0.95f;
constexpr std::uint32_t kRowTextColour = 0xFFFFFF;
constexpr int kThemeRowMaxWidth = 1920;
constexpr int kThemeRowMaxHeight = 1080;
/// Between a row's edges and its text: the skins carry a stripe on the left, and a long text
/// that shrinks to fit must not run into it or into the panel's border.
constexpr float kRowTextPadding = 6;

using M = DX_Messages;
using Keys = DX_MenubarMenu;

// The format names no font: `DX_MenuRow::applyTheme` sets it from the theme when the theme has
// one.
platform::TextFormat rowFormat(int fontSize) {
    platform::TextFormat format;
    format.size = static_cast<float>(fontSize);
    format.color = kRowTextColour;
    return format;
}

}  // namespace

// The button starts with an empty texture and gets its skins from `applyTheme`, which comes last
// because it needs `size_` and `label_`. The label is narrower than the row by the padding on both
// sides: a row 150 wide has a label of 138, starting at x 6.
DX_MenuRow::DX_MenuRow(const std::string& text, std::string key, platform::Rect size, int fontSize)
    : platform::Button(platform::Texture{}),
      key_(std::move(key)),
      size_(size),
      label_(size.width - 2 * kRowTextPadding, size.height, text, rowFormat(fontSize)) {
    label_.setX(kRowTextPadding);
    label_.setShrinkToFit(true);
    label_.setTouchable(false);
    contents().addChild(label_);
    setScaleWhenDown(kRowScaleWhenDown);
    applyTheme();
}

void DX_MenuRow::applyTheme() {
    const platform::Texture up = currentThemeTexture("IMG_Button_Mainmenu_0");
    setUpTexture(up);
    // The pressed state shares the up skin; what marks a press is the smaller scale set in the
    // constructor.
    setDownTexture(up);
    setOverTexture(currentThemeTexture("IMG_Button_Mainmenu_2"));
    setDisabledTexture(currentThemeTexture("IMG_Button_Mainmenu_1"));
    // Every skin is drawn at the row's size, whatever the size of the theme's picture.
    if (up.width() > 0 && up.height() > 0) {
        // The scale is measured on the up texture alone: a row 180 wide with a picture 360 wide
        // gives 0.5. The test above keeps a texture without a size from causing a division by
        // zero.
        image().setScaleX(size_.width / up.width());
        image().setScaleY(size_.height / up.height());
    }
    const std::string font = currentThemeFont();
    // Without a theme font the label keeps the font it has.
    if (!font.empty()) {
        label_.setFontName(font);
    }
}

void DX_SlidingMenu::slideOpen(float fromX, float toX) {
    if (!isHide || onTween) {
        return;
    }
    setVisible(true);
    // `isHide` stays true until the slide ends. Both flags set together therefore mean "opening",
    // which is the state that `stopOpening` looks for.
    onTween = true;
    setX(fromX);
    setAlpha(0);
    slide_ = platform::Tween::to(*this, kSlideSeconds,
                                 {{platform::Property::X, toX}, {platform::Property::Alpha, 1}}, kSlideEase);
    slide_->onComplete([this] {
        onTween = false;
        isHide = false;
    });
}

void DX_SlidingMenu::slideClosed(float fromX, float toX) {
    if (isHide || onTween) {
        return;
    }
    onTween = true;
    setX(fromX);
    setAlpha(1);
    slide_ = platform::Tween::to(*this, kSlideSeconds,
                                 {{platform::Property::X, toX}, {platform::Property::Alpha, 0}}, kSlideEase);
    // The menu stays visible until the slide is over, so that the fade to alpha 0 can be seen.
    slide_->onComplete([this] {
        onTween = false;
        isHide = true;
        setVisible(false);
    });
}

void DX_SlidingMenu::stopOpening(float hiddenX) {
    // Passes only for a menu that is opening. An open or closing one has `isHide` false, and a
    // closed one has no slide running.
    if (!isHide || !onTween) {
        return;
    }
    if (slide_) {
        // The slide has to go before the flags are reset: if it ran on, its completion would set
        // `isHide` to false on a menu that was just closed.
        slide_->kill();
        slide_.reset();
    }
    onTween = false;
    setX(hiddenX);
    setAlpha(0);
    setVisible(false);
}

// The key travels as the event's data; `onSubmenuKey` reads it back with `event.text()`.
void DX_SlidingMenu::sendKey(const std::string& key) {
    dispatchEventWith(std::string(TRIGGERED), false, key);
}

DX_MenubarSubmenu::DX_MenubarSubmenu(const DX_SubmenuDetails& details, const std::vector<Entry>& entries)
    : details_(details), background_(details.bgRect.width, details.bgRect.height, 0x000000) {
    background_.setAlpha(kPanelAlpha);
    addChild(background_);
    for (const Entry& entry : entries) {
        auto row = std::make_unique<DX_MenuRow>(entry.text, entry.key, details.buttonRect, details.fontSize);
        // `rows_.size()` is the new row's index because the row is stored afterwards. With an
        // offset of 10 and a margin of 30, the third row lies at 10 + 2 * 30 = 70.
        row->setY(static_cast<float>(details.offset) + static_cast<float>(rows_.size() * details.margin));
        addChild(*row);
        rows_.push_back(std::move(row));
    }
    setX(0);
    setAlpha(0);
    setVisible(false);
}

DX_MenubarSubmenu::~DX_MenubarSubmenu() = default;

// X 0 is the closed place and `posX` the open one; `hide` runs the same way back.
void DX_MenubarSubmenu::show() {
    slideOpen(0, static_cast<float>(details_.posX));
}

void DX_MenubarSubmenu::hide() {
    slideClosed(static_cast<float>(details_.posX), 0);
}

void DX_MenubarSubmenu::addListeners() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        DX_MenuRow* row = rows_[i].get();
        row->setEnabled(true);
        // The listener key is made of this object and the row's index. `removeListeners` must
        // build the same key to find the listener again. The captured pointer stays valid because
        // each row is a heap object of its own, whatever the vector does.
        row->addListener(platform::DisplayEvent::Triggered, platform::ListenerKey{this, {i, 0}},
                         [this, row](platform::Event&) { sendKey(row->key()); });
    }
}

void DX_MenubarSubmenu::removeListeners() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->setEnabled(false);
        rows_[i]->removeListener(platform::DisplayEvent::Triggered, platform::ListenerKey{this, {i, 0}});
    }
}

void DX_MenubarSubmenu::applyTheme() {
    for (auto& row : rows_) {
        row->applyTheme();
    }
}

// The rows stand in the order of this list, and each sends the key of the view it asks for.
DX_MenubarMenuHistory::DX_MenubarMenuHistory(const DX_SubmenuDetails& details)
    : DX_MenubarSubmenu(details, {{M::MENU_USER_AWARD_HISTORY, Keys::NAME_USER_AWARD_HISTORY},
                                  {M::MENU_GLOBAL_AWARD_HISTORY, Keys::NAME_GLOBAL_AWARD_HISTORY},
                                  {M::MENU_USER_DAILY_STATS, Keys::NAME_USER_DAILY_STATS}}) {}

namespace {

std::vector<DX_MenubarSubmenu::Entry> optionEntries() {
    std::vector<DX_MenubarSubmenu::Entry> entries{{M::MENU_GAME_SETTING, Keys::NAME_GAME_SETTING}};
    if (DX_MenubarMenuOption::offersThemeChange(RG_Root::FULL_SCREEN_WITDH, RG_Root::FULL_SCREEN_HEIGHT)) {
        entries.push_back({M::MENU_CHANGE_THEME, Keys::NAME_CHANGE_THEME});
    }
    entries.push_back({M::MENU_ABOUT, Keys::NAME_ABOUT});
    entries.push_back({M::MENU_EXTRA_BONUS, Keys::NAME_GET_EXTRA_BONUS});
    return entries;
}

// Takes one row's height off the panel when the theme row is left out: 120 becomes 90 with buttons
// 30 high. The test must stay the same as in `optionEntries`, or the panel and its rows no longer
// match. The details are a copy, so the caller's stay as they are.
DX_SubmenuDetails optionDetails(DX_SubmenuDetails details) {
    if (!DX_MenubarMenuOption::offersThemeChange(RG_Root::FULL_SCREEN_WITDH, RG_Root::FULL_SCREEN_HEIGHT)) {
        details.bgRect.height -= details.buttonRect.height;
    }
    return details;
}

}  // namespace

DX_MenubarMenuOption::DX_MenubarMenuOption(const DX_SubmenuDetails& details)
    : DX_MenubarSubmenu(optionDetails(details), optionEntries()) {}

// Both limits are inclusive and each side is held against its own: 1920 by 1080 passes, but 1080
// by 1920 does not, because its height is over 1080.
bool DX_MenubarMenuOption::offersThemeChange(int fullScreenWidth, int fullScreenHeight) {
    return fullScreenWidth <= kThemeRowMaxWidth && fullScreenHeight <= kThemeRowMaxHeight;
}

DX_MenubarMenu::DX_MenubarMenu(const DX_MenubarMenuDetails& details, const DX_SubmenuDetails& history,
                               const DX_SubmenuDetails& option)
    : details_(details),
      closingArea_(RG_Root::screen.width, RG_Root::screen.height - static_cast<float>(details.offset),
                   0x000000),
      option_(option),
      history_(history),
      background_(details.bgRect.width, details.bgRect.height, 0x000000) {
    // The closing area is never seen; at alpha 0 it still takes the touches outside the panel.
    closingArea_.setAlpha(0);
    background_.setAlpha(kPanelAlpha);
    // The order of adding is the stacking order: the closing area lies at the bottom, the
    // sub-menus come next, and the panel with its rows covers them, so they slide out from behind
    // it.
    addChild(closingArea_);
    addChild(option_);
    addChild(history_);
    addChild(background_);
    // The entries must stand in the order of `RowIndex`, since `rows_` is read by those indexes
    // everywhere. The history and option rows open sub-menus in `onRow`, and their keys are not
    // sent.
    const std::pair<const char*, const char*> entries[kRowCount] = {
        {M::MENU_TABLE_LIST, NAME_TABLE_LIST},
        {M::MENU_GAME, NAME_IN_GAME},
        {M::MENU_SWAP, NAME_SWAP},
        {M::MENU_HISTORY, ""},
        {M::MENU_OPTION, ""},
        {M::MENU_LOGOUT, NAME_EXIT},
    };
    for (const auto& [text, key] : entries) {
        rows_.push_back(std::make_unique<DX_MenuRow>(text, key, details.buttonRect, details.fonsize));
        addChild(*rows_.back());
    }
    // Gives the rows a valid layout before the first `show`.
    chooseRows(false, 0);
    applyTheme();
}

DX_MenubarMenu::~DX_MenubarMenu() = default;

// Exactly one of the table list and game rows is visible. With two tables open and another view in
// front, the rows are game, swap, history, option and logout, and the panel is five margins high;
// with no table open there are four.
void DX_MenubarMenu::chooseRows(bool gameTableIsCurrent, std::size_t openTables) {
    const bool game = !gameTableIsCurrent && openTables >= 1;
    const bool swap = openTables >= 2;
    rows_[kTableList]->setVisible(!game);
    rows_[kGame]->setVisible(game);
    rows_[kSwap]->setVisible(swap);
    int row = 0;
    auto place = [&](RowIndex index) {
        rows_[index]->setY(static_cast<float>(details_.btnOffset + row * details_.margin));
        ++row;
    };
    place(game ? kGame : kTableList);
    // The hidden one of the pair gets the same y as the visible one, so both always share the
    // first place.
    rows_[game ? kTableList : kGame]->setY(rows_[game ? kGame : kTableList]->y());
    if (swap) {
        place(kSwap);
    }
    place(kHistory);
    place(kOption);
    place(kLogout);
    background_.setHeight(static_cast<float>(row * details_.margin));
}

void DX_MenubarMenu::show(bool gameTableIsCurrent, std::size_t openTables) {
    // `slideOpen` makes the same test, but too late: `chooseRows` would already have rearranged
    // the rows of an open menu.
    if (!isHide || onTween) {
        return;
    }
    chooseRows(gameTableIsCurrent, openTables);
    slideOpen(HIDDEN_X, 0);
}

void DX_MenubarMenu::hide() {
    history_.hide();
    option_.hide();
    slideClosed(0, HIDDEN_X);
}

// The order matters, because `hide` leaves a sliding menu alone. An opening menu is closed at once
// by the first call, and the second then finds `isHide` set and starts no slide for it.
void DX_MenubarMenu::dismiss() {
    stopOpening(HIDDEN_X);
    hide();
}

// A tap on a sub-menu that is still sliding does not turn it round; an open `other` is closed in
// either case.
void DX_MenubarMenu::toggle(DX_MenubarSubmenu& which, DX_MenubarSubmenu& other) {
    if (!which.onTween) {
        if (which.isHide) {
            which.show();
        } else {
            which.hide();
        }
    }
    if (!other.isHide) {
        other.hide();
    }
}

void DX_MenubarMenu::onRow(std::size_t index) {
    if (index == kHistory) {
        toggle(history_, option_);
        return;
    }
    if (index == kOption) {
        toggle(option_, history_);
        return;
    }
    // The main menu itself stays open here; closing it is left to whoever receives the key.
    history_.hide();
    option_.hide();
    sendKey(rows_[index]->key());
}

void DX_MenubarMenu::onSubmenuKey(platform::Event& event) {
    // The key is copied out of the event before it is sent on as the main menu's own.
    const std::string key(event.text());
    history_.hide();
    option_.hide();
    sendKey(key);
}

void DX_MenubarMenu::onClosingAreaTouch(platform::Event& event) {
    const platform::Touch* touch = platform::touchOf(event);
    // Only the start of a touch counts. While the menu is still opening `isHide` is true, so a
    // touch then does not close it.
    if (touch != nullptr && touch->phase == platform::TouchPhase::Began && !isHide) {
        hide();
    }
}

void DX_MenubarMenu::addListeners() {
    closingArea_.addEventListener(platform::DisplayEvent::Touch, this, &DX_MenubarMenu::onClosingAreaTouch);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->addListener(platform::DisplayEvent::Triggered, platform::ListenerKey{this, {i, 0}},
                              [this, i](platform::Event&) { onRow(i); });
    }
    // The game and swap rows are missing from this list because `removeListeners` does not disable
    // them.
    for (RowIndex index : {kTableList, kHistory, kOption, kLogout}) {
        rows_[index]->setEnabled(true);
    }
    history_.addListeners();
    option_.addListeners();
    history_.addEventListener(TRIGGERED, this, &DX_MenubarMenu::onSubmenuKey);
    option_.addEventListener(TRIGGERED, this, &DX_MenubarMenu::onSubmenuKey);
}

void DX_MenubarMenu::removeListeners() {
    closingArea_.removeEventListener(platform::DisplayEvent::Touch, this,
                                     &DX_MenubarMenu::onClosingAreaTouch);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->removeListener(platform::DisplayEvent::Triggered, platform::ListenerKey{this, {i, 0}});
    }
    // "MAIN" and "GANTI MEJA" keep their look; they only stop answering.
    for (RowIndex index : {kTableList, kHistory, kOption, kLogout}) {
        rows_[index]->setEnabled(false);
    }
    history_.removeListeners();
    option_.removeListeners();
    // These two must name the same event, object and method as in `addListeners`.
    history_.removeEventListener(TRIGGERED, this, &DX_MenubarMenu::onSubmenuKey);
    option_.removeEventListener(TRIGGERED, this, &DX_MenubarMenu::onSubmenuKey);
}

void DX_MenubarMenu::applyTheme() {
    for (auto& row : rows_) {
        row->applyTheme();
    }
    history_.applyTheme();
    option_.applyTheme();
}
