/*
 * Applies the whole text format to a field in one call, overwriting its earlier settings and
 * leaving its text and its box alone.
 */
#include "engine/tools/RG_TextFormat.h"

void formatShrinkingText(platform::TextField& field, const std::string& font, float size,
                         std::uint32_t colour, platform::HorizontalAlign horizontal,
                         platform::VerticalAlign vertical) {
    field.setFontName(font);
    field.setFontSize(size);
    field.setColor(colour);
    field.setHorizontalAlign(horizontal);
    field.setVerticalAlign(vertical);
    field.setShrinkToFit(true);
}
