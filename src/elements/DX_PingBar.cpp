/*
 * Times server calls and shows the result in one text field. The start time and the target field
 * are static, so `start` and `stop` need no instance: a new bar makes its own field the target,
 * `start` stores the clock, and `stop` turns the difference into a text and a colour. Separately,
 * a bar adds up frame time in `update` to run its optional callback.
 */
#include "elements/DX_PingBar.h"

#include <array>

#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Root.h"
#include "managers/DX_ThemeManager.h"
#include "platform/base/Clock.h"

namespace {
std::int64_t now() {
    return RG_Root::platform && RG_Root::platform->clock ? RG_Root::platform->clock->milliseconds() : 0;
}

struct BandRow {
    std::int64_t upToMs;
    std::uint32_t colour;
};
// The first row whose limit the round trip does not exceed gives the colour.
constexpr std::array<BandRow, 5> kBands{{
    {1000, 0x00FF00},  // lime
    {1500, 0xFFFF00},  // yellow
    {2000, 0xFF6600},  // orange
    {2500, 0xFF69B4},  // pink
    {3000, 0xFF0000},  // red
}};
constexpr std::uint32_t kPoorColour = 0xFFFFFF;
}  // namespace

DX_PingBar::DX_PingBar(float width, float height, const std::string& text, const std::string& fontName,
                       float fontSize, std::uint32_t colour, bool bold, std::function<void()> activityPing)
    : text_(width, height, text), activityPing_(std::move(activityPing)) {
    text_.setFontName(fontName);
    text_.setFontSize(fontSize);
    text_.setColor(colour);
    text_.setBold(bold);
    text_.setHorizontalAlign(platform::HorizontalAlign::Center);
    text_.setVerticalAlign(platform::VerticalAlign::Center);
    addChild(text_);
    pingText = &text_;
}

// Clears the shared target only if it is this bar's own field; destroying an older bar leaves a
// newer one's field in place.
DX_PingBar::~DX_PingBar() {
    if (pingText == &text_) {
        pingText = nullptr;
    }
}

void DX_PingBar::start() {
    oldTime = now();
}

// Limits are inclusive: 1000 gives lime and "1000 ms", 1001 gives yellow, and 3001 passes every
// row and gives white and "poor".
DX_PingBar::Band DX_PingBar::bandFor(std::int64_t ms) {
    for (const BandRow& row : kBands) {
        if (ms <= row.upToMs) {
            return {row.colour, std::to_string(ms) + " ms"};
        }
    }
    return {kPoorColour, "poor"};
}

void DX_PingBar::stop() {
    if (pingText == nullptr) {
        return;
    }
    const Band band = bandFor(now() - oldTime);
    pingText->setText(band.text);
    pingText->setColor(band.colour);
}

void DX_PingBar::applyTheme() {
    text_.setFontName(currentThemeFont());
}

void DX_PingBar::update(std::uint32_t elapsed) {
    elapsed_ += elapsed;
    if (elapsed_ < PING_PERIOD) {
        return;
    }
    // The overshoot is dropped: 59990 + 20 ms fires, and the next period counts from 0.
    elapsed_ = 0;
    if (activityPing_) {
        activityPing_();
    }
}
