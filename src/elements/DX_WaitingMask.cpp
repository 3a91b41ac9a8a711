/*
 * Blocks the screen while a server call is pending and gives up on it after a time limit.
 * `activate` puts the mask on the static foreground layer at once, so it takes touches from the
 * start, but the spinner replaces the pointer only when `update` has counted up to the first
 * limit. At the second limit the mask closes itself and runs the cancel callback. `deactivate`
 * undoes all of this and also sets the resting state at construction.
 */
#include "elements/DX_WaitingMask.h"

#include <cmath>
#include <numbers>

#include "engine/base/RG_Logger.h"
#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Root.h"
#include "engine/elements/RG_LayeredSprite.h"
#include "platform/display/AssetManager.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "platform/window/Window.h"

namespace {
// The overlay is 1.25 times the stage each way, centred on the mask, which stands at the
// stage's centre: it covers the whole stage.
constexpr float kOverlayWidth = 600;
constexpr float kOverlayHeight = 337.5f;
constexpr float kRingRadius = 48;
constexpr float kPieceWidth = 22;
constexpr float kPieceHeight = 30;
constexpr float kPieceAlpha = 0.33f;
constexpr float kCursorSize = 16;
constexpr platform::Point kCaptionCentre{0, 80};
constexpr float kCaptionWidth = 256;
constexpr float kCaptionHeight = 32;
constexpr double kPulseSeconds = 0.5;
constexpr double kRingStartSeconds = 10;
constexpr double kDegreesPerSecond = 360;

float radians(double degrees) {
    return static_cast<float>(degrees * std::numbers::pi / 180.0);
}

platform::Texture loadingTexture() {
    if (RG_Root::assets != nullptr) {
        if (const platform::Texture* texture = RG_Root::assets->texture("IMG_Loading")) {
            return *texture;
        }
    }
    return {};
}

void centreOn(platform::Image& image, float width, float height) {
    // The pivot is in the texture's own points, so half its size puts position and rotation at the
    // image's centre whatever size it is drawn at.
    image.setPivot(image.texture().width() / 2, image.texture().height() / 2);
    image.setWidth(width);
    image.setHeight(height);
}

void setSystemPointerVisible(bool visible) {
    if (RG_Root::platform != nullptr && RG_Root::platform->window != nullptr) {
        RG_Root::platform->window->setCursorVisible(visible);
    }
}
}  // namespace

DX_WaitingMask::DX_WaitingMask(std::function<void()> cancelRequest)
    : overlay_(kOverlayWidth, kOverlayHeight, 0x000000),
      caption_(kCaptionWidth, kCaptionHeight, "Waiting For Server Response"),
      cursor_(loadingTexture()),
      cancelRequest_(std::move(cancelRequest)) {
    overlay_.setPosition(-kOverlayWidth / 2, -kOverlayHeight / 2);
    addChild(overlay_);

    ringTimeline_ = platform::Timeline::create(true);
    ringTimeline_->tie(life());
    ringTimeline_->setRepeat(-1);
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        auto& piece = pieces_[i];
        const double degrees = 45.0 * static_cast<double>(i);
        piece.setTexture(loadingTexture());
        centreOn(piece, kPieceWidth, kPieceHeight);
        // Pieces stand 45 degrees apart: piece 2, at 90 degrees, is placed at (0, 48) and turned
        // to 225.
        piece.setPosition(kRingRadius * std::cos(radians(degrees)), kRingRadius * std::sin(radians(degrees)));
        piece.setRotation(radians(degrees + 135));
        piece.setAlpha(kPieceAlpha);
        ring_.addChild(piece);
        auto pulse = platform::Tween::to(piece, kPulseSeconds, {{platform::Property::Alpha, 0.1}},
                                         platform::Ease::Linear);
        pulse->setRepeat(-1).setYoyo(true);
        // A pulse takes 0.5 s down and 0.5 s back, so starts an eighth of a second apart spread
        // eight pieces evenly over one cycle and the fade runs round the ring.
        ringTimeline_->add(pulse, platform::Position::at(static_cast<double>(i) / 8));
    }
    caption_.setFontSize(12);
    caption_.setColor(0xFFFFFF);
    caption_.setPosition(kCaptionCentre.x - kCaptionWidth / 2, kCaptionCentre.y - kCaptionHeight / 2);
    ring_.addChild(caption_);
    addChild(ring_);

    centreOn(cursor_, kCursorSize, kCursorSize);
    cursor_.setVisible(false);
    // The spinner sits under the pointer and would otherwise become the touch target itself.
    cursor_.setTouchable(false);
    addChild(cursor_);

    // Both stages draw the overlay and the ring transparent; the overlay still takes touches.
    overlay_.setAlpha(0);
    ring_.setAlpha(0);

    // Needs the timeline, which it pauses, so it comes after the ring is built.
    deactivate();
    addEventListener(platform::DisplayEvent::Touch, this, &DX_WaitingMask::onTouch);
}

DX_WaitingMask::~DX_WaitingMask() {
    ringTimeline_->kill();
    // The pointer belongs to the window and would stay hidden after the mask is gone.
    if (maskVisible_) {
        setSystemPointerVisible(true);
    }
}

void DX_WaitingMask::activate(double alpha) {
    // Activating again during a wait starts the count afresh and takes the spinner away until the
    // delay has passed once more.
    counter_ = 0;
    active_ = true;
    setMaskVisible(false);
    // The last pulse starts before 1 s, so from 10 s on every piece is already fading and the ring
    // does not build up piece by piece.
    ringTimeline_->playFrom(kRingStartSeconds);
    setAlpha(static_cast<float>(alpha));
    if (RG_Root::layers != nullptr) {
        RG_Root::layers->layerStaticForeground().addChild(*this);
    }
}

void DX_WaitingMask::deactivate() {
    active_ = false;
    setMaskVisible(false);
    ringTimeline_->pause();
    removeFromParent();
    counter_ = 0;
    setAlpha(1);
}

void DX_WaitingMask::setMaskVisible(bool visible) {
    // `update` asks for the visible state at every frame past the delay; only a change reaches the
    // window.
    if (visible == maskVisible_) {
        return;
    }
    maskVisible_ = visible;
    cursor_.setVisible(visible);
    setSystemPointerVisible(!visible);
    overlay_.setAlpha(0);
    ring_.setAlpha(0);
}

void DX_WaitingMask::update(std::uint32_t elapsed) {
    if (cursor_.visible()) {
        // A frame of 16 ms turns it 5.76 degrees; the remainder keeps the angle below 360 however
        // long it spins.
        angle_ = std::fmod(angle_ + kDegreesPerSecond * elapsed / 1000.0, 360.0);
        cursor_.setRotation(radians(angle_));
    }
    if (!active_) {
        return;
    }
    counter_ += elapsed;
    // One long frame can pass both limits; the spinner then appears and is taken away again within
    // this call.
    if (counter_ >= DELAY_TOLERANCE) {
        setMaskVisible(true);
        if (counter_ >= TIMEOUT_TOLERANCE) {
            timeOut();
        }
    }
}

void DX_WaitingMask::timeOut() {
    if (RG_Root::logger != nullptr) {
        RG_Root::logger->log("timeout");
    }
    // Closed before the callback runs, so a callback that activates the mask for another call is
    // not undone here.
    deactivate();
    if (cancelRequest_) {
        cancelRequest_();
    }
}

// On a desktop the spinner takes the place of the mouse pointer.
void DX_WaitingMask::onTouch(platform::Event& event) {
    const platform::Touch* touch = platform::touchOf(event);
    if (touch == nullptr || !cursor_.visible()) {
        return;
    }
    // The spinner is a child of the mask, so its place must be in the mask's coordinates and not
    // the stage's.
    const platform::Point local = touch->location(*this);
    cursor_.setPosition(local.x, local.y);
}
