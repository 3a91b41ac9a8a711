/*
 * Shows a reusable box with two texts at a point in a container. The tooltip is built and
 * formatted once, usually through makeTooltip(); after that show() moves it, swaps the texts and
 * attaches it, and hide() detaches it. No timer is involved, so it stays until hide() is called.
 * The stored bounds are the reference for the text fields and are applied again after each
 * formatting.
 */
#include "engine/elements/RG_Tooltip.h"

#include "engine/tools/RG_TextFormat.h"

namespace {
// The client's tooltip.
constexpr platform::Rect kTooltipGrid{8, 8, 8, 8};
// The title ends at y 4 + 12 = 16, where the description begins; that ends at 56, leaving 8 points
// below it in the 64-point box.
constexpr platform::Rect kTooltipTitle{8, 4, 116, 12};
constexpr platform::Rect kTooltipDescription{8, 16, 116, 40};
constexpr float kTooltipWidth = 128;
constexpr float kTooltipHeight = 64;
constexpr float kTooltipTextSize = 8;
constexpr std::uint32_t kTooltipTextColour = 0x000000;

void place(platform::DisplayObject& object, const platform::Rect& r) {
    object.setPosition(r.x, r.y);
    object.setWidth(r.width);
    object.setHeight(r.height);
}

}  // namespace

// The tooltip is not attached to the container here; show() does that.
RG_Tooltip::RG_Tooltip(platform::Texture texture, platform::Rect grid, platform::Rect titleBounds,
                       platform::Rect descriptionBounds, platform::Sprite& container)
    : container_(container),
      box_(std::move(texture), grid),
      title_(titleBounds.width, titleBounds.height),
      description_(descriptionBounds.width, descriptionBounds.height) {
    addChild(box_);
    addChild(title_);
    addChild(description_);
    setTitleBounds(titleBounds);
    setDescriptionBounds(descriptionBounds);
}

// The texts are formatted here because show() replaces their content and not their format. The
// pivot sits at the lower edge, 64, so a tooltip shown at y 100 covers 36 to 100; the horizontal
// pivot is not set here.
std::unique_ptr<RG_Tooltip> RG_Tooltip::makeTooltip(platform::Texture texture, platform::Sprite& container) {
    auto tooltip = std::make_unique<RG_Tooltip>(std::move(texture), kTooltipGrid, kTooltipTitle,
                                                kTooltipDescription, container);
    tooltip->setTitle({}, "Verdana", kTooltipTextSize, kTooltipTextColour, platform::HorizontalAlign::Left,
                      platform::VerticalAlign::Top);
    tooltip->setDescription({}, "Verdana", kTooltipTextSize, kTooltipTextColour,
                            platform::HorizontalAlign::Left, platform::VerticalAlign::Top);
    tooltip->setTooltipWidth(kTooltipWidth);
    tooltip->setTooltipHeight(kTooltipHeight);
    // It stands on the point it is shown at.
    tooltip->setPivotY(kTooltipHeight);
    return tooltip;
}

void RG_Tooltip::setTitleBounds(platform::Rect r) {
    titleBounds_ = r;
    place(title_, r);
}

void RG_Tooltip::setDescriptionBounds(platform::Rect r) {
    descriptionBounds_ = r;
    place(description_, r);
}

// This sizes the sprite itself, unlike setTooltipWidth() and setTooltipHeight(), which resize box_
// alone and leave the texts as they are.
void RG_Tooltip::setDimension(float width, float height) {
    setWidth(width);
    setHeight(height);
}

void RG_Tooltip::setTitle(const std::string& text, const std::string& font, float size, std::uint32_t colour,
                          platform::HorizontalAlign horizontal, platform::VerticalAlign vertical) {
    formatShrinkingText(title_, font, size, colour, horizontal, vertical);
    title_.setText(text);
    // Placing the field again keeps it in its stored box, whatever the new format and text did to
    // its size.
    setTitleBounds(titleBounds_);
}

void RG_Tooltip::setDescription(const std::string& text, const std::string& font, float size,
                                std::uint32_t colour, platform::HorizontalAlign horizontal,
                                platform::VerticalAlign vertical) {
    formatShrinkingText(description_, font, size, colour, horizontal, vertical);
    description_.setText(text);
    setDescriptionBounds(descriptionBounds_);
}

// Calling this on a tooltip that is already up moves it and replaces both texts; an omitted text
// becomes the default from the declaration, not the previous one.
void RG_Tooltip::show(float x, float y, const std::string& title, const std::string& description) {
    setPosition(x, y);
    title_.setText(title);
    description_.setText(description);
    container_.addChild(*this);
}

// The object keeps its texts, format and bounds, so the next show() needs no new setup.
void RG_Tooltip::hide() {
    container_.removeChild(*this);
}
