/*
 * Shows a form with one field for choosing a nickname, checks the text and sends it to the server.
 * The button and the Enter key both end in submitHandler(), which asks refusal() for an error
 * message and either shows it in a pop-up or stores the name and sends the request. The field
 * takes focus only between addListeners() and removeListeners(), and it is emptied once the view
 * has finished hiding. RG_Root::MVC has to exist before the view is built, while the stage, the
 * pop-up and the request object are checked before use.
 */
#include "components/DX_ViewNicknameSetup.h"

#include "core/DX_MVC.h"
#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "network/DX_Request.h"
#include "platform/display/Stage.h"
#include "platform/text/Utf8.h"
#include "tools/DX_Messages.h"

namespace {

using M = DX_Messages;
using platform::HorizontalAlign;

// Positions in the view's own points. The screen centres the view on the 480 by 252 area
// below the top 18 points of the stage, so each stands 18 points lower on the stage.
constexpr float kColumnX = 50;
// With kColumnX at 50 the field ends at 430, which leaves 50 points free on either side of the
// 480.
constexpr float kFieldWidth = 380;
constexpr float kFieldHeight = 21;
constexpr float kPromptY = 70;
constexpr float kFieldY = 96;
constexpr float kNoteY = 122;
constexpr float kButtonY = 150;
constexpr float kBigButtonWidth = 136;

}  // namespace

// The hidden and the shown place are the same point, so the view does not slide.
DX_ViewNicknameSetup::DX_ViewNicknameSetup()
    : DX_PanelView({240, 144}, {240, 144}, &RG_Root::MVC->modelUser, &RG_Root::MVC->controllerUser),
      _labelNickname(kFieldWidth, 20, M::TEXTFIELD_NICKNAME_LABEL, labelFormat(16, HorizontalAlign::Left)),
      _inputNickname(kFieldWidth, kFieldHeight, M::TEXTFIELD_NICKNAME),
      _labelDesc(kFieldWidth, 12, M::TEXTFIELD_NICKNAME_DESC, labelFormat(8, HorizontalAlign::Left)),
      _buttonSubmit("Big", M::BUTTON_OK) {
    _labelNickname.setPosition(kColumnX, kPromptY);
    _inputNickname.setName("inputNickname");
    _inputNickname.setPosition(kColumnX, kFieldY);
    _inputNickname.setMaxChars(MAX_CHARS);
    _inputNickname.setRestrict(CHARACTERS);
    // Keeps the field from taking the focus before addListeners() has attached its handlers.
    _inputNickname.setFocusable(false);
    _labelDesc.setPosition(kColumnX, kNoteY);
    // Centres the button: 240 - 136 / 2 puts its left edge at 172.
    _buttonSubmit.setPosition(240 - kBigButtonWidth / 2, kButtonY);
    addChild(_labelNickname);
    addChild(_inputNickname);
    addChild(_labelDesc);
    addChild(_buttonSubmit);
    // The pivot is the middle of the 480 by 252 area, and the view stands at (240, 144). A point
    // at y therefore lands at y - 126 + 144 on the stage: the field's 96 becomes 114.
    setPivot(240, 126);
    // The button's label takes the theme's font now, not only after a theme change.
    DX_ViewNicknameSetup::applyTheme();
}

// The stage outlives the view, so its resize listener has to go even if the view is destroyed
// while still attached.
DX_ViewNicknameSetup::~DX_ViewNicknameSetup() {
    if (RG_Root::stage != nullptr) {
        RG_Root::stage->removeListenersOf(this);
    }
}

// Returns the message for the first rule the text breaks, or null if it is acceptable. The length
// is tested first, so a placeholder of unsuitable length is reported as a length error.
const char* DX_ViewNicknameSetup::refusal(const std::string& text, bool showsPlaceholder) {
    // Counts characters rather than bytes: "José" takes 5 bytes in UTF-8 but counts as 4.
    const std::size_t length = platform::decodeUtf8(text).size();
    if (length < MIN_CHARS) {
        return M::ERROR_NICKNAME_LENGTH_TOO_SHORT;
    }
    if (length > MAX_CHARS) {
        return M::ERROR_NICKNAME_LENGTH_TOO_LONG;
    }
    // The placeholder's wording is refused even when the player typed it.
    if (showsPlaceholder || text == M::TEXTFIELD_NICKNAME) {
        return M::ERROR_NICKNAME_NULL;
    }
    return nullptr;
}

void DX_ViewNicknameSetup::addListeners() {
    _buttonSubmit.addEventListener(platform::DisplayEvent::Triggered, this, &DX_ViewNicknameSetup::onSubmit);
    _inputNickname.addEventListener(platform::DisplayEvent::FocusIn, this,
                                    &DX_ViewNicknameSetup::inputInHandler);
    _inputNickname.addEventListener(platform::DisplayEvent::FocusOut, this,
                                    &DX_ViewNicknameSetup::inputOutHandler);
    _inputNickname.addEventListener(platform::TextInputEvent::Enter, this,
                                    &DX_ViewNicknameSetup::enterHandler);
    _inputNickname.addEventListener(platform::TextInputEvent::Tab, this, &DX_ViewNicknameSetup::tabHandler);
    _inputNickname.setFocusable(true);
    if (RG_Root::stage != nullptr) {
        RG_Root::stage->addEventListener(platform::DisplayEvent::Resize, this,
                                         &DX_ViewNicknameSetup::resizeHandler);
    }
}

// Mirrors addListeners(), so the two have to be changed together.
void DX_ViewNicknameSetup::removeListeners() {
    _buttonSubmit.removeEventListener(platform::DisplayEvent::Triggered, this,
                                      &DX_ViewNicknameSetup::onSubmit);
    _inputNickname.removeEventListener(platform::DisplayEvent::FocusIn, this,
                                       &DX_ViewNicknameSetup::inputInHandler);
    _inputNickname.removeEventListener(platform::DisplayEvent::FocusOut, this,
                                       &DX_ViewNicknameSetup::inputOutHandler);
    _inputNickname.removeEventListener(platform::TextInputEvent::Enter, this,
                                       &DX_ViewNicknameSetup::enterHandler);
    _inputNickname.removeEventListener(platform::TextInputEvent::Tab, this,
                                       &DX_ViewNicknameSetup::tabHandler);
    _inputNickname.setFocusable(false);
    if (RG_Root::stage != nullptr) {
        RG_Root::stage->removeEventListener(platform::DisplayEvent::Resize, this,
                                            &DX_ViewNicknameSetup::resizeHandler);
    }
}

void DX_ViewNicknameSetup::applyTheme() {
    _buttonSubmit.applyTheme();
    themeLabels({&_labelNickname, &_labelDesc});
}

void DX_ViewNicknameSetup::reset() {
    // An empty field in the typed look: a later show offers it empty, not as a placeholder.
    _inputNickname.showTyped("");
}

// Clearing waits for the end of the hide, so the text does not vanish while the view can still be
// seen.
void DX_ViewNicknameSetup::onHideCompleteHandler() {
    DX_PanelView::onHideCompleteHandler();
    reset();
}

// The event is not used, which lets enterHandler() call this without one. A refused text stays in
// the field for correction, and nothing is stored or sent.
void DX_ViewNicknameSetup::submitHandler(platform::Event*) {
    const std::string text = _inputNickname.text();
    if (const char* message = refusal(text, _inputNickname.showsPlaceholder())) {
        if (RG_Root::popUp != nullptr) {
            RG_Root::popUp->showConfirmation(M::POPUP_TITLE_ERROR, message, {}, {}, false, M::BUTTON_OK);
        }
        return;
    }
    DX_MVC& mvc = *RG_Root::MVC;
    // The name is stored locally before the request goes out, without waiting for the server's
    // answer; without a request object it is only stored.
    mvc.controllerUser.setUserNickname(text);
    if (RG_Root::request != nullptr) {
        RG_Root::request->setPlayerNickname(mvc.modelUser.token(), mvc.modelUser.userid(), text);
    }
}

void DX_ViewNicknameSetup::inputInHandler(platform::Event&) {
    _inputNickname.focusIn();
}

void DX_ViewNicknameSetup::inputOutHandler(platform::Event&) {
    _inputNickname.focusOut();
}

// Gives up the focus before the text is read and checked, so the field is no longer being edited
// when a pop-up appears.
void DX_ViewNicknameSetup::enterHandler(platform::Event&) {
    if (RG_Root::stage != nullptr) {
        RG_Root::stage->setFocus(nullptr);
    }
    submitHandler();
}

void DX_ViewNicknameSetup::tabHandler(platform::Event&) {
    // The field is its own next tab stop: the focus stays.
}

void DX_ViewNicknameSetup::resizeHandler(platform::Event&) {
    if (RG_Root::stage == nullptr) {
        return;
    }
    // Clearing the focus first makes the next call a real change even if the field already had it.
    // The field ends up focused after a resize whether or not it was before.
    RG_Root::stage->setFocus(nullptr);
    RG_Root::stage->setFocus(&_inputNickname);
}
