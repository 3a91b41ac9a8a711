/*
 * Runs a modal dialog in cycles. showConfirmation fills in texts and callbacks and plays a new
 * show timeline, whose start puts overlay and dialog into the container and whose end attaches the
 * listeners. A button, Enter, Escape or close leads to answer, which runs the matching callback
 * and then, unless that callback showed a further message, plays a hide timeline; this detaches
 * the listeners at its start and empties the container at its end. The timeline under way is held
 * in running_, and stopping it before another starts keeps two from working on the dialog at once.
 */
#include "engine/elements/RG_Confirmation.h"

#include "engine/tools/RG_TextFormat.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Root.h"
#include "engine/events/RG_ViewEvent.h"
#include "platform/display/Stage.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "platform/window/Window.h"

namespace {
// The box and button colours lead with an alpha byte, FF for opaque, because plain() takes argb;
// the label colour has none.
constexpr std::uint32_t kBoxColour = 0xFF9999FF;
constexpr std::uint32_t kYesColour = 0xFF00FF66;
constexpr std::uint32_t kNoColour = 0xFFFF6699;
constexpr std::uint32_t kLabelColour = 0xFFFFFF;
constexpr float kLabelSize = 16;
constexpr float kPressedScale = 0.9f;
// Both the end of the overlay's fade-in and the start of its fade-out.
constexpr float kOverlayAlpha = 0.5f;
constexpr float kPoppedScale = 0.75f;
constexpr double kShowSeconds = 0.5;
constexpr double kHideSeconds = 0.25;
// Half of the 480 by 270 overlay that both factories pass.
constexpr platform::Point kStageCentre{240, 135};

// Without a platform or a window the result is a default-constructed texture, so a dialog can be
// built before either is there.
platform::Texture plain(float width, float height, std::uint32_t argb) {
    if (RG_Root::platform == nullptr || RG_Root::platform->window == nullptr) {
        return {};
    }
    return platform::Texture::fromColor(*RG_Root::platform->window, width, height, argb);
}

void place(platform::DisplayObject& object, const platform::Rect& r) {
    object.setPosition(r.x, r.y);
    object.setWidth(r.width);
    object.setHeight(r.height);
}
}  // namespace

// The overlay is not added as a child: it joins the container beside the dialog when a show
// starts, so the dialog's own scale and alpha tweens leave it alone.
RG_Confirmation::RG_Confirmation(platform::Rect backgroundBounds, platform::Rect titleBounds,
                                 platform::Rect descBounds, platform::Rect yesBtnBounds,
                                 platform::Rect noBtnBounds, platform::Sprite& container,
                                 platform::Rect overlayBounds)
    : container_(container),
      overlay_(overlayBounds.width, overlayBounds.height, 0x000000),
      background_(plain(backgroundBounds.width, backgroundBounds.height, kBoxColour)),
      title_(titleBounds.width, titleBounds.height, "Title"),
      description_(descBounds.width, descBounds.height, "Description"),
      yes_(plain(yesBtnBounds.width, yesBtnBounds.height, kYesColour)),
      no_(plain(noBtnBounds.width, noBtnBounds.height, kNoColour)),
      yesLabel_(yesBtnBounds.width, yesBtnBounds.height),
      noLabel_(noBtnBounds.width, noBtnBounds.height) {
    for (auto* label : {&yesLabel_, &noLabel_}) {
        label->setFontSize(kLabelSize);
        label->setColor(kLabelColour);
        // The labels lie over the button faces and must not take the touch themselves.
        label->setTouchable(false);
    }
    for (auto* button : {&yes_, &no_}) {
        button->setScaleWhenDown(kPressedScale);
    }
    yes_.contents().addChild(yesLabel_);
    no_.contents().addChild(noLabel_);
    // The background goes in first, so that the texts and buttons are drawn over it.
    addChild(background_);
    addChild(title_);
    addChild(description_);
    addChild(yes_);
    addChild(no_);
    // Each setter stores its bounds, places its part and works out the pivot again, so the pivot
    // left by the last one takes in the finished layout.
    setOverlayBounds(overlayBounds);
    setBackgroundBounds(backgroundBounds);
    setTitleBounds(titleBounds);
    setDescBounds(descBounds);
    setYesBtnBounds(yesBtnBounds);
    setNoBtnBounds(noBtnBounds);
}

// The base destructor kills only pShowTimeline and pHideTimeline, which the overrides here never
// fill, so running_ is stopped here. The listeners go too, as the stage would otherwise keep one
// for a dialog that is gone.
RG_Confirmation::~RG_Confirmation() {
    stopRunning();
    removeListeners();
}

// The yes button is centred, (256 - 80) / 2 = 88, since showMessage hides the no button to its
// left.
std::unique_ptr<RG_Confirmation> RG_Confirmation::makePopUp(platform::Sprite& container) {
    auto dialog = std::make_unique<RG_Confirmation>(
        platform::Rect{0, 0, 256, 160}, platform::Rect{4, 4, 248, 32}, platform::Rect{4, 42, 248, 80},
        platform::Rect{88, 124, 80, 30}, platform::Rect{4, 124, 80, 30}, container,
        platform::Rect{0, 0, 480, 270});
    dialog->setTitleTextFormat("VerdanaBitmap", 28, 0x000000, platform::HorizontalAlign::Center,
                               platform::VerticalAlign::Center);
    dialog->setDescriptionTextFormat("VerdanaBitmap", 16, 0xFFFFFF, platform::HorizontalAlign::Center,
                                     platform::VerticalAlign::Top);
    dialog->setPosition(kStageCentre.x, kStageCentre.y);
    return dialog;
}

// Yes starts at 8 and no ends at 168 + 80 = 248, which leaves a margin of 8 on either side of the
// 256 box.
std::unique_ptr<RG_Confirmation> RG_Confirmation::makeConfirmation(platform::Sprite& container) {
    auto dialog = std::make_unique<RG_Confirmation>(
        platform::Rect{0, 0, 256, 160}, platform::Rect{4, 4, 248, 32}, platform::Rect{4, 42, 248, 80},
        platform::Rect{8, 122, 80, 30}, platform::Rect{168, 122, 80, 30}, container,
        platform::Rect{0, 0, 480, 270});
    dialog->setTitleTextFormat("VerdanaBitmap", 28, 0x000000, platform::HorizontalAlign::Center,
                               platform::VerticalAlign::Center);
    dialog->setDescriptionTextFormat("VerdanaBitmap", 16, 0xFFFFFF, platform::HorizontalAlign::Center,
                                     platform::VerticalAlign::Top);
    dialog->setPosition(kStageCentre.x, kStageCentre.y);
    return dialog;
}

// Lets the dialog scale about its middle and be positioned by it. A 256 by 160 box that encloses
// the other parts gives 128, 80; the floor keeps odd sizes on whole numbers. The offset of the
// bounds is not added, so the layout should begin at 0, 0.
void RG_Confirmation::centrePivot() {
    const platform::Rect box = localBounds();
    setPivot(std::floor(box.width / 2), std::floor(box.height / 2));
}

// The size goes to the image and the label rather than to the button as a whole, so the label
// covers exactly the face.
void RG_Confirmation::placeButton(platform::Button& button, platform::TextField& label,
                                  const platform::Rect& r) {
    button.setPosition(r.x, r.y);
    button.image().setWidth(r.width);
    button.image().setHeight(r.height);
    label.setWidth(r.width);
    label.setHeight(r.height);
}

void RG_Confirmation::setOverlayBounds(platform::Rect r) {
    overlayBounds_ = r;
    overlay_.setPosition(r.x, r.y);
    overlay_.setSize(r.width, r.height);
    centrePivot();
}

void RG_Confirmation::setBackgroundBounds(platform::Rect r) {
    backgroundBounds_ = r;
    place(background_, r);
    centrePivot();
}

void RG_Confirmation::setTitleBounds(platform::Rect r) {
    titleBounds_ = r;
    place(title_, r);
    centrePivot();
}

void RG_Confirmation::setDescBounds(platform::Rect r) {
    descBounds_ = r;
    place(description_, r);
    centrePivot();
}

void RG_Confirmation::setYesBtnBounds(platform::Rect r) {
    yesBtnBounds_ = r;
    placeButton(yes_, yesLabel_, r);
    centrePivot();
}

void RG_Confirmation::setNoBtnBounds(platform::Rect r) {
    noBtnBounds_ = r;
    placeButton(no_, noLabel_, r);
    centrePivot();
}

void RG_Confirmation::setTitleTextFormat(const std::string& font, float size, std::uint32_t colour,
                                         platform::HorizontalAlign horizontal,
                                         platform::VerticalAlign vertical,
                                         std::optional<platform::Rect> bounds) {
    formatShrinkingText(title_, font, size, colour, horizontal, vertical);
    // Without bounds the field keeps its present place and size.
    if (bounds) {
        setTitleBounds(*bounds);
    }
}

void RG_Confirmation::setDescriptionTextFormat(const std::string& font, float size, std::uint32_t colour,
                                               platform::HorizontalAlign horizontal,
                                               platform::VerticalAlign vertical,
                                               std::optional<platform::Rect> bounds) {
    formatShrinkingText(description_, font, size, colour, horizontal, vertical);
    if (bounds) {
        setDescBounds(*bounds);
    }
}

void RG_Confirmation::showMessage(const std::string& title, const std::string& text, const Callback& ok,
                                  const std::string& okLabel) {
    // The same callback serves as yes and as no, so Enter, Escape and close all run it.
    showConfirmation(title, text, ok, ok, false, okLabel);
}

void RG_Confirmation::showConfirmation(const std::string& title, const std::string& text, Callback yes,
                                       Callback no, bool showNoButton, const std::string& yesLabel,
                                       const std::string& noLabel, std::uint32_t textColour) {
    title_.setText(title);
    description_.setText(text);
    description_.setColor(textColour);
    yesCallback_ = std::move(yes);
    noCallback_ = std::move(no);
    yesLabel_.setText(yesLabel);
    noLabel_.setText(noLabel);
    no_.setVisible(showNoButton);
    // Counted before anything plays: an answer whose callback led here sees the change and starts
    // no hide.
    ++shows_;
    // A hide under way would take the new message off the container at its end: it stops here.
    stopRunning();
    running_ = showTimeline();
    running_->play();
}

// The kill comes first, since the reset merely drops this reference. A stopped hide never reaches
// its completion handler, so the dialog stays in the container.
void RG_Confirmation::stopRunning() {
    if (running_) {
        running_->kill();
        running_.reset();
    }
}

std::shared_ptr<platform::Timeline> RG_Confirmation::showTimeline() {
    using platform::Property;
    auto timeline = platform::Timeline::create(true);
    // The handlers capture this, so the timeline must not outlive the dialog's life.
    timeline->tie(life());
    timeline->onStart([this] { onShowStartHandler(); });
    timeline->onComplete([this] { onShowCompleteHandler(); });
    timeline->add(platform::Tween::fromTo(overlay_, kShowSeconds, {{Property::Alpha, 0}},
                                          {{Property::Alpha, kOverlayAlpha}}, platform::Ease::SineOut),
                  platform::Position::at(0));
    timeline->add(
        platform::Tween::fromTo(*this, kShowSeconds, {{Property::Scale, kPoppedScale}, {Property::Alpha, 0}},
                                {{Property::Scale, 1}, {Property::Alpha, 1}}, platform::Ease::BackOut),
        platform::Position::at(0));
    return timeline;
}

std::shared_ptr<platform::Timeline> RG_Confirmation::hideTimeline() {
    using platform::Property;
    auto timeline = platform::Timeline::create(true);
    timeline->tie(life());
    timeline->onStart([this] { onHideStartHandler(); });
    timeline->onComplete([this] { onHideCompleteHandler(); });
    // Has no starting values, so a show cut short pops out from the scale and alpha it had
    // reached.
    timeline->add(
        platform::Tween::to(*this, kHideSeconds, {{Property::Scale, kPoppedScale}, {Property::Alpha, 0}},
                            platform::Ease::BackIn),
        platform::Position::at(0));
    timeline->add(platform::Tween::fromTo(overlay_, kHideSeconds, {{Property::Alpha, kOverlayAlpha}},
                                          {{Property::Alpha, 0}}, platform::Ease::SineOut),
                  platform::Position::at(0));
    return timeline;
}

// The base version would play a timeline that running_ does not hold and that a later message
// could not stop.
void RG_Confirmation::show(float, float, bool) {
    throw std::logic_error(SHOW_HIDE_ERROR);
}

void RG_Confirmation::hide(bool) {
    throw std::logic_error(SHOW_HIDE_ERROR);
}

void RG_Confirmation::onShowStartHandler() {
    // Set before the event goes out, so listeners to SHOW_STARTED already find isShown() true.
    isShown_ = true;
    RG_View::onShowStartHandler();
    // The overlay goes in before the dialog, to lie beneath it.
    container_.addChild(overlay_);
    container_.addChild(*this);
}

void RG_Confirmation::onShowCompleteHandler() {
    // Cleared before the dispatch: a listener may show another message, and a later reset would
    // drop that one's timeline.
    running_.reset();
    RG_View::onShowCompleteHandler();
    // A dialog opened from closed takes no answer until its pop-in is over. This also restores the
    // key listener that onKeyUp removed, when its callback showed a further message.
    addListeners();
}

void RG_Confirmation::onHideStartHandler() {
    RG_View::onHideStartHandler();
    // From here on a second press during the pop-out cannot answer again.
    removeListeners();
}

void RG_Confirmation::onHideCompleteHandler() {
    running_.reset();
    RG_View::onHideCompleteHandler();
    container_.removeChild(overlay_);
    container_.removeChild(*this);
    // Comes last, so isShown() is still true while HIDE_COMPLETED is dispatched.
    isShown_ = false;
}

void RG_Confirmation::addListeners() {
    yes_.addEventListener(platform::DisplayEvent::Triggered, this, &RG_Confirmation::onYes);
    no_.addEventListener(platform::DisplayEvent::Triggered, this, &RG_Confirmation::onNo);
    if (RG_Root::stage != nullptr) {
        RG_Root::stage->addEventListener(platform::DisplayEvent::KeyUp, this, &RG_Confirmation::onKeyUp);
    }
}

// Must name the same events and methods as addListeners. The destructor calls it even for a dialog
// that was never shown.
void RG_Confirmation::removeListeners() {
    yes_.removeEventListener(platform::DisplayEvent::Triggered, this, &RG_Confirmation::onYes);
    no_.removeEventListener(platform::DisplayEvent::Triggered, this, &RG_Confirmation::onNo);
    if (RG_Root::stage != nullptr) {
        RG_Root::stage->removeEventListener(platform::DisplayEvent::KeyUp, this, &RG_Confirmation::onKeyUp);
    }
}

// Leaves the timeline, the listeners and isShown_ alone: a dialog on display stays there, and its
// next answer just hides it.
void RG_Confirmation::reset() {
    title_.setText({});
    description_.setText({});
    yesCallback_ = {};
    noCallback_ = {};
}

void RG_Confirmation::onYes(platform::Event&) {
    answerYes();
}

void RG_Confirmation::onNo(platform::Event&) {
    answerNo();
}

void RG_Confirmation::close() {
    answerNo();
}

void RG_Confirmation::onKeyUp(platform::Event& event) {
    const platform::KeyPress* key = platform::keyOf(event);
    if (key == nullptr || (key->keyCode != platform::Key::Enter && key->keyCode != platform::Key::Escape)) {
        return;
    }
    // One dialog answers one key.
    if (RG_Root::stage != nullptr) {
        // The hide would take the listener off only at its start, after the callback has run.
        RG_Root::stage->removeEventListener(platform::DisplayEvent::KeyUp, this, &RG_Confirmation::onKeyUp);
    }
    if (key->keyCode == platform::Key::Enter) {
        answerYes();
    } else {
        answerNo();
    }
}

void RG_Confirmation::answerYes() {
    answer(yesCallback_);
}

void RG_Confirmation::answerNo() {
    answer(noCallback_);
}

// The callback runs before the dialog starts to close. It is taken out first, so that a
// message it shows keeps its own callbacks, and that message stands instead of the hide.
void RG_Confirmation::answer(Callback& held) {
    // A moved-from std::function has an unspecified value, hence the explicit clearing. The local
    // copy also stays intact while the callback runs, even if a new message replaces both members.
    Callback callback = std::move(held);
    held = {};
    const unsigned shows = shows_;
    if (callback) {
        callback();
    }
    // With shows_ at 3, a callback that shows a message makes it 4 and the hide is skipped;
    // otherwise 3 equals 3 and the dialog closes. The members are read after the callback, so it
    // must not destroy the dialog.
    if (shows == shows_) {
        startHide();
    }
}

void RG_Confirmation::startHide() {
    // Also ends a pop-in when close comes early; its completion would otherwise attach the
    // listeners during the hide.
    stopRunning();
    running_ = hideTimeline();
    running_->play();
}

void RG_Confirmation::changeTextures(const platform::Texture& background, const platform::Texture& yes,
                                     const platform::Texture& no) {
    background_.setTexture(background);
    // The stored bounds are applied again, so the layout and not the new texture decides the size;
    // the same holds for the buttons below.
    place(background_, backgroundBounds_);
    for (auto [button, texture] : {std::pair{&yes_, &yes}, std::pair{&no_, &no}}) {
        button->setUpTexture(*texture);
        // Up and down share one texture, so a press shows only in the scale: at 0.9 an 80 wide
        // button shrinks to 72.
        button->setDownTexture(*texture);
    }
    placeButton(yes_, yesLabel_, yesBtnBounds_);
    placeButton(no_, noLabel_, noBtnBounds_);
}
