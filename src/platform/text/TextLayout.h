#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/text/Font.h"

namespace platform {

enum class HorizontalAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Center, Bottom };

/// Which sides of the box grow to hold the text. A box that grows sideways does not wrap.
enum class AutoSize : std::uint8_t { None, Horizontal, Vertical, Both };

/// How a text looks.
struct TextFormat {
    std::string font = "Verdana";
    float size = 12;  ///< In points.
    std::uint32_t color = 0x000000;
    bool bold = false;  ///< Bold and italic apply to system fonts only.
    bool italic = false;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Center;
    bool kerning = true;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

/// The box a text is laid out in, in points.
struct TextBox {
    float width = 0;
    float height = 0;
    bool wordWrap = true;
    AutoSize autoSize = AutoSize::None;
    /// The font shrinks a point at a time until the text fits the box.
    bool shrinkToFit = false;

    friend bool operator==(const TextBox&, const TextBox&) = default;
};

struct PlacedGlyph {
    char32_t character = 0;
    Rect box;  ///< In the text's own points, its top-left on a whole device pixel.
    Texture texture;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  ///< Only those that show something.
    float width = 0;                  ///< The box, after auto-size.
    float height = 0;
    Rect textBounds;  ///< Where the lines stand in the box (their pen extents).
    float fontSize = 0;
    int lines = 0;
};

/// Lays a text out in lines: "\n" starts a new line, wrapping breaks after a space (within
/// a word only when the word alone is wider than the box). Characters the font lacks are
/// skipped. `pixelScale` is device pixels per point, to which positions are rounded.
TextLayout layoutText(std::u32string_view text, Font& font, const TextFormat& format, const TextBox& box,
                      float pixelScale);
/// The same into `layout`, which keeps the room it has: a text laid out again in every
/// frame, such as a number counting, then takes no memory of its own.
void layoutText(std::u32string_view text, Font& font, const TextFormat& format, const TextBox& box,
                float pixelScale, TextLayout& layout);

}  // namespace platform
