#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/display/Texture.h"

namespace platform::html {

/// One rectangle of a laid-out page, in page points: a glyph, a picture (with a texture) or
/// a plain fill (texture 0).
struct Piece {
    Rect rect;
    TextureId texture = 0;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    std::uint32_t argb = 0xFF000000;
};

struct LaidOutPage {
    std::vector<Piece> pieces;  ///< In drawing order.
    std::vector<std::string> words;
    std::vector<std::string> refusedUrls;
    float height = 0;
    /// Keeps the textures of the pieces alive.
    std::vector<Texture> textures;
};

struct PageStyle {
    std::string fontName;
    float fontSize = 12;
    float pixelScale = 1;  ///< Device pixels per point, for the glyphs.
};

/// Lays out an HTML page `width` points wide. Pictures come only from `images`.
LaidOutPage layoutHtml(std::string_view html, float width, const PageStyle& style,
                       const std::map<std::string, Texture, std::less<>>& images);

/// Lays out plain text in lines `width` points wide.
LaidOutPage layoutPlainText(std::string_view text, float width, const PageStyle& style);

/// The style sheet every page starts from.
extern const char* const kDefaultStyleSheet;

}  // namespace platform::html
