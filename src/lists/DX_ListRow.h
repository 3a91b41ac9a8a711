#pragma once

#include <cstdint>
#include <string>

#include "lists/DX_List.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

/// What the rows of the main-area lists share: a background of the row's size, either a
/// plain rectangle or a theme texture stretched over it (a plain white rectangle stands in
/// until the theme has the texture), tinted by the row's selection; and an extent that is
/// the row's rectangle, so that text hanging over its edge does not change the list's pitch.
class DX_ListRow : public DX_List {
public:
    platform::Rect localBounds() const override { return {0, 0, _bounds.width, _bounds.height}; }
    void applyTheme() override;

protected:
    /// `texture` names the theme texture of the background; empty keeps the plain one.
    DX_ListRow(platform::Rect bounds, std::uint32_t defaultColor, std::uint32_t selectedColor,
               std::string texture = {}, float backgroundAlpha = 1);

    /// Adds a one-line text of the row at (x, y).
    void place(platform::TextField& field, float x, float y);

private:
    std::string texture_;
    platform::Quad plain_;
    platform::Image picture_;
};
