/*
 * Builds and runs the top bar of the main screen: two scrolling texts, a menu button, a ping
 * display, the main menu and a trophy button. Construction lays the children out and prepares the
 * ticker, but input and model events arrive only between addListeners() and removeListeners(). The
 * upper text is fed from two sides, by winnings from modelInfo and by the ticker's clock, which
 * gives way while there are items. Menu keys come in as event text and go through route(), which
 * looks them up in kRoutes and then closes the menu. Much of the code reaches the models through
 * RG_Root::MVC without a check, so that has to exist before the bar is attached, updated or used.
 */
#include "components/DX_ViewMenubar.h"

#include <utility>

#include "components/DX_ExitQuestion.h"
#include "core/DX_CoreMobile.h"
#include "core/DX_MVC.h"
#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Root.h"
#include "engine/base/RG_Updater.h"
#include "managers/DX_ThemeManager.h"
#include "network/DX_Request.h"
#include "platform/base/Clock.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"

namespace {

using Keys = DX_MenubarMenu;

// Used for both directions of the fade.
constexpr double kFadeSeconds = 0.25;
constexpr double kTickSeconds = 1;
constexpr float kPingFontSize = 16;
/// Between the marquees' end and the trophy, while it shows.
constexpr float kTrophyGap = 2;

/// What a key of the main menu does.
enum class Action { View, Request, Theme, Logout };

// One row of the table that route() searches. A View row needs its view and a Request row its
// member pointer, since route() uses them without a null check; the columns an action does not use
// stay null. The view may differ from the key: NAME_SWAP opens NAME_CHOOSE_TABLE.
struct Route {
    const char* key;
    Action action;
    const char* view;                                       ///< For Action::View.
    void (DX_Request::*request)(const std::string& token);  ///< For Action::Request.
};

// clang-format off
const Route kRoutes[] = {
    {Keys::NAME_IN_GAME,              Action::View,    Keys::NAME_IN_GAME,              nullptr},
    {Keys::NAME_SWAP,                 Action::View,    Keys::NAME_CHOOSE_TABLE,         nullptr},
    {Keys::NAME_GLOBAL_AWARD_HISTORY, Action::View,    Keys::NAME_GLOBAL_AWARD_HISTORY, nullptr},
    {Keys::NAME_ABOUT,                Action::View,    Keys::NAME_ABOUT,                nullptr},
    {Keys::NAME_GAME_SETTING,         Action::View,    Keys::NAME_GAME_SETTING,         nullptr},
    {Keys::NAME_TABLE_LIST,           Action::Request, nullptr, &DX_Request::userOpenTableList},
    {Keys::NAME_USER_AWARD_HISTORY,   Action::Request, nullptr, &DX_Request::readUserHistoryRequest},
    {Keys::NAME_USER_DAILY_STATS,     Action::Request, nullptr, &DX_Request::getUserDailyStats},
    {Keys::NAME_GET_EXTRA_BONUS,      Action::Request, nullptr, &DX_Request::getExtraBonus},
    {Keys::NAME_CHANGE_THEME,         Action::Theme,   nullptr, nullptr},
    {Keys::NAME_EXIT,                 Action::Logout,  nullptr, nullptr},
};
// clang-format on

std::unique_ptr<platform::DateFormatter> makeClock() {
    // A failure to build the formatter costs only the clock: tickerHandler() tests for null and
    // leaves the upper text alone, and the rest of the bar works as usual.
    try {
        return std::make_unique<platform::DateFormatter>(DX_ViewMenubar::CLOCK_PATTERN, "id-ID");
    } catch (const std::exception&) {
        // Without the Indonesian month names the marquee keeps its first text.
        return nullptr;
    }
}

}  // namespace

// Both buttons start with empty textures, and applyTheme() at the end of the body gives them their
// skins and scales. It reads the rectangles from details_, so that copy has to be in place first.
DX_ViewMenubar::DX_ViewMenubar(const DX_ViewMenubarDetails& details, const DX_MenubarMenuDetails& menu,
                               const DX_SubmenuDetails& history, const DX_SubmenuDetails& option)
    : RG_Component(details.defaultLocationHidden, details.defaultLocationShown),
      details_(details),
      top_(details.runningTextTopBounds, static_cast<float>(details.fontSize)),
      bottom_(details.runningTextBottomBounds, static_cast<float>(details.fontSize)),
      menuButton_(platform::Texture{}),
      ping_(details.pingBounds.width, details.pingBounds.height, "-", currentThemeFont(), kPingFontSize,
            0x000000),
      menu_(menu, history, option),
      trophyButton_(platform::Texture{}),
      clock_(makeClock()) {
    // The lower text keeps this until the first show reads the announcement, the upper one until a
    // clock tick or a list of winnings replaces it.
    top_.setText(PLACEHOLDER_TEXT);
    bottom_.setText(PLACEHOLDER_TEXT);
    if (RG_Root::updater != nullptr) {
        // Both marquees scroll on every frame from now on, shown or not.
        RG_Root::updater->add(&top_);
        // The updater is handed plain pointers to members, so the destructor has to take them out
        // again.
        RG_Root::updater->add(&bottom_);
    }
    menuButton_.setPosition(details.menuBounds.x, details.menuBounds.y);
    trophyButton_.setPosition(details.trophyBounds.x, details.trophyBounds.y);
    ping_.setPosition(details.pingBounds.x, details.pingBounds.y);
    top_.setPosition(details.runningTextTopBounds.x, details.runningTextTopBounds.y);
    bottom_.setPosition(details.runningTextBottomBounds.x, details.runningTextBottomBounds.y);
    menu_.setY(static_cast<float>(details.offset));
    menu_.setVisible(false);
    // The background goes in first, so that the other children are drawn over it.
    for (platform::DisplayObject* child : std::initializer_list<platform::DisplayObject*>{
             &background_, &top_, &bottom_, &menuButton_, &ping_, &menu_, &trophyButton_}) {
        addChild(*child);
    }
    // The buttons stay disabled until addListeners(). The trophy also starts hidden, which agrees
    // with the marquees' full width; update() changes the two together.
    menuButton_.setEnabled(false);
    trophyButton_.setEnabled(false);
    trophyButton_.setVisible(false);
    applyTheme();

    using platform::Property;
    // Only the alpha is tweened, so the two position overrides below set the matching end values,
    // 0 and 1, themselves.
    initTimeline(kFadeSeconds, kFadeSeconds, {{{Property::Alpha, 0}}, platform::Ease::BackIn},
                 {{{Property::Alpha, 1}}, platform::Ease::BackOut});
    // The timeline holds a single call one second in and repeats, so each pass is one clock tick.
    // The call captures this, hence the tie to the bar's life and the kill in the destructor.
    ticker_ = platform::Timeline::create();
    ticker_->tie(life());
    ticker_->call([this] { tickerHandler(); }, platform::Position::at(kTickSeconds));
    ticker_->setRepeat(-1);
}

// Detaches the bar only from what can outlive it: the updater, which holds the marquees'
// addresses, and modelInfo, which holds a listener. Listeners on the bar's own children go with
// those children. The null checks allow for the globals being gone already.
DX_ViewMenubar::~DX_ViewMenubar() {
    if (ticker_) {
        ticker_->kill();
    }
    if (RG_Root::updater != nullptr) {
        RG_Root::updater->remove(&top_);
        RG_Root::updater->remove(&bottom_);
    }
    if (RG_Root::MVC != nullptr) {
        RG_Root::MVC->modelInfo.removeListenersOf(this);
    }
}

// A jump without the tween has to set the alpha too, or the bar would keep whatever the last fade
// left.
void DX_ViewMenubar::setToHiddenPosition() {
    RG_Component::setToHiddenPosition();
    setAlpha(0);
}

void DX_ViewMenubar::setToShownPosition() {
    RG_Component::setToShownPosition();
    setAlpha(1);
}

// The bar takes its shown place and full alpha at the start of the show, and the announcement is
// read anew each time.
void DX_ViewMenubar::onShowStartHandler() {
    RG_Component::onShowStartHandler();
    setToShownPosition();
    updateFromModel();
}

void DX_ViewMenubar::onHideCompleteHandler() {
    RG_Component::onHideCompleteHandler();
    setToHiddenPosition();
}

// Touches the lower marquee only; the upper one follows modelInfo and the clock. Its one caller is
// the start of a show, so an announcement that changes while the bar stands is read at the next
// show.
void DX_ViewMenubar::updateFromModel() {
    if (RG_Root::MVC != nullptr) {
        bottom_.setText(RG_Root::MVC->modelAnnouncement.marquee());
    }
}

// Needs RG_Root::MVC. Each registration here has its counterpart in removeListeners(), so a
// listener added to one belongs in the other as well.
void DX_ViewMenubar::addListeners() {
    menuButton_.setEnabled(true);
    trophyButton_.setEnabled(true);
    RG_Root::MVC->modelInfo.addEventListener(Model::CHANGE, this, &DX_ViewMenubar::updateModelInfo);
    menu_.addListeners();
    top_.addListeners();
    bottom_.addListeners();
    menuButton_.addEventListener(platform::DisplayEvent::Triggered, this, &DX_ViewMenubar::buttonMenuHandler);
    trophyButton_.addEventListener(platform::DisplayEvent::Triggered, this,
                                   &DX_ViewMenubar::buttonTrophyHandler);
    menu_.addEventListener(DX_MenubarMenu::TRIGGERED, this, &DX_ViewMenubar::menubarMenuTriggerHandler);
    ticker_->play();
}

// Stops input, model events and the clock, but leaves the marquees with the updater, where they
// stay until the destructor. Needs RG_Root::MVC, which the destructor by contrast checks.
void DX_ViewMenubar::removeListeners() {
    // The open menu closes here, since its rows and its closing area stop answering too: a
    // menu left open could then be neither used nor closed, and would keep every touch from
    // the view beneath.
    menu_.dismiss();
    menuButton_.setEnabled(false);
    trophyButton_.setEnabled(false);
    RG_Root::MVC->modelInfo.removeEventListener(Model::CHANGE, this, &DX_ViewMenubar::updateModelInfo);
    menu_.removeListeners();
    top_.removeListeners();
    bottom_.removeListeners();
    menuButton_.removeEventListener(platform::DisplayEvent::Triggered, this,
                                    &DX_ViewMenubar::buttonMenuHandler);
    trophyButton_.removeEventListener(platform::DisplayEvent::Triggered, this,
                                      &DX_ViewMenubar::buttonTrophyHandler);
    menu_.removeEventListener(DX_MenubarMenu::TRIGGERED, this, &DX_ViewMenubar::menubarMenuTriggerHandler);
    ticker_->pause();
}

void DX_ViewMenubar::applyTheme() {
    menu_.applyTheme();
    ping_.applyTheme();
    const platform::Texture bar = currentThemeTexture("IMG_BackgroundMenu_Upper");
    // Goes back to 1 first, so that a texture without a size, which skips the scaling below, does
    // not inherit the factor of the previous theme.
    background_.setScale(1);
    background_.setTexture(bar);
    // Guards the divisions. The scale is the wanted size over the texture's: a bar 480 wide with a
    // texture 960 wide gets 0.5.
    if (bar.width() > 0 && bar.height() > 0) {
        background_.setScaleX(details_.backgroundBounds.width / bar.width());
        background_.setScaleY(details_.backgroundBounds.height / bar.height());
    }
    const platform::Texture menuUp = currentThemeTexture("IMG_Button_Menu_0");
    // Up, down and disabled share one texture, so the button looks the same while the bar is
    // detached. The over texture gets the scale worked out from the up texture, so the two skins
    // need equal sizes.
    menuButton_.setUpTexture(menuUp);
    menuButton_.setDownTexture(menuUp);
    menuButton_.setDisabledTexture(menuUp);
    menuButton_.setOverTexture(currentThemeTexture("IMG_Button_Menu_1"));
    const platform::Texture trophy = currentThemeTexture("IMG_Button_Trophy");
    trophyButton_.setUpTexture(trophy);
    trophyButton_.setDownTexture(trophy);
    trophyButton_.setOverTexture(trophy);
    trophyButton_.setDisabledTexture(trophy);
    // The skins are drawn at the sizes of their rectangles.
    auto fit = [](platform::Button& button, const platform::Texture& texture, const platform::Rect& box) {
        // A texture without a size leaves the button's present scale alone instead of dividing by
        // zero.
        if (texture.width() > 0 && texture.height() > 0) {
            button.image().setScaleX(box.width / texture.width());
            button.image().setScaleY(box.height / texture.height());
        }
    };
    fit(menuButton_, menuUp, details_.menuBounds);
    fit(trophyButton_, trophy, details_.trophyBounds);
}

void DX_ViewMenubar::tickerHandler() {
    // Winnings take precedence over the clock, and without a formatter or a wall clock there is no
    // time to show.
    if (top_.isHaveItem() || !clock_ || RG_Root::platform == nullptr ||
        RG_Root::platform->wallClock == nullptr) {
        // Forgets the second shown, so that the first tick after the winnings are gone writes the
        // time even if it falls in that same second.
        clockSecond_ = -1;
        return;
    }
    // The ticker runs on the frame clock, which may run ahead of the wall clock: a tick in
    // the second already shown would only format and lay out the same text again.
    const std::int64_t now = RG_Root::platform->wallClock->epochMilliseconds();
    // Whole seconds are compared: ticks at 5400 and 5900 ms both give 5, so the second one returns
    // here, while 6100 ms gives 6 and is written.
    if (now / 1000 == clockSecond_) {
        return;
    }
    clockSecond_ = now / 1000;
    top_.setText(clock_->format(now));
}

// The event's text names the field that changed, and changes to other fields are ignored. The list
// is rebuilt in full from the descriptions, and an empty history hands the marquee an empty array.
void DX_ViewMenubar::updateModelInfo(platform::Event& event) {
    if (event.text() != "globalWinningHistory") {
        return;
    }
    winnings_.clear();
    for (const auto& winning : RG_Root::MVC->modelInfo.globalWinningHistory()) {
        winnings_.push_back(std::make_shared<DX_MovingTextItem>(DX_MovingTextItem{winning.description}));
    }
    top_.setTextArray(winnings_);
}

// Compares the component registered under NAME_IN_GAME with the current one by pointer. The null
// test keeps an entry without a component from matching when nothing is current, and the end test
// has to come before found is read.
bool DX_ViewMenubar::gameTableIsCurrent() const {
    const DX_ModelMainComponent& components = RG_Root::MVC->modelComponent;
    const auto found = components.dictionary().find(Keys::NAME_IN_GAME);
    return components.currentComponent() != nullptr && found != components.dictionary().end() &&
           found->second == components.currentComponent();
}

void DX_ViewMenubar::update(std::uint32_t) {
    const bool trophy = gameTableIsCurrent() && RG_Root::MVC->modelInfo.promoType() > 0;
    // The button's own visible flag serves as the remembered state, so the marquees are laid out
    // again only when the trophy appears or goes.
    if (trophy == trophyButton_.visible()) {
        return;
    }
    trophyButton_.setVisible(trophy);
    // The marquees run under the trophy's place: while it shows they end short of it.
    for (auto [strip, bounds] : {std::pair{&top_, details_.runningTextTopBounds},
                                 std::pair{&bottom_, details_.runningTextBottomBounds}}) {
        // The strip stands at its rectangle's origin and clips to the rectangle in its own
        // points: the trophy's left edge lies at its x less the strip's, there.
        const float trophyLeft = details_.trophyBounds.x - bounds.x;
        strip->setVisibleWidth(trophy ? trophyLeft - kTrophyGap - bounds.x : bounds.width);
    }
}

void DX_ViewMenubar::buttonMenuHandler(platform::Event&) {
    // A press while the menu is still moving is dropped, so that show() and hide() do not cut into
    // a running tween.
    if (menu_.onTween) {
        return;
    }
    if (menu_.isHide) {
        const auto& tables = RG_Root::MVC->modelGame.tableArray();
        // The menu is told at each opening whether the game table is current and how many tables
        // there are; a missing table list counts as 0.
        menu_.show(gameTableIsCurrent(), tables ? tables->size() : 0);
    } else {
        menu_.hide();
    }
}

void DX_ViewMenubar::buttonTrophyHandler(platform::Event&) {
    const DX_MVC& mvc = *RG_Root::MVC;
    if (RG_Root::request != nullptr) {
        RG_Root::request->getPromoResult(mvc.modelUser.token(), mvc.modelInfo.promoID(),
                                         mvc.modelInfo.promoType());
    }
}

void DX_ViewMenubar::menubarMenuTriggerHandler(platform::Event& event) {
    route(std::string(event.text()));
}

// Runs the action of the first row whose key matches. A key that matches no row triggers no action
// but still closes the menu.
void DX_ViewMenubar::route(const std::string& key) {
    if (key.empty()) {
        return;
    }
    DX_MVC& mvc = *RG_Root::MVC;
    for (const Route& route : kRoutes) {
        if (key != route.key) {
            continue;
        }
        switch (route.action) {
            case Action::View:
                mvc.controllerComponent.changeComponent(route.view);
                break;
            case Action::Request:
                // Without a request object the key does nothing beyond closing the menu.
                if (RG_Root::request != nullptr) {
                    (RG_Root::request->*route.request)(mvc.modelUser.token());
                }
                break;
            case Action::Theme:
                if (RG_Root::themeManager != nullptr) {
                    // Switches between two themes: sport goes to the original, and anything else,
                    // a missing name included, goes to sport.
                    const bool sport =
                        RG_Root::themeManager->themeName().value_or("") == DX_CoreMobile::THEME_SPORT;
                    RG_Root::themeManager->changeTheme(sport ? DX_CoreMobile::THEME_ORIGINAL
                                                             : DX_CoreMobile::THEME_SPORT);
                    DX_CoreMobile::saveTheme();
                }
                break;
            case Action::Logout:
                askLogout();
                break;
        }
        // Leaves the loop; the breaks above leave only the switch.
        break;
    }
    menu_.hide();
}

void DX_ViewMenubar::askLogout() {
    // A player on the main screen is logged in: the question starts from the seat.
    const DX_ExitState state = exitStateOf(RG_Root::MVC->modelUser, RG_Root::MVC->modelGame);
    askExitQuestion(logoutQuestion(state, false), {});
}
