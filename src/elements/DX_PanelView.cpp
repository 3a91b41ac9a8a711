/*
 * Gives panels their common pop, their two rest states and their text look. The constructor sets
 * up one timeline between the hidden and shown poses, and the show and hide hooks snap the panel
 * to the matching place and alpha when a show starts and when a hide completes. The static text
 * helpers that pick a font read the theme's at the moment of the call, so a later theme change
 * reaches a label only through another call.
 */
#include "elements/DX_PanelView.h"

#include "elements/DX_PanelLayout.h"
#include "managers/DX_ThemeManager.h"

DX_PanelView::DX_PanelView(platform::Point hidden, platform::Point shown, std::any model, std::any controller)
    : RG_Component(hidden, shown, std::move(model), std::move(controller)) {
    initTimeline(panel_layout::kPopSeconds, panel_layout::kPopSeconds, popHidden(), popShown());
}

void DX_PanelView::setToHiddenPosition() {
    RG_Component::setToHiddenPosition();
    setAlpha(0);
}

void DX_PanelView::setToShownPosition() {
    RG_Component::setToShownPosition();
    setAlpha(1);
}

void DX_PanelView::onShowStartHandler() {
    RG_Component::onShowStartHandler();
    setToShownPosition();
}

void DX_PanelView::onHideCompleteHandler() {
    RG_Component::onHideCompleteHandler();
    setToHiddenPosition();
}

platform::TextFormat DX_PanelView::textFormat(float size, platform::HorizontalAlign align,
                                              std::uint32_t color, std::string font) {
    platform::TextFormat format;
    // Before any theme is loaded the text keeps the system font.
    if (font.empty()) {
        font = currentThemeFont();
    }
    if (!font.empty()) {
        format.font = std::move(font);
    }
    format.size = size;
    format.color = color;
    format.horizontal = align;
    return format;
}

platform::TextFormat DX_PanelView::labelFormat(float size, platform::HorizontalAlign align,
                                               std::uint32_t colour) {
    return textFormat(size, align, colour);
}

// With no theme font the labels keep the font they have. No pointer in the list may be null.
void DX_PanelView::themeLabels(std::initializer_list<platform::TextField*> labels) {
    const std::string font = currentThemeFont();
    if (font.empty()) {
        return;
    }
    for (platform::TextField* label : labels) {
        label->setFontName(font);
    }
}

void DX_PanelView::settle(platform::TextField& field) {
    field.setWordWrap(false);
    field.setTouchable(false);
}
