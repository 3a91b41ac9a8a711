#pragma once

#include <any>
#include <string>

#include "elements/DX_PanelView.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

/// The base of the views of the main screen's working area: a panel of the family with a
/// translucent background across the view and its title at the top. A view adds its own parts
/// above the background and calls the base first in the hooks it overrides.
class DX_Panel : public DX_PanelView {
public:
    DX_Panel(platform::Point hidden, platform::Point shown, const std::string& title, std::any model = {},
             std::any controller = {});

    /// The title takes the current theme's first font.
    void applyTheme() override;

    platform::TextField& title() { return title_; }

protected:
    /// Makes `band` a darker band on the panel, behind a group of rows, in the view's points.
    static void placeBand(platform::Quad& band, platform::Rect area);

private:
    platform::Quad background_;
    platform::TextField title_;
};
