#pragma once

#include <cstdint>
#include <string>

#include "Atlas.h"

namespace bake {

/// How one bitmap font is baked.
struct FontRecipe {
    std::string name;        ///< Face name and texture name of the glyph sheet, e.g. "FONT_Sport_Clear".
    std::string ttf;         ///< The outline font to render.
    int pixelSize = 48;      ///< Em size in texels; at scale 2 this is a 24-point font.
    int outline = 0;         ///< Width of the dark outline in texels; 0 for a clear face.
    int widthPercent = 100;  ///< Horizontal scale of the glyphs, to condense a face that runs wide.
    std::uint32_t outlineColour = 0x1A1208;  ///< 0xRRGGBB of the outline.
    std::string descriptor;                  ///< Path of the BMFont XML descriptor to write.
    std::string pageFile;  ///< Page file named in the descriptor: the atlas that holds the sheet.
};

/// Renders Latin-1 (32 to 126 and 160 to 255) and a few typographic marks in white, packs them
/// into one glyph sheet, writes the descriptor with coordinates relative to that sheet, and
/// answers the sheet as an atlas entry named like the font.
AtlasEntry bakeFont(const FontRecipe& font);

}  // namespace bake
