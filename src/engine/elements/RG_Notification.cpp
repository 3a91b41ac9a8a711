/*
 * Plays queued notices one after another on a single banner. addNotification() appends a notice
 * and calls start(), which takes the front one if the banner is idle, fills the fields and begins
 * the slide in. The end of that slide sets holding_ and schedules the hide; the end of the slide
 * out clears holding_ and calls start() again, so the queue drains without outside help.
 * setAnimation() supplies both slides and the hold time, so it belongs before the first notice.
 */
#include "engine/elements/RG_Notification.h"

#include "engine/tools/RG_TextFormat.h"

#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Root.h"
#include "platform/display/Stage.h"
#include "platform/tween/Animator.h"
#include "platform/tween/Timeline.h"
#include "platform/window/Window.h"

namespace {
// Alpha is the top byte, so both colours are fully opaque: 0xFFFF0000 is alpha FF, red FF, green
// and blue 00.
constexpr std::uint32_t kPlainBackground = 0xFFFF0000;
constexpr std::uint32_t kPlainIcon = 0xFFFFFFFF;

// The client's banner.
constexpr platform::Rect kBannerBox{0, 0, 128, 32};
// The boxes are relative to the banner. The icon ends at x 30 and the texts run from 34 to 122
// inside the width of 128; the description ends at 16 + 16 = 32, exactly the banner's lower edge.
constexpr platform::Rect kBannerTitle{34, 2, 88, 12};
constexpr platform::Rect kBannerDescription{34, 16, 88, 16};
constexpr platform::Rect kBannerIcon{2, 2, 28, 28};
constexpr float kBannerX = 240;
// The banner is 32 high, so at y -100 its lower edge is at -68, well above the container's zero
// line.
constexpr float kBannerHiddenY = -100;
constexpr float kBannerShownY = 0;
constexpr double kBannerSlideSeconds = 0.75;
constexpr double kBannerHoldSeconds = 1.5;
constexpr float kBannerTitleSize = 8;
constexpr float kBannerDescriptionSize = 6;
constexpr std::uint32_t kBannerTextColour = 0x000000;

// Making a colour texture needs a window. Without a platform or window an invalid texture is
// handed back as it came, so the result may still be invalid.
platform::Texture orPlain(platform::Texture texture, const platform::Rect& box, std::uint32_t argb) {
    if (texture.valid() || RG_Root::platform == nullptr || RG_Root::platform->window == nullptr) {
        return texture;
    }
    return platform::Texture::fromColor(*RG_Root::platform->window, box.width, box.height, argb);
}

void place(platform::DisplayObject& object, const platform::Rect& r) {
    object.setPosition(r.x, r.y);
    object.setWidth(r.width);
    object.setHeight(r.height);
}

// The hold runs on the display list's clock; before the scene exists there is only the ticker.
platform::Animator& holdClock() {
    return RG_Root::stage != nullptr ? RG_Root::stage->animator() : platform::Animator::shared();
}
}  // namespace

// The bounds serve twice: here they size the text fields and any plain textures, then setLayout()
// stores them and places the children. The order of the addChild() calls puts the background
// beneath the texts and the icon.
RG_Notification::RG_Notification(platform::Rect notificationBounds, platform::Rect titleBounds,
                                 platform::Rect descriptionBounds, platform::Rect iconBounds,
                                 platform::Sprite& container, platform::Texture background,
                                 platform::Texture icon)
    : container_(container),
      background_(orPlain(std::move(background), notificationBounds, kPlainBackground)),
      title_(titleBounds.width, titleBounds.height),
      description_(descriptionBounds.width, descriptionBounds.height),
      icon_(orPlain(std::move(icon), iconBounds, kPlainIcon)) {
    addChild(background_);
    addChild(title_);
    addChild(description_);
    addChild(icon_);
    setLayout(notificationBounds, titleBounds, descriptionBounds, iconBounds);
    setTouchable(false);
}

RG_Notification::~RG_Notification() {
    // The delayed call captures this, so it must not fire after the banner is gone.
    if (holdCall_) {
        holdCall_->kill();
    }
}

std::unique_ptr<RG_Notification> RG_Notification::makeBanner(platform::Sprite& container) {
    using platform::Property;
    auto banner = std::make_unique<RG_Notification>(kBannerBox, kBannerTitle, kBannerDescription, kBannerIcon,
                                                    container);
    // The pivot is half the laid-out width, 128 / 2 = 64, so x 240 makes the box span 176 to 304.
    // It can be read here because the constructor has already placed the children.
    banner->setPivotX(banner->width() / 2);
    banner->setX(kBannerX);
    // BackOut carries the banner slightly past y 0 before it settles, and BackIn pulls it slightly
    // the other way before it leaves. One notice takes 0.75 + 1.5 + 0.75 = 3 seconds in all.
    banner->setAnimation(kBannerSlideSeconds, kBannerSlideSeconds,
                         {{{Property::Y, kBannerHiddenY}}, platform::Ease::BackIn},
                         {{{Property::Y, kBannerShownY}}, platform::Ease::BackOut}, kBannerHoldSeconds);
    banner->setTitleTextFormat("Verdana", kBannerTitleSize, kBannerTextColour,
                               platform::HorizontalAlign::Left, platform::VerticalAlign::Top);
    banner->setDescriptionTextFormat("Verdana", kBannerDescriptionSize, kBannerTextColour,
                                     platform::HorizontalAlign::Left, platform::VerticalAlign::Top);
    return banner;
}

void RG_Notification::setLayout(platform::Rect notification, platform::Rect title, platform::Rect description,
                                platform::Rect icon) {
    setTitleBounds(title);
    setDescriptionBounds(description);
    setNotificationBounds(notification);
    setIconBounds(icon);
}

void RG_Notification::setNotificationBounds(platform::Rect r) {
    notificationBounds_ = r;
    place(background_, r);
}

void RG_Notification::setTitleBounds(platform::Rect r) {
    titleBounds_ = r;
    place(title_, r);
}

void RG_Notification::setDescriptionBounds(platform::Rect r) {
    descriptionBounds_ = r;
    place(description_, r);
}

void RG_Notification::setIconBounds(platform::Rect r) {
    // The box is remembered because setCurrentNotification() applies it again after each change of
    // texture.
    iconBounds_ = r;
    place(icon_, r);
}

void RG_Notification::setAnimation(double showSeconds, double hideSeconds, const Properties& hidden,
                                   const Properties& shown, double holdSeconds) {
    // The hold is read when a slide in ends, so a new value also applies to a notice that is still
    // sliding in.
    holdSeconds_ = holdSeconds;
    auto in = showTimeline();
    // The timelines are reused, so the old tweens have to go first or the new slide would be added
    // to them. fromTo() fixes both ends, which makes a slide independent of where the banner
    // stands when it starts.
    in->clear();
    in->add(platform::Tween::fromTo(*this, showSeconds, hidden.values, shown.values, shown.ease));
    auto out = hideTimeline();
    out->clear();
    out->add(platform::Tween::fromTo(*this, hideSeconds, shown.values, hidden.values, hidden.ease));
}

void RG_Notification::setTitleTextFormat(const std::string& font, float size, std::uint32_t colour,
                                         platform::HorizontalAlign horizontal,
                                         platform::VerticalAlign vertical,
                                         std::optional<platform::Rect> bounds) {
    formatShrinkingText(title_, font, size, colour, horizontal, vertical);
    if (bounds) {
        setTitleBounds(*bounds);
    }
}

void RG_Notification::setDescriptionTextFormat(const std::string& font, float size, std::uint32_t colour,
                                               platform::HorizontalAlign horizontal,
                                               platform::VerticalAlign vertical,
                                               std::optional<platform::Rect> bounds) {
    formatShrinkingText(description_, font, size, colour, horizontal, vertical);
    if (bounds) {
        setDescriptionBounds(*bounds);
    }
}

void RG_Notification::addNotification(const std::string& title, const std::string& description,
                                      platform::Texture icon) {
    // The notice is queued even when the banner is idle; start() then takes it out again at once.
    // On a busy banner it waits for onHideCompleteHandler().
    queue_.push_back({title, description, std::move(icon)});
    start();
}

void RG_Notification::start() {
    // isAnimating() covers the slides and holding_ the pause between them, when nothing moves but
    // the banner is still taken. holding_ stays set until the slide out has ended.
    if (queue_.empty() || isAnimating() || holding_) {
        return;
    }
    // The notice is passed by reference into the queue, so it may be popped only after
    // setCurrentNotification() has copied it to current_.
    setCurrentNotification(queue_.front());
    queue_.pop_front();
    show(0, 0, true);
}

void RG_Notification::setCurrentNotification(const RG_NotificationDescriptor& notice) {
    current_ = notice;
    title_.setText(notice.title);
    description_.setText(notice.desc);
    description_.setVisible(!notice.desc.empty());
    // An invalid icon leaves the previous texture in the image, which is why the visibility below
    // is set for every notice: otherwise the last notice's icon would show again.
    if (notice.icon.valid()) {
        icon_.setTexture(notice.icon);
        // A texture of another size would keep the old scale; the icon fills its box.
        setIconBounds(iconBounds_);
    }
    icon_.setVisible(notice.icon.valid());
    container_.addChild(*this);
}

void RG_Notification::onShowCompleteHandler() {
    RG_View::onShowCompleteHandler();
    // From here until the slide out has ended, start() leaves new notices in the queue.
    holding_ = true;
    // At most one hide may be pending; an older one would cut the new hold short.
    if (holdCall_) {
        holdCall_->kill();
    }
    // The handle is dropped before hide() runs, so holdCall_ does not go on naming a call that has
    // already fired.
    holdCall_ = holdClock().delayedCall(holdSeconds_, [this] {
        holdCall_.reset();
        hide(true);
    });
}

void RG_Notification::onHideCompleteHandler() {
    RG_View::onHideCompleteHandler();
    // The flag must be cleared before start(), which would otherwise return early and leave the
    // waiting notices stuck until the next addNotification().
    holding_ = false;
    start();
}
