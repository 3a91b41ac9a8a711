#pragma once

#include <cstdint>
#include <string>

#include "engine/base/RG_Component.h"
#include "engine/interfaces/IThemeable.h"
#include "platform/text/TextField.h"

/// What the shell's panels share: they show in 0.25 s from scale 0.75 and alpha 0 and hide
/// back the same way, at one point, and are transparent while hidden.
class DX_PanelView : public RG_Component, public IThemeable {
public:
    static constexpr double SHOW_SECONDS = 0.25;

    DX_PanelView(platform::Point hidden, platform::Point shown, std::any model = {},
                 std::any controller = {});

    void setToHiddenPosition() override;
    void setToShownPosition() override;

    /// Nothing in a panel moves with the frame; views that animate override this.
    void update(std::uint32_t /*elapsed*/) override {}

    /// A label of the current theme's first font, white unless told otherwise.
    static platform::TextFormat labelFormat(
        float size, platform::HorizontalAlign align = platform::HorizontalAlign::Center,
        std::uint32_t colour = 0xFFFFFF);
    /// Gives each label the current theme's first font.
    static void themeLabels(std::initializer_list<platform::TextField*> labels);
};
