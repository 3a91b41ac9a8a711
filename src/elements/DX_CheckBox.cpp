/*
 * Shows a tick box whose state is held twice, as the visibility of the mark and as isToggled. The
 * constructor lays out the children and then starts unticked; from there toggle hands over to
 * enable or disable, which change both halves together.
 */
#include "elements/DX_CheckBox.h"

#include "managers/DX_ThemeManager.h"

namespace {

constexpr float kBoxSize = 12;
constexpr float kMarkY = -1;
constexpr float kLabelX = 16;
constexpr float kLabelWidth = 100;
constexpr float kFontSize = 12;
constexpr std::uint32_t kSquareColor = 0xFFFFFF;
constexpr std::uint32_t kMarkColor = 0x000000;
constexpr std::uint32_t kLabelColor = 0xFFFF66;  ///< Light yellow.

platform::TextFormat format(std::uint32_t color, platform::HorizontalAlign align) {
    platform::TextFormat f;
    f.size = kFontSize;
    f.color = color;
    f.horizontal = align;
    f.vertical = platform::VerticalAlign::Center;
    return f;
}

}  // namespace

DX_CheckBox::DX_CheckBox(const std::string& label)
    : square_(kBoxSize, kBoxSize, kSquareColor),
      mark_(kBoxSize, kBoxSize, "x", format(kMarkColor, platform::HorizontalAlign::Center)),
      label_(kLabelWidth, kBoxSize, label, format(kLabelColor, platform::HorizontalAlign::Left)) {
    initLayout();
    disable();
}

// The square is added before the mark, which would otherwise be covered by it.
void DX_CheckBox::initLayout() {
    mark_.setPosition(0, kMarkY);
    label_.setPosition(kLabelX, 0);
    addChild(square_);
    addChild(mark_);
    addChild(label_);
    applyTheme();
}

void DX_CheckBox::applyTheme() {
    std::string font = currentThemeFont();
    // Without a theme font the texts keep the one they have.
    if (!font.empty()) {
        mark_.setFontName(font);
        label_.setFontName(font);
    }
}

void DX_CheckBox::toggle() {
    if (isToggled) {
        disable();
    } else {
        enable();
    }
}

// Change the state through here or disable: isToggled is public, but writing it directly leaves
// the mark as it was.
void DX_CheckBox::enable() {
    mark_.setVisible(true);
    isToggled = true;
}

void DX_CheckBox::disable() {
    mark_.setVisible(false);
    isToggled = false;
}
