#pragma once

#include <any>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/base/RG_Component.h"
#include "engine/interfaces/IThemeable.h"
#include "platform/text/TextField.h"

/// What every panel of the client shares, the shell's views and those of the main screen's
/// working area alike: it pops in over 0.25 s from scale 0.75 and alpha 0 and out the same
/// way, takes its shown place and alpha 1 as its show starts and its hidden place and alpha 0
/// when its hide completes, and writes its texts in the family's look. A panel listens to
/// nothing and moves nothing with the frame unless it says otherwise.
class DX_PanelView : public RG_Component, public IThemeable {
public:
    DX_PanelView(platform::Point hidden, platform::Point shown, std::any model = {},
                 std::any controller = {});

    /// The base's place, with alpha 0 hidden and 1 shown.
    void setToHiddenPosition() override;
    void setToShownPosition() override;

    void update(std::uint32_t /*elapsed*/) override {}
    void addListeners() override {}
    void removeListeners() override {}

    /// A text in the current theme's first font, or in `font` when one is named.
    static platform::TextFormat textFormat(float size,
                                           platform::HorizontalAlign align = platform::HorizontalAlign::Left,
                                           std::uint32_t color = 0xFFFF66, std::string font = {});
    /// The shell's labels: centred and white unless told otherwise.
    static platform::TextFormat labelFormat(
        float size, platform::HorizontalAlign align = platform::HorizontalAlign::Center,
        std::uint32_t colour = 0xFFFFFF);
    /// Gives each label the current theme's first font.
    static void themeLabels(std::initializer_list<platform::TextField*> labels);
    /// One line that lets touches through.
    static void settle(platform::TextField& field);

protected:
    void onShowStartHandler() override;
    void onHideCompleteHandler() override;
};
