/*
 * Shows the captcha picture that the guest model holds and sends the typed code on with the login.
 * The model is the meeting point: showPicture reads its imageCaptcha when the view starts to show
 * and again when the model reports a change of that field, while OK and Enter both hand the typed
 * text to the controller through submitHandler. The refresh button only sends a request, so the
 * picture on show stays until the model changes. Input and model events arrive only between
 * addListeners and removeListeners, which is why showing starts with a fresh read of the model.
 */
#include "components/DX_ViewCaptcha.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/RG_Root.h"
#include "engine/managers/RG_ScreenManager.h"
#include "engine/tools/RG_DebugTrace.h"
#include "mvc/controllers/DX_ControllerGuest.h"
#include "mvc/models/DX_ModelGuest.h"
#include "network/DX_Request.h"
#include "platform/codec/Base64.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Stage.h"
#include "platform/window/ImageDecoding.h"
#include "tools/DX_Messages.h"
#include "tools/DX_ScreenList.h"

namespace {

using M = DX_Messages;

// Positions on the stage, which the view spans.
constexpr float kPanelWidth = DX_ViewCaptcha::PICTURE_WIDTH + 8;
// The panel leaves four points around the picture box: 192 x 56 becomes 200 x 64, which starts at
// x 140 and ends at y 122, 12 points above the field.
constexpr float kPanelHeight = DX_ViewCaptcha::PICTURE_HEIGHT + 8;
constexpr float kPanelX = 240 - kPanelWidth / 2;
constexpr float kPanelY = 58;
constexpr float kPanelAlpha = 0.7f;
constexpr float kFieldWidth = kPanelWidth;
constexpr float kFieldHeight = 21;
constexpr float kFieldY = 134;
constexpr platform::Point kRefreshCentre{390, kPanelY + kPanelHeight / 2};
constexpr platform::Point kOKCentre{240, 180};
constexpr platform::Point kBackCentre{430, 238};
constexpr float kBigButtonWidth = 136, kSmallButtonWidth = 69, kButtonHeight = 19;

// Converts a centre to the top left corner that setPosition takes: OK, 136 x 19 around (240, 180),
// lands at (172, 170.5). The object is not measured, so the size constants have to follow the
// buttons' real size.
void centre(platform::DisplayObject& object, platform::Point at, float width, float height) {
    object.setPosition(at.x - width / 2, at.y - height / 2);
}

// Servers that wrap their Base64 in lines of 76 characters are common; the breaks carry no data.
std::string withoutWhiteSpace(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(out),
                 [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; });
    return out;
}

}  // namespace

DX_ViewCaptcha::DX_ViewCaptcha(DX_ModelGuest& model, DX_ControllerGuest& controller)
    : DX_PanelView({240, 135}, {240, 135}, &model, &controller),
      model_(model),
      controller_(controller),
      decoder_(platform::makeImageDecoder()),
      _back(RG_Root::screen.width, RG_Root::screen.height, 0x000000),
      _labelCaptcha(RG_Root::screen.width, 40, M::TITLE_CAPTCHA, labelFormat(28)),
      _pictureBackground(kPanelWidth, kPanelHeight, 0xFFFFFF),
      _inputCaptcha(kFieldWidth, kFieldHeight, M::TITLE_CAPTCHA),
      _buttonOK("Big", M::BUTTON_OK),
      _buttonRefresh("Small", M::BUTTON_REFRESH),
      _buttonBack("Small", M::BUTTON_BACK) {
    // The back gives the view the stage's size, so the screen can pivot it about the centre.
    _back.setAlpha(0);
    _back.setTouchable(false);
    addChild(_back);
    _labelCaptcha.setPosition(0, 14);
    _pictureBackground.setAlpha(kPanelAlpha);
    _pictureBackground.setPosition(kPanelX, kPanelY);
    _pictureBackground.setTouchable(false);
    _picture.setTouchable(false);
    _inputCaptcha.setName("inputCaptcha");
    _inputCaptcha.setPosition(kPanelX, kFieldY);
    _inputCaptcha.setMaxChars(MAX_CHARS);
    // The field takes the focus only while the view listens, as the login form's fields do.
    _inputCaptcha.setFocusable(false);
    centre(_buttonRefresh, kRefreshCentre, kSmallButtonWidth, kButtonHeight);
    centre(_buttonOK, kOKCentre, kBigButtonWidth, kButtonHeight);
    centre(_buttonBack, kBackCentre, kSmallButtonWidth, kButtonHeight);
    // Later children lie above earlier ones, so the white background has to come before the
    // picture.
    for (platform::DisplayObject* child : std::initializer_list<platform::DisplayObject*>{
             &_labelCaptcha, &_pictureBackground, &_picture, &_inputCaptcha, &_buttonRefresh, &_buttonOK,
             &_buttonBack}) {
        addChild(*child);
    }
    // The view's position refers to its pivot. With the panel placed at (240, 135), the view's own
    // coordinates coincide with the stage's on a screen of 480 x 270.
    setPivot(RG_Root::screen.width / 2, RG_Root::screen.height / 2);
    // The buttons' labels take the theme's font now, not only after a theme change.
    DX_ViewCaptcha::applyTheme();
}

// The buttons and the field go with the view, but the model and the stage live on and must not
// keep callbacks into it. The model is held by reference and has to outlive the view; the stage
// may be null.
DX_ViewCaptcha::~DX_ViewCaptcha() {
    model_.removeListenersOf(this);
    if (RG_Root::stage != nullptr) {
        RG_Root::stage->removeListenersOf(this);
    }
}

// Whatever is connected here is disconnected in removeListeners, so a new handler has to go into
// both. The field's focusability switches along with the handlers.
void DX_ViewCaptcha::addListeners() {
    _buttonOK.addEventListener(platform::DisplayEvent::Triggered, this, &DX_ViewCaptcha::onSubmit);
    _buttonRefresh.addEventListener(platform::DisplayEvent::Triggered, this, &DX_ViewCaptcha::refreshHandler);
    _buttonBack.addEventListener(platform::DisplayEvent::Triggered, this, &DX_ViewCaptcha::backHandler);
    _inputCaptcha.addEventListener(platform::DisplayEvent::FocusIn, this, &DX_ViewCaptcha::inputInHandler);
    _inputCaptcha.addEventListener(platform::DisplayEvent::FocusOut, this, &DX_ViewCaptcha::inputOutHandler);
    _inputCaptcha.addEventListener(platform::TextInputEvent::Enter, this, &DX_ViewCaptcha::enterHandler);
    _inputCaptcha.addEventListener(platform::TextInputEvent::Tab, this, &DX_ViewCaptcha::tabHandler);
    _inputCaptcha.setFocusable(true);
    model_.addEventListener(Model::CHANGE, this, &DX_ViewCaptcha::modelGuestHandler);
}

void DX_ViewCaptcha::removeListeners() {
    _buttonOK.removeEventListener(platform::DisplayEvent::Triggered, this, &DX_ViewCaptcha::onSubmit);
    _buttonRefresh.removeEventListener(platform::DisplayEvent::Triggered, this,
                                       &DX_ViewCaptcha::refreshHandler);
    _buttonBack.removeEventListener(platform::DisplayEvent::Triggered, this, &DX_ViewCaptcha::backHandler);
    _inputCaptcha.removeEventListener(platform::DisplayEvent::FocusIn, this, &DX_ViewCaptcha::inputInHandler);
    _inputCaptcha.removeEventListener(platform::DisplayEvent::FocusOut, this,
                                      &DX_ViewCaptcha::inputOutHandler);
    _inputCaptcha.removeEventListener(platform::TextInputEvent::Enter, this, &DX_ViewCaptcha::enterHandler);
    _inputCaptcha.removeEventListener(platform::TextInputEvent::Tab, this, &DX_ViewCaptcha::tabHandler);
    _inputCaptcha.setFocusable(false);
    model_.removeEventListener(Model::CHANGE, this, &DX_ViewCaptcha::modelGuestHandler);
}

void DX_ViewCaptcha::applyTheme() {
    _buttonOK.applyTheme();
    _buttonRefresh.applyTheme();
    _buttonBack.applyTheme();
    themeLabels({&_labelCaptcha});
}

void DX_ViewCaptcha::onShowStartHandler() {
    DX_PanelView::onShowStartHandler();
    // Each picture is answered afresh.
    _inputCaptcha.showPlaceholder();
    // The model may have changed while the view was not listening, so the picture is built again
    // at each show.
    showPicture();
}

void DX_ViewCaptcha::showPicture() {
    // Cleared first, so that each early return below leaves no picture rather than the previous
    // one.
    _picture.setTexture({});
    _picture.setVisible(false);
    const std::string& data = model_.imageCaptcha();
    if (data.empty() || RG_Root::assets == nullptr) {
        return;
    }
    // Text that is not valid Base64 gives no bytes, and the image decoder is then skipped. Both
    // kinds of failure end in the one test below, which also keeps a width or height of zero out
    // of the divisions.
    const std::optional<std::string> bytes = platform::base64Decode(withoutWhiteSpace(data));
    const std::optional<platform::Bitmap> pixels =
        bytes ? decoder_->decode({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()})
              : std::nullopt;
    if (!pixels || pixels->width <= 0 || pixels->height <= 0) {
        rgTrace("the captcha picture cannot be read");
        return;
    }
    // Fitted into the box: shrunk smoothly when larger, enlarged by whole steps when smaller,
    // so that the small pictures of the server stay sharp.
    const float fit = std::min(PICTURE_WIDTH / static_cast<float>(pixels->width),
                               PICTURE_HEIGHT / static_cast<float>(pixels->height));
    const bool shrink = fit < 1;
    // A picture of 400 x 100 has a fit of 0.48 and becomes 192 x 48; one of 60 x 20 has a fit of
    // 2.8, floored to 2, and becomes 120 x 40. The floor is taken only from a fit of 1 upwards, so
    // it cannot make the scale zero.
    const float scale = shrink ? fit : std::floor(fit);
    _picture.setTexture(platform::Texture::fromBitmap(RG_Root::assets->painter(), *pixels, 1, shrink));
    _picture.setScale(scale);
    const float width = static_cast<float>(pixels->width) * scale;
    const float height = static_cast<float>(pixels->height) * scale;
    // Centred in the panel, then rounded to whole points: a picture of 101 x 31 at scale 1 would
    // start at (189.5, 74.5) and is put at (190, 75).
    _picture.setPosition(std::round(240 - width / 2), std::round(kPanelY + (kPanelHeight - height) / 2));
    _picture.setVisible(true);
}

// The event is not used, so enterHandler can call this without one. The text has to reach the
// controller before submit, which takes no argument.
void DX_ViewCaptcha::submitHandler(platform::Event*) {
    controller_.setTextCaptcha(_inputCaptcha.value());
    controller_.submit();
}

void DX_ViewCaptcha::refreshHandler(platform::Event&) {
    // The picture belongs to the login of the player ID typed on the login form.
    if (RG_Root::request != nullptr) {
        RG_Root::request->refreshCaptcha(model_.username());
    }
}

// The typed code is not cleared here but at the next show, by onShowStartHandler.
void DX_ViewCaptcha::backHandler(platform::Event&) {
    if (RG_Root::screenManager != nullptr) {
        RG_Root::screenManager->changeScreen(DX_ScreenList::SCREEN_LOGIN);
    }
}

// The event's text names the field that changed. Other fields are ignored, so that their changes
// do not wipe out what the player is typing.
void DX_ViewCaptcha::modelGuestHandler(platform::Event& event) {
    if (event.text() != "imageCaptcha") {
        return;
    }
    showPicture();
    // A new picture, after a wrong answer or a refresh, is answered afresh.
    if (!model_.imageCaptcha().empty()) {
        // A field in use is only emptied, so that the player can type on at once; the placeholder
        // is for a field without the focus.
        if (_inputCaptcha.hasFocus()) {
            _inputCaptcha.setText("");
        } else {
            _inputCaptcha.showPlaceholder();
        }
    }
}

void DX_ViewCaptcha::inputInHandler(platform::Event&) {
    _inputCaptcha.focusIn();
}

void DX_ViewCaptcha::inputOutHandler(platform::Event&) {
    _inputCaptcha.focusOut();
}

void DX_ViewCaptcha::enterHandler(platform::Event&) {
    if (RG_Root::stage != nullptr) {
        // The focus is dropped before the value is read and sent, so the field is no longer being
        // edited at that point.
        RG_Root::stage->setFocus(nullptr);
    }
    submitHandler();
}

void DX_ViewCaptcha::tabHandler(platform::Event&) {
    // The field is the form's only tab stop: the focus stays.
}
