/*
 * Lays the common ground of a panel, a translucent background with a centred title above it, on
 * top of the sliding view it derives from.
 */
#include "elements/DX_Panel.h"

#include "elements/DX_PanelLayout.h"
#include "managers/DX_ThemeManager.h"

namespace layout = panel_layout;

// The background leaves a margin on all four sides, hence twice the margin off its width and
// height.
DX_Panel::DX_Panel(platform::Point hidden, platform::Point shown, const std::string& title, std::any model,
                   std::any controller)
    : DX_PanelView(hidden, shown, std::move(model), std::move(controller)),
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
}

void DX_Panel::applyTheme() {
    themeLabels({&title_});
}

// Only sizes and styles the band; adding it to the display list is left to the caller.
void DX_Panel::placeBand(platform::Quad& band, platform::Rect area) {
    band.setSize(area.width, area.height);
    band.setColor(layout::kPanelColor);
    band.setPosition(area.x, area.y);
    band.setAlpha(layout::kBandAlpha);
    band.setTouchable(false);
}
