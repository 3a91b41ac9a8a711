/*
 * Shows one row of label and score over a band that can blink. The constructor builds a single
 * repeating timeline whose two callbacks switch the band's visibility, and the animation methods
 * only play, reposition or pause it. The band is thus shared between those callbacks and the
 * methods that set it directly.
 */
#include "elements/DX_Combination.h"

#include "managers/DX_ThemeManager.h"
#include "platform/tween/Timeline.h"

namespace {

constexpr double kBlinkHalf = 0.2;  ///< Seconds hidden, then seconds shown.

platform::TextFormat labelFormat(float size) {
    platform::TextFormat f;
    f.size = size;
    f.horizontal = platform::HorizontalAlign::Left;
    f.vertical = platform::VerticalAlign::Center;
    f.kerning = false;
    return f;
}

}  // namespace

DX_Combination::DX_Combination(platform::Rect labelBox, platform::Rect scoreBox, float labelFontSize,
                               float scoreFontSize, std::uint32_t backgroundColor)
    : background_(kWidth, kHeight, backgroundColor),
      label_(labelBox.width, labelBox.height, "test", labelFormat(labelFontSize)),
      score_(scoreBox.width, scoreBox.height, "1000", "Verdana", scoreFontSize) {
    background_.setVisible(false);
    label_.setPosition(labelBox.x, labelBox.y);
    score_.setPosition(scoreBox.x, scoreBox.y);
    score_.setHorizontalAlign(platform::HorizontalAlign::Right);
    score_.setKerning(false);
    addChild(background_);
    addChild(label_);
    addChild(score_);

    blink_ = platform::Timeline::create(true);
    // Each cycle begins with the hidden half: the band appears at 0.2 s and goes at 0.4 s, where
    // the cycle repeats.
    blink_->call([this] { background_.setVisible(true); }, platform::Position::at(kBlinkHalf));
    blink_->call([this] { background_.setVisible(false); }, platform::Position::at(2 * kBlinkHalf));
    blink_->setRepeat(-1);
    blink_->tie(life());
}

DX_Combination::~DX_Combination() {
    // The callbacks capture this, so the timeline must not run on after the row is gone.
    blink_->kill();
}

void DX_Combination::setTxtColor(std::uint32_t rgb) {
    label_.setColor(rgb);
    score_.setColor(rgb);
}

void DX_Combination::applyTheme() {
    std::string font = currentThemeFont();
    if (!font.empty()) {
        label_.setFontName(font);
        score_.setFontName(font);
    }
}

void DX_Combination::reset() {
    background_.setVisible(false);
}

void DX_Combination::startAnimation() {
    blink_->play();
}

void DX_Combination::restartAnimation() {
    // The cycle shows the band from its half-way point on.
    background_.setVisible(true);
    // The band is already lit, so the first flash does not depend on the callback at this very
    // point; the next one hides it 0.2 s later.
    blink_->playFrom(kBlinkHalf);
}

void DX_Combination::stopAnimation() {
    // Pausing alone would leave the band lit when the stop falls in the shown half.
    reset();
    blink_->pause();
}
