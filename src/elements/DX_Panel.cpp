#include "elements/DX_Panel.h"

#include "elements/DX_PanelLayout.h"
#include "managers/DX_ThemeManager.h"

namespace layout = panel_layout;

DX_Panel::DX_Panel(std::optional<platform::Point> hidden, std::optional<platform::Point> shown,
                   const std::string& title, std::any model, std::any controller)
    : RG_Component(hidden, shown, std::move(model), std::move(controller)),
      background_(layout::kWidth - 2 * layout::kMargin, layout::kHeight - 2 * layout::kMargin,
                  layout::kPanelColor),
      title_(layout::kWidth, layout::kTitleHeight, title,
             textFormat(layout::kTitleSize, platform::HorizontalAlign::Center)) {
    settle(title_);
    background_.setPosition(layout::kMargin, layout::kMargin);
    background_.setAlpha(layout::kPanelAlpha);
    title_.setY(layout::kTitleY);
    addChild(background_);
    addChild(title_);
    initTimeline(layout::kPopSeconds, layout::kPopSeconds, popHidden(), popShown());
}

void DX_Panel::setToHiddenPosition() {
    RG_Component::setToHiddenPosition();
    setAlpha(0);
}

void DX_Panel::setToShownPosition() {
    RG_Component::setToShownPosition();
    setAlpha(1);
}

void DX_Panel::applyTheme() {
    title_.setFontName(currentThemeFont());
}

void DX_Panel::onShowStartHandler() {
    RG_Component::onShowStartHandler();
    setToShownPosition();
}

void DX_Panel::onHideCompleteHandler() {
    RG_Component::onHideCompleteHandler();
    setToHiddenPosition();
}

platform::TextFormat DX_Panel::textFormat(float size, platform::HorizontalAlign align, std::uint32_t color,
                                          std::string font) {
    platform::TextFormat format;
    format.font = font.empty() ? currentThemeFont() : std::move(font);
    format.size = size;
    format.color = color;
    format.horizontal = align;
    return format;
}

void DX_Panel::settle(platform::TextField& field) {
    field.setWordWrap(false);
    field.setTouchable(false);
}

void DX_Panel::placeBand(platform::Quad& band, platform::Rect area) {
    band.setSize(area.width, area.height);
    band.setColor(layout::kPanelColor);
    band.setPosition(area.x, area.y);
    band.setAlpha(layout::kBandAlpha);
    band.setTouchable(false);
}
