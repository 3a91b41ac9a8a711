/*
 * Gives panels their shared show and hide timeline, tied to alpha, and the theme's font for their
 * labels. Both font helpers leave the font alone when the theme names none.
 */
#include "components/DX_PanelView.h"

#include "managers/DX_ThemeManager.h"

DX_PanelView::DX_PanelView(platform::Point hidden, platform::Point shown, std::any model, std::any controller)
    : RG_Component(hidden, shown, std::move(model), std::move(controller)) {
    initTimeline(SHOW_SECONDS, SHOW_SECONDS, popHidden(), popShown());
}

void DX_PanelView::setToHiddenPosition() {
    RG_Component::setToHiddenPosition();
    // The position alone may not hide the panel, since both points can be the same; the alpha
    // makes it transparent.
    setAlpha(0);
}

void DX_PanelView::setToShownPosition() {
    RG_Component::setToShownPosition();
    setAlpha(1);
}

platform::TextFormat DX_PanelView::labelFormat(float size, platform::HorizontalAlign align,
                                               std::uint32_t colour) {
    platform::TextFormat format;
    format.size = size;
    format.color = colour;
    format.horizontal = align;
    const std::string font = currentThemeFont();
    // Without a theme font, the format keeps its default one.
    if (!font.empty()) {
        format.font = font;
    }
    return format;
}

void DX_PanelView::themeLabels(std::initializer_list<platform::TextField*> labels) {
    const std::string font = currentThemeFont();
    if (font.empty()) {
        return;
    }
    for (platform::TextField* label : labels) {
        label->setFontName(font);
    }
}
