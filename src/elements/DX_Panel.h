#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/RG_Component.h"
#include "engine/interfaces/IThemeable.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

/// The base of the views of the main screen's working area: a translucent panel across the
/// view with its title at the top, the pop-in and pop-out of every such view, and the alpha
/// that goes with the shown and the hidden place. A view adds its own parts above the panel
/// and calls the base first in the hooks it overrides.
class DX_Panel : public RG_Component, public IThemeable {
public:
    DX_Panel(std::optional<platform::Point> hidden, std::optional<platform::Point> shown,
             const std::string& title, std::any model = {}, std::any controller = {});

    /// The base's place, with alpha 0 hidden and 1 shown.
    void setToHiddenPosition() override;
    void setToShownPosition() override;

    /// Nothing in a panel moves with the frame; views that animate override this.
    void update(std::uint32_t /*elapsed*/) override {}

    /// The title takes the current theme's first font.
    void applyTheme() override;

    platform::TextField& title() { return title_; }

    /// The family look of a text: pale yellow in the theme's first font unless told otherwise.
    static platform::TextFormat textFormat(float size,
                                           platform::HorizontalAlign align = platform::HorizontalAlign::Left,
                                           std::uint32_t color = 0xFFFF66, std::string font = {});
    /// One line that lets touches through.
    static void settle(platform::TextField& field);

protected:
    void onShowStartHandler() override;
    void onHideCompleteHandler() override;

    /// Makes `band` a darker band on the panel, behind a group of rows, in the view's points.
    static void placeBand(platform::Quad& band, platform::Rect area);

private:
    platform::Quad background_;
    platform::TextField title_;
};
