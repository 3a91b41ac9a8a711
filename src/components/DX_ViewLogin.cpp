/*
 * Takes the player's id and password, hands them to the guest controller and keeps the remembered
 * login between runs. Each show start goes through resetAllData, which empties the guest data,
 * refills the fields from the local store and asks the credential store for the password. That
 * answer comes through a callback, so shows_ and passwordTyped_ decide whether it still applies.
 * addListeners and removeListeners switch the event handlers and the fields' focus together, and
 * submitHandler sends the login before it saves what is to be remembered.
 */
#include "components/DX_ViewLogin.h"

#include <limits>

#include "core/DX_CoreMobile.h"
#include "core/DX_MVC.h"
#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Root.h"
#include "engine/managers/RG_ScreenManager.h"
#include "platform/display/Stage.h"
#include "platform/native/NativeServices.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/LocalStore.h"
#include "screens/DX_ScreenMain.h"
#include "tools/DX_Messages.h"
#include "tools/DX_ScreenList.h"

namespace {

using M = DX_Messages;
using platform::HorizontalAlign;

constexpr float kFieldWidth = 224;
constexpr float kFieldHeight = 21;
constexpr float kFieldX = 170;
constexpr float kUsernameY = 78;
constexpr float kPasswordY = 108;
constexpr float kLabelWidth = 150;
constexpr float kLabelGap = 8;
constexpr float kCheckBoxY = 138;
constexpr platform::Point kLoginCentre{282, 176};
constexpr platform::Point kQuitCentre{430, 238};
constexpr float kBigButtonWidth = 136, kSmallButtonWidth = 69, kButtonHeight = 19;

// Turns a centre point into the top left corner that setPosition takes: the login button, 136 by
// 19 around (282, 176), lands at (214, 166.5).
void centre(platform::DisplayObject& object, platform::Point at, float width, float height) {
    object.setPosition(at.x - width / 2, at.y - height / 2);
}

}  // namespace

// RG_Root::screen must hold the stage's size before the view is built: the back, the title, the
// version label and the pivot are measured from it here and not again on a resize.
DX_ViewLogin::DX_ViewLogin(platform::Point hidden, platform::Point shown, DX_ModelGuest& model,
                           DX_ControllerGuest& controller)
    : DX_PanelView(hidden, shown, &model, &controller),
      model_(model),
      controller_(controller),
      _back(RG_Root::screen.width, RG_Root::screen.height, 0x000000),
      _labelLogin(RG_Root::screen.width, 40, M::TITLE_LOGIN, labelFormat(28)),
      _labelUsername(kLabelWidth, kFieldHeight, M::TEXTFIELD_USERNAME,
                     labelFormat(18, HorizontalAlign::Right)),
      _inputUsername(kFieldWidth, kFieldHeight, M::TEXTFIELD_USER_ID),
      _labelPassword(kLabelWidth, kFieldHeight, M::TEXTFIELD_PASSWORD,
                     labelFormat(18, HorizontalAlign::Right)),
      _inputPassword(kFieldWidth, kFieldHeight, M::TEXTFIELD_PASSWORD, true),
      _rememberMeCheckBox("INGAT SAYA"),
      _buttonLogin("Big", M::TEXTFIELD_INLOGIN_LOGIN),
      _buttonQuit("Small", M::TEXTFIELD_INLOGIN_QUIT),
      _labelVersion(120, 14, "V.", labelFormat(10, HorizontalAlign::Right)) {
    // The back gives the view the stage's size, so the screen can pivot it about the centre.
    _back.setAlpha(0);
    _back.setTouchable(false);
    addChild(_back);
    _labelLogin.setPosition(0, 14);
    addChild(_labelLogin);
    // The label's right edge ends 8 before the field: 170 - 8 - 150 puts its x at 12.
    _labelUsername.setPosition(kFieldX - kLabelGap - kLabelWidth, kUsernameY);
    _inputUsername.setName("inputUsername");
    _inputUsername.setPosition(kFieldX, kUsernameY);
    _inputUsername.setMaxChars(MAX_CHARS);
    _inputUsername.setRestrict(USERNAME_CHARACTERS);
    _labelPassword.setPosition(kFieldX - kLabelGap - kLabelWidth, kPasswordY);
    _inputPassword.setName("inputPassword");
    _inputPassword.setPosition(kFieldX, kPasswordY);
    _inputPassword.setMaxChars(MAX_CHARS);
    _inputPassword.setRestrict(PASSWORD_CHARACTERS);
    // A field takes the focus only while the view listens: one focused behind the view's back
    // would take typing into its placeholder, and a password would show in the clear.
    _inputUsername.setFocusable(false);
    _inputPassword.setFocusable(false);
    _rememberMeCheckBox.setPosition(kFieldX, kCheckBoxY);
    centre(_buttonLogin, kLoginCentre, kBigButtonWidth, kButtonHeight);
    centre(_buttonQuit, kQuitCentre, kSmallButtonWidth, kButtonHeight);
    // The native service's version is preferred; without that service the label falls back to the
    // one in the settings.
    const std::string version = RG_Root::platform != nullptr && RG_Root::platform->native != nullptr
                                    ? RG_Root::platform->native->applicationVersion()
                                    : RG_Root::settings.version;
    _labelVersion.setText("V." + version);
    _labelVersion.setPosition(RG_Root::screen.width - 124, RG_Root::screen.height - 16);
    for (platform::DisplayObject* child : std::initializer_list<platform::DisplayObject*>{
             &_labelUsername, &_inputUsername, &_labelPassword, &_inputPassword, &_rememberMeCheckBox,
             &_buttonLogin, &_buttonQuit, &_labelVersion}) {
        addChild(*child);
    }
    setPivot(RG_Root::screen.width / 2, RG_Root::screen.height / 2);
    // Attached once for the view's whole life, apart from addListeners and removeListeners,
    // because recallPassword relies on the flag it sets.
    _inputPassword.addEventListener(platform::TextInputEvent::Change, this, &DX_ViewLogin::passwordTyped);
    // The buttons' labels take the theme's font now, not only after a theme change.
    DX_ViewLogin::applyTheme();
}

// The stage is not owned by the view and can outlive it, so a resize handler left there would be
// called on a destroyed object.
DX_ViewLogin::~DX_ViewLogin() {
    if (RG_Root::stage != nullptr) {
        RG_Root::stage->removeListenersOf(this);
    }
}

void DX_ViewLogin::addListeners() {
    _buttonLogin.addEventListener(platform::DisplayEvent::Triggered, this, &DX_ViewLogin::onSubmit);
    _buttonQuit.addEventListener(platform::DisplayEvent::Triggered, this, &DX_ViewLogin::quitHandler);
    _rememberMeCheckBox.addEventListener(platform::DisplayEvent::Touch, this, &DX_ViewLogin::checkBoxHandler);
    for (DX_FormField* field : {&_inputUsername, &_inputPassword}) {
        field->addEventListener(platform::DisplayEvent::FocusIn, this, &DX_ViewLogin::inputInHandler);
        field->addEventListener(platform::DisplayEvent::FocusOut, this, &DX_ViewLogin::inputOutHandler);
        field->addEventListener(platform::TextInputEvent::Tab, this, &DX_ViewLogin::tabHandler);
        field->addEventListener(platform::TextInputEvent::Enter, this, &DX_ViewLogin::enterHandler);
        // Comes after the field's handlers are attached, so that the first focus already finds
        // inputInHandler in place.
        field->setFocusable(true);
    }
    if (RG_Root::stage != nullptr) {
        RG_Root::stage->addEventListener(platform::DisplayEvent::Resize, this, &DX_ViewLogin::resizeHandler);
    }
}

// Mirrors addListeners: each event and handler pair attached there needs its counterpart here, and
// the fields stop taking the focus.
void DX_ViewLogin::removeListeners() {
    _buttonLogin.removeEventListener(platform::DisplayEvent::Triggered, this, &DX_ViewLogin::onSubmit);
    _buttonQuit.removeEventListener(platform::DisplayEvent::Triggered, this, &DX_ViewLogin::quitHandler);
    _rememberMeCheckBox.removeEventListener(platform::DisplayEvent::Touch, this,
                                            &DX_ViewLogin::checkBoxHandler);
    for (DX_FormField* field : {&_inputUsername, &_inputPassword}) {
        field->removeEventListener(platform::DisplayEvent::FocusIn, this, &DX_ViewLogin::inputInHandler);
        field->removeEventListener(platform::DisplayEvent::FocusOut, this, &DX_ViewLogin::inputOutHandler);
        field->removeEventListener(platform::TextInputEvent::Tab, this, &DX_ViewLogin::tabHandler);
        field->removeEventListener(platform::TextInputEvent::Enter, this, &DX_ViewLogin::enterHandler);
        field->setFocusable(false);
    }
    if (RG_Root::stage != nullptr) {
        RG_Root::stage->removeEventListener(platform::DisplayEvent::Resize, this,
                                            &DX_ViewLogin::resizeHandler);
    }
}

void DX_ViewLogin::applyTheme() {
    _buttonLogin.applyTheme();
    _buttonQuit.applyTheme();
    _rememberMeCheckBox.applyTheme();
    themeLabels({&_labelLogin, &_labelUsername, &_labelPassword, &_labelVersion});
}

// Every show starts from a fresh form, so text typed before a hide does not come back with the
// next show.
void DX_ViewLogin::onShowStartHandler() {
    DX_PanelView::onShowStartHandler();
    resetAllData();
}

void DX_ViewLogin::resetAllData() {
    // The new number makes a password lookup begun in an earlier show stale: its callback holds
    // the old number and drops its answer.
    ++shows_;
    passwordTyped_ = false;
    controller_.setUsername("");
    controller_.setPassword("");
    controller_.setTextCaptcha("");
    model_.loginAttemptCounter.set(0);

    platform::LocalStore* store = DX_CoreMobile::SO;
    // The null test comes first, as the later operands use the store. A flag that was never
    // written counts as false, so a store without either flag gives empty placeholders and a box
    // switched off.
    const bool remembered = store != nullptr && store->flag(DX_CoreMobile::KEY_EXIST).value_or(false) &&
                            store->flag(DX_CoreMobile::KEY_REMEMBER_ME).value_or(false);
    // Has to run before recallPassword: a lookup that answers at once would otherwise have its
    // password covered by the placeholder.
    _inputPassword.showPlaceholder();
    if (remembered) {
        const std::string id = store->text(DX_CoreMobile::KEY_REMEMBER_ME_TEXT).value_or("");
        // An empty stored id counts as none, but the box is still switched on and the password
        // still looked up.
        if (id.empty()) {
            _inputUsername.showPlaceholder();
        } else {
            _inputUsername.showTyped(id);
        }
        _rememberMeCheckBox.enable();
        recallPassword();
    } else {
        _inputUsername.showPlaceholder();
        _rememberMeCheckBox.disable();
    }

    if (RG_Root::screenManager != nullptr) {
        // getScreen may give no screen or one of another type; the cast then yields null and this
        // step is skipped.
        if (auto* main =
                dynamic_cast<DX_ScreenMain*>(RG_Root::screenManager->getScreen(DX_ScreenList::SCREEN_MAIN))) {
            main->setCurrentComponent(nullptr);
        }
    }
    // The current component is cleared in the model as well as on the main screen, so that neither
    // still points to a view of the game while the login shows. MVC must exist by the time this
    // view is shown.
    RG_Root::MVC->modelComponent.setCurrentComponent(nullptr);
    RG_Root::MVC->reset();
}

void DX_ViewLogin::recallPassword() {
    if (RG_Root::platform == nullptr || RG_Root::platform->credentials == nullptr) {
        return;
    }
    // The weak pointer tells the callback whether the view still exists. It has to be tested
    // before shows_ and passwordTyped_, since both are read through the captured this.
    std::weak_ptr<void> alive = life();
    const unsigned show = shows_;
    RG_Root::platform->credentials->lookup([this, alive, show](std::optional<std::string> secret) {
        // The keyring may answer long after the show; what the player typed by then wins.
        if (alive.expired() || show != shows_ || passwordTyped_ || !secret || secret->empty()) {
            return;
        }
        // With the focus in the field, inputInHandler has already prepared it for typing, so only
        // the text is set. Otherwise showTyped replaces the placeholder that resetAllData put
        // there.
        if (_inputPassword.hasFocus()) {
            _inputPassword.setText(*secret);
        } else {
            _inputPassword.showTyped(*secret);
        }
    });
}

// Stays set until the next show, so even a password typed and deleted again keeps a late lookup
// from filling the field.
void DX_ViewLogin::passwordTyped(platform::Event&) {
    passwordTyped_ = true;
}

// The values are copied first, as the same id and password are used again after the submit. Saving
// does not look at a login result: it follows as soon as submit returns.
void DX_ViewLogin::submitHandler(platform::Event*) {
    const std::string username = _inputUsername.value();
    const std::string password = _inputPassword.value();
    controller_.setUsername(username);
    controller_.setPassword(password);
    controller_.setClientType(RG_Root::IS_MOBILE ? "3" : "0");
    controller_.submit();

    platform::LocalStore* store = DX_CoreMobile::SO;
    // Without a store, or with KEY_EXIST unset, nothing is remembered and the credential store is
    // left as it was.
    if (store == nullptr || !store->flag(DX_CoreMobile::KEY_EXIST).value_or(false)) {
        return;
    }
    store->set(DX_CoreMobile::KEY_REMEMBER_ME, _rememberMeCheckBox.isToggled);
    // The id is written whatever the box says; resetAllData reads it back only when the remember
    // flag is set.
    store->set(DX_CoreMobile::KEY_REMEMBER_ME_TEXT, username);
    // With the box off an empty string is passed, which makes rememberPassword erase a password
    // kept from an earlier login.
    rememberPassword(_rememberMeCheckBox.isToggled ? password : std::string());
    store->flush();
}

// An empty password means forget, not store. The password goes to the credential store alone,
// while the flag and the id go to the local store.
void DX_ViewLogin::rememberPassword(const std::string& password) {
    if (RG_Root::platform == nullptr || RG_Root::platform->credentials == nullptr) {
        return;
    }
    if (password.empty()) {
        RG_Root::platform->credentials->clear();
    } else {
        RG_Root::platform->credentials->store(password);
    }
}

void DX_ViewLogin::inputInHandler(platform::Event& event) {
    // currentTarget is the object the handler was attached to, so one handler serves both fields.
    if (auto* field = dynamic_cast<DX_FormField*>(event.currentTarget())) {
        field->focusIn();
    }
}

void DX_ViewLogin::inputOutHandler(platform::Event& event) {
    if (auto* field = dynamic_cast<DX_FormField*>(event.currentTarget())) {
        field->focusOut();
    }
}

void DX_ViewLogin::checkBoxHandler(platform::Event& event) {
    const platform::Touch* touch = platform::touchOf(event);
    // A single tap passes through several touch phases; toggling on the last alone flips the box
    // once for each tap.
    if (touch != nullptr && touch->phase == platform::TouchPhase::Ended) {
        _rememberMeCheckBox.toggle();
    }
}

void DX_ViewLogin::quitHandler(platform::Event&) {
    if (RG_Root::platform != nullptr && RG_Root::platform->native != nullptr) {
        RG_Root::platform->native->exit();
    }
}

// The two fields form a ring: Tab in the password field leads to the username, and Tab in the
// username field to the password. When nothing has the focus, the key does nothing.
void DX_ViewLogin::tabHandler(platform::Event& event) {
    DX_FormField* next = event.currentTarget() == &_inputPassword ? &_inputUsername : &_inputPassword;
    if (RG_Root::stage == nullptr || RG_Root::stage->focus() == nullptr) {
        return;
    }
    RG_Root::stage->setFocus(next);
    // The caret goes after the last character; the selection is clamped to the text.
    constexpr int kEnd = std::numeric_limits<int>::max();
    next->setSelection(kEnd, kEnd);
}

void DX_ViewLogin::enterHandler(platform::Event&) {
    if (RG_Root::stage != nullptr) {
        // The focus is dropped before submitHandler reads the values, so the login is sent with
        // neither field being edited.
        RG_Root::stage->setFocus(nullptr);
    }
    submitHandler();
}

void DX_ViewLogin::resizeHandler(platform::Event&) {
    if (RG_Root::stage == nullptr) {
        return;
    }
    // The focus passes through the username field and ends on the password field. The handler is
    // attached only between addListeners and removeListeners, while both fields can take the
    // focus.
    RG_Root::stage->setFocus(&_inputUsername);
    RG_Root::stage->setFocus(&_inputPassword);
}
