#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "elements/DX_NumberText.h"
#include "engine/interfaces/IThemeable.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

namespace platform {
class Timeline;
}

/// One row of the paytable: a label, a score and a background quad that highlights the row
/// and can blink (shown for 0.2 s of every 0.4 s).
class DX_Combination : public platform::Sprite, public IThemeable {
public:
    static constexpr float kWidth = 172;
    static constexpr float kHeight = 14;

    DX_Combination(platform::Rect labelBox, platform::Rect scoreBox, float labelFontSize, float scoreFontSize,
                   std::uint32_t backgroundColor = 0xFF0000);
    ~DX_Combination() override;

    void setCombinationText(const std::string& text) { label_.setText(text); }
    const platform::TextField& label() const { return label_; }
    std::int32_t score() const { return score_.number(); }
    void setScore(double value) { score_.setNumber(value); }
    DX_NumberText& scoreTextfield() { return score_; }
    platform::Quad& backgroundQuad() { return background_; }
    std::uint32_t bgColor() const { return background_.color(); }
    void setBgColor(std::uint32_t rgb) { background_.setColor(rgb); }
    void setTxtColor(std::uint32_t rgb);

    void applyTheme() override;
    /// Hides the quad; a running blink shows it again at its next turn.
    void reset();
    /// Blinks on from where the blink last stopped.
    void startAnimation();
    /// Lights the band at once and blinks from there, 0.2 s on and 0.2 s off, wherever an
    /// earlier blink stopped: a row that starts blinking at a mark is seen at that mark.
    void restartAnimation();
    void stopAnimation();
    platform::Point getScoreMiddlePoint() const { return score_.getMiddlePoint(); }

private:
    platform::Quad background_;
    platform::TextField label_;
    DX_NumberText score_;
    std::shared_ptr<platform::Timeline> blink_;
};
