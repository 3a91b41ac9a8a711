/*
 * Shows two text runs in one line by placing the second at the measured end of the first. Neither
 * the runs nor the whole take touches.
 */
#include "elements/DX_MultiColorText.h"

namespace {

constexpr float kHeight = 16;
constexpr float kSize = 8;
constexpr const char* kFont = "Verdana";

platform::TextFormat runFormat() {
    platform::TextFormat format;
    format.font = kFont;
    format.size = kSize;
    format.horizontal = platform::HorizontalAlign::Left;
    return format;
}

// Each run grows with its text instead of wrapping, so its width can be used to place the next.
void prepare(platform::TextField& run) {
    run.setWordWrap(false);
    run.setAutoSize(platform::AutoSize::Horizontal);
    run.setTouchable(false);
}

}  // namespace

DX_MultiColorText::DX_MultiColorText()
    : tf1_(0, kHeight, "", runFormat()), tf2_(0, kHeight, "", runFormat()) {
    prepare(tf1_);
    prepare(tf2_);
    setTouchable(false);
    addChild(tf1_);
    addChild(tf2_);
}

void DX_MultiColorText::setText(const std::string& first, const std::string& second, std::uint32_t firstColor,
                                std::uint32_t secondColor) {
    tf1_.setVisible(!first.empty());
    tf2_.setVisible(!second.empty());
    tf1_.setText(first);
    tf2_.setText(second);
    tf1_.setColor(firstColor);
    tf2_.setColor(secondColor);
    // Must follow `setText`, which changes the width. A first run 30 wide at x 0 puts the second
    // at 30; an empty first run leaves it at 0.
    tf2_.setX(first.empty() ? 0 : tf1_.x() + tf1_.width());
}
