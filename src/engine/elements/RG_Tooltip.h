#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/text/TextField.h"

/// A stretchable box with a title and a description, shown at a point on top of its
/// container and taken away again.
class RG_Tooltip : public platform::Sprite {
public:
    /// `grid` is the stretchable centre of `texture`, whose corners keep their size.
    /// `container` must outlive the tooltip.
    RG_Tooltip(platform::Texture texture, platform::Rect grid, platform::Rect titleBounds,
               platform::Rect descriptionBounds, platform::Sprite& container);

    /// The client's tooltip on `container`: 128 by 64 points of `texture`, standing on the
    /// point it is shown at, with 8-point black texts.
    static std::unique_ptr<RG_Tooltip> makeTooltip(platform::Texture texture, platform::Sprite& container);

    float tooltipWidth() const { return box_.width(); }
    float tooltipHeight() const { return box_.height(); }
    /// Resize the box; the texts keep their boxes.
    void setTooltipWidth(float width) { box_.setWidth(width); }
    void setTooltipHeight(float height) { box_.setHeight(height); }

    const platform::Rect& titleBounds() const { return titleBounds_; }
    const platform::Rect& descriptionBounds() const { return descriptionBounds_; }
    void setTitleBounds(platform::Rect r);
    void setDescriptionBounds(platform::Rect r);

    /// Scales the whole tooltip, texts included, to that size.
    void setDimension(float width, float height);

    /// Formats the text (its font shrinks to fit its box) and sets it.
    void setTitle(const std::string& text, const std::string& font = "verdana", float size = 12,
                  std::uint32_t colour = 0,
                  platform::HorizontalAlign horizontal = platform::HorizontalAlign::Left,
                  platform::VerticalAlign vertical = platform::VerticalAlign::Center);
    void setDescription(const std::string& text, const std::string& font = "verdana", float size = 12,
                        std::uint32_t colour = 0,
                        platform::HorizontalAlign horizontal = platform::HorizontalAlign::Left,
                        platform::VerticalAlign vertical = platform::VerticalAlign::Center);

    /// Moves to (x, y), in the container's points, takes the texts and goes on top.
    void show(float x, float y, const std::string& title = "[Title]",
              const std::string& description = "[Description]");
    void hide();

    /// For tests: what the player sees.
    const platform::NineSlice& box() const { return box_; }
    const platform::TextField& title() const { return title_; }
    const platform::TextField& description() const { return description_; }

private:
    platform::Sprite& container_;
    platform::NineSlice box_;
    platform::TextField title_;
    platform::TextField description_;
    platform::Rect titleBounds_, descriptionBounds_;
};
