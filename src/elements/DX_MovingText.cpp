/*
 * Runs a line of text leftwards through a clip, moved by `update` on every call. When the text has
 * left, it returns to the right edge, with the next item's text if there are items. A touch
 * switches `moving_` off and its end switches it on again; this works between `addListeners` and
 * `removeListeners`.
 */
#include "elements/DX_MovingText.h"

#include <algorithm>

#include "platform/display/Input.h"
#include "tools/DX_Utils.h"

namespace {

constexpr std::uint32_t kTextColor = 0xFFFFFF;

platform::TextFormat marqueeFormat(float size) {
    platform::TextFormat f;
    f.font = "VerdanaBitmap";
    f.size = size;
    f.color = kTextColor;
    f.horizontal = platform::HorizontalAlign::Left;
    f.vertical = platform::VerticalAlign::Center;
    return f;
}

}  // namespace

DX_MovingText::DX_MovingText(platform::Rect bounds, float fontSize)
    : bounds_(bounds),
      text_(0, bounds.height, "marquee text", marqueeFormat(fontSize)),
      touchCatcher_(bounds.width, bounds.height) {
    setClipRect(bounds);
    text_.setWordWrap(false);
    // The field's width follows its text; `update` relies on that to know when the text has gone.
    text_.setAutoSize(platform::AutoSize::Horizontal);
    text_.setPosition(bounds.right(), bounds.y);
    touchCatcher_.setPosition(bounds.x, bounds.y);
    touchCatcher_.setAlpha(0);
    addChild(text_);
    addChild(touchCatcher_);
}

void DX_MovingText::setText(const std::string& html) {
    // Without items, `update` keeps repeating this text. The indexes can stay as they are, since
    // they are read only while there are items.
    items_.clear();
    text_.setText(DX_Utils::htmlDecode(DX_Utils::htmlToText(html)));
}

void DX_MovingText::setTextArray(std::vector<std::shared_ptr<DX_MovingTextItem>> items) {
    items_ = std::move(items);
    lastIndex_ = static_cast<int>(items_.size()) - 1;
    // One before the last, because `update` counts up first. With three items it starts at 1, so
    // the wraps show 2, 0, 1; with a single item it starts at -1 and shows 0.
    currentIndex_ = static_cast<int>(items_.size()) - 2;
}

void DX_MovingText::setVisibleWidth(float width) {
    // Only the clip changes; `bounds_` still sets where the text starts.
    setClipRect(platform::Rect{bounds_.x, bounds_.y, std::clamp(width, 0.0f, bounds_.width), bounds_.height});
}

void DX_MovingText::addListeners() {
    touchCatcher_.addEventListener(platform::DisplayEvent::Touch, this, &DX_MovingText::onTouch);
}

void DX_MovingText::removeListeners() {
    touchCatcher_.removeEventListener(platform::DisplayEvent::Touch, this, &DX_MovingText::onTouch);
}

void DX_MovingText::onTouch(platform::Event& event) {
    const platform::Touch* touch = platform::touchOf(event);
    if (touch == nullptr) {
        return;
    }
    if (touch->phase == platform::TouchPhase::Began) {
        moving_ = false;
    } else if (touch->phase == platform::TouchPhase::Ended) {
        moving_ = true;
    }
}

void DX_MovingText::update(std::uint32_t elapsed) {
    if (moving_) {
        // `elapsed` is in milliseconds: 50 of them move the text 20 * 50 / 1000 = 1 point.
        text_.setX(text_.x() - static_cast<float>(SPEED) * static_cast<float>(elapsed) / 1000.0f);
    }
    // The wrap waits until the text's right end has passed x 0 of the marquee itself.
    if (text_.x() < -text_.width()) {
        if (!items_.empty()) {
            ++currentIndex_;
            if (currentIndex_ > lastIndex_ || currentIndex_ < 0) {
                currentIndex_ = 0;
            }
            const auto& item = items_[static_cast<std::size_t>(currentIndex_)];
            text_.setText(item != nullptr ? item->description : std::string{});
        }
        text_.setX(bounds_.right());
    }
}
