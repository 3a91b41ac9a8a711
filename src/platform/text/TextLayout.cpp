/*
 * Turns a text into placed glyphs in two stages. A measuring loop breaks the text into lines at
 * one font size and, when the text has to shrink, starts over a point smaller; a placing pass then
 * aligns the final lines in the box and rounds each glyph to device pixels. Until that second
 * stage, positions count from the start of their own line, so lines can be broken and measured
 * without knowing the alignment. The font is prepared anew on each pass, before its glyphs are
 * asked for.
 */
#include "platform/text/TextLayout.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

constexpr float kSmallestShrunkSize = 1;

struct Item {
    char32_t c;
    Glyph glyph;
    float x;  ///< Pen position within the line, kerning included.
};

struct Line {
    std::vector<Item> items;
    /// The pen extent, without spaces at the end.
    float width() const {
        // Spaces left hanging by a wrap must not push centred or right-aligned text aside. A line
        // that is empty or holds only spaces is 0 wide.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (it->c != U' ') {
                return it->x + it->glyph.advance;
            }
        }
        return 0;
    }
};

bool growsSideways(AutoSize a) {
    return a == AutoSize::Horizontal || a == AutoSize::Both;
}
bool growsDown(AutoSize a) {
    return a == AutoSize::Vertical || a == AutoSize::Both;
}

// There is at least one line, so an empty text still has the height of one, and a text ending in a
// newline gets an empty last line.
std::vector<Line> breakLines(std::u32string_view text, Font& font, const TextFormat& format,
                             const TextBox& box, float size, float pixelScale) {
    const bool wraps = box.wordWrap && !growsSideways(box.autoSize);
    const float limit = wraps ? box.width : std::numeric_limits<float>::infinity();
    std::vector<Line> lines(1);
    // A line that does not wrap, such as a marquee's or a clock's, holds every character.
    lines.front().items.reserve(text.size());
    float pen = 0;
    char32_t previous = 0;
    for (char32_t c : text) {
        if (c == U'\n') {
            lines.emplace_back();
            pen = 0;
            previous = 0;
            continue;
        }
        Glyph glyph;
        if (!font.glyph(c, size, pixelScale, format.bold, format.italic, glyph)) {
            // Neither the pen nor `previous` moves, so the characters on both sides of a skipped
            // one are kerned with each other.
            continue;
        }
        float kern = format.kerning && previous != 0 ? font.kerning(previous, c, size) : 0;
        Line* line = &lines.back();
        // A space never starts a new line; it may hang past the limit. The first glyph of a line
        // is taken however wide it is, otherwise a box narrower than a glyph would give empty
        // lines.
        if (wraps && c != U' ' && !line->items.empty() && pen + kern + glyph.advance > limit) {
            // Break after the last space of the line; a word too long for a line breaks here.
            std::size_t breakAt = line->items.size();
            for (std::size_t i = line->items.size(); i > 0; --i) {
                if (line->items[i - 1].c == U' ') {
                    breakAt = i;
                    break;
                }
            }
            Line next;
            // With advances of 10, no kerning and a limit of 45, the "d" of "ab cd" would end at
            // 50: the break falls at index 3, "c" moves from 30 to 0, the pen goes from 40 to 10,
            // and "d" lands at 10.
            float shift = breakAt < line->items.size() ? line->items[breakAt].x : pen;
            for (std::size_t i = breakAt; i < line->items.size(); ++i) {
                Item moved = line->items[i];
                moved.x -= shift;
                next.items.push_back(moved);
            }
            line->items.resize(breakAt);
            pen -= shift;
            if (next.items.empty()) {
                // The glyph itself opens the new line, so it is not kerned against the character
                // before the break.
                kern = 0;
            }
            lines.push_back(std::move(next));
            // Adding a line may move the others in memory, so the old pointer is of no use.
            line = &lines.back();
        }
        line->items.push_back({c, glyph, pen + kern});
        pen += kern + glyph.advance;
        previous = c;
    }
    return lines;
}

// At 2 pixels per point, 10.3 becomes 20.6, rounds to 21 and comes back as 10.5.
float snap(float points, float pixelScale) {
    return std::round(points * pixelScale) / pixelScale;
}

}  // namespace

TextLayout layoutText(std::u32string_view text, Font& font, const TextFormat& format, const TextBox& box,
                      float pixelScale) {
    TextLayout layout;
    layoutText(text, font, format, box, pixelScale, layout);
    return layout;
}

void layoutText(std::u32string_view text, Font& font, const TextFormat& format, const TextBox& box,
                float pixelScale, TextLayout& layout) {
    if (pixelScale <= 0) {
        pixelScale = 1;
    }
    float size = format.size;
    std::vector<Line> lines;
    float textWidth = 0;
    float textHeight = 0;
    for (;;) {
        font.prepare(text, size, pixelScale, format.bold, format.italic);
        lines = breakLines(text, font, format, box, size, pixelScale);
        textWidth = 0;
        for (const Line& line : lines) {
            textWidth = std::max(textWidth, line.width());
        }
        textHeight = static_cast<float>(lines.size()) * font.lineHeight(size);
        bool fits = (growsSideways(box.autoSize) || textWidth <= box.width) &&
                    (growsDown(box.autoSize) || textHeight <= box.height);
        // The size stays at 1 or above if it began there: 2 may go down to 1, but 1.5 stays, since
        // 0.5 would be too small.
        if (!box.shrinkToFit || fits || size - 1 < kSmallestShrunkSize) {
            break;
        }
        size -= 1;
    }

    layout.glyphs.clear();
    layout.fontSize = size;
    layout.lines = static_cast<int>(lines.size());
    layout.width = growsSideways(box.autoSize) ? textWidth : box.width;
    layout.height = growsDown(box.autoSize) ? textHeight : box.height;

    float lineHeight = font.lineHeight(size);
    float top = 0;
    if (format.vertical == VerticalAlign::Center) {
        // This is negative when the text is taller than the box, so the overflow is shared between
        // top and bottom.
        top = (layout.height - textHeight) / 2;
    } else if (format.vertical == VerticalAlign::Bottom) {
        top = layout.height - textHeight;
    }
    layout.glyphs.reserve(text.size());
    // Starts at the right edge and moves to the leftmost line that has any width.
    float left = layout.width;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        float lineWidth = line.width();
        float x0 = 0;
        if (format.horizontal == HorizontalAlign::Center) {
            x0 = (layout.width - lineWidth) / 2;
        } else if (format.horizontal == HorizontalAlign::Right) {
            x0 = layout.width - lineWidth;
        }
        if (lineWidth > 0) {
            left = std::min(left, x0);
        }
        float y0 = top + static_cast<float>(row) * lineHeight;
        for (const Item& item : line.items) {
            // Glyphs without a visible box, such as spaces, have already moved the pen and need no
            // quad.
            if (item.glyph.box.empty()) {
                continue;
            }
            Rect box = item.glyph.box;
            box.x = snap(x0 + item.x + box.x, pixelScale);
            box.y = snap(y0 + box.y, pixelScale);
            layout.glyphs.push_back({item.c, box, item.glyph.texture});
        }
    }
    layout.textBounds = {textWidth > 0 ? left : 0, top, textWidth, textHeight};
}

}  // namespace platform
