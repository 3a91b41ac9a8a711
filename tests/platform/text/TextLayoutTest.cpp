/*
 * Checks layoutText with a font whose measures are simple multiples of its size, so every expected
 * position can be worked out by hand, and then decodeUtf8. A table covers alignment, wrapping,
 * growing and shrinking through the first glyph's box and the overall size. The tests after it
 * look at what that table can't show: the alignment of later lines, kerning, and snapping to
 * device pixels.
 */
#include <gtest/gtest.h>

#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace platform {
namespace {

/// Letters and the space only, each as wide as the size and a line as high as the size;
/// the pair "AV" kerns a fifth of the size closer.
class SquareFont : public Font {
public:
    bool glyph(char32_t c, float size, float, bool, bool, Glyph& out) override {
        bool letter = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
        if (!letter && c != U' ') {
            return false;
        }
        out.advance = size;
        // A space advances the pen but has an empty box, and the layout makes no glyph of it: "aaa
        // bb" below yields five.
        out.box = letter ? Rect{0, 0, size, size} : Rect{};
        return true;
    }
    float kerning(char32_t left, char32_t right, float size) const override {
        // At size 10 the pair moves 2 points closer, so "V" after "A" stands at 8 instead of 10.
        return left == U'A' && right == U'V' ? -size / 5 : 0;
    }
    float lineHeight(float size) const override { return size; }
};

// The rows fill these fields by position, so their order here must match the table.
struct Case {
    const char* what;
    const char* text;
    HorizontalAlign h;
    VerticalAlign v;
    // In the rows: width, height, whether to wrap, how to grow, whether to shrink. Given just two
    // numbers, the box wraps and keeps its size.
    TextBox box;
    float size;
    // Expected:
    int lines;
    // Width and height are those of the box unless it grows: seven characters of 10 make 70
    // sideways, two lines of 10 make 20 downwards.
    float fontSize, width, height;
    Rect first;  ///< The first glyph's box.
};

TEST(TextLayout, PlacesLinesInTheirBox) {
    using H = HorizontalAlign;
    using V = VerticalAlign;
    // Shrinking ends at a whole size in these rows. "abcdef" in 40 points fits at 6, being 36
    // wide, but not at 7, being 42. "aa bb cc dd" in 30 by 20 fits at 6 as two lines of 30; at 7
    // "aa bb" needs 35, so it would take four lines, 28 high.
    const Case cases[] = {
        {"left and top", "ab", H::Left, V::Top, {100, 50}, 10, 1, 10, 100, 50, {0, 0, 10, 10}},
        {"centred both ways", "ab", H::Center, V::Center, {100, 50}, 10, 1, 10, 100, 50, {40, 20, 10, 10}},
        {"right and bottom", "ab", H::Right, V::Bottom, {100, 50}, 10, 1, 10, 100, 50, {80, 40, 10, 10}},
        {"a new line", "ab\ncd", H::Left, V::Top, {100, 50}, 10, 2, 10, 100, 50, {0, 0, 10, 10}},
        {"wraps after a space", "aaa bbb", H::Left, V::Top, {50, 50}, 10, 2, 10, 50, 50, {0, 0, 10, 10}},
        {"a long word breaks", "aaaaaaa", H::Left, V::Top, {50, 50}, 10, 2, 10, 50, 50, {0, 0, 10, 10}},
        {"no wrap keeps one line",
         "aaa bbb",
         H::Left,
         V::Top,
         {50, 50, false},
         10,
         1,
         10,
         50,
         50,
         {0, 0, 10, 10}},
        {"grows sideways, no wrap",
         "aaa bbb",
         H::Right,
         V::Top,
         {50, 50, true, AutoSize::Horizontal},
         10,
         1,
         10,
         70,
         50,
         {0, 0, 10, 10}},
        {"grows down",
         "aaa bbb",
         H::Left,
         V::Bottom,
         {50, 5, true, AutoSize::Vertical},
         10,
         2,
         10,
         50,
         20,
         {0, 0, 10, 10}},
        {"shrinks to fit",
         "abcdef",
         H::Left,
         V::Top,
         {40, 40, false, AutoSize::None, true},
         10,
         1,
         6,
         40,
         40,
         {0, 0, 6, 6}},
        {"shrinks and wraps",
         "aa bb cc dd",
         H::Left,
         V::Top,
         {30, 20, true, AutoSize::None, true},
         10,
         2,
         6,
         30,
         20,
         {0, 0, 6, 6}},
        {"fits, no shrink",
         "ab",
         H::Left,
         V::Top,
         {40, 40, true, AutoSize::None, true},
         10,
         1,
         10,
         40,
         40,
         {0, 0, 10, 10}},
        {"unknown characters skipped", "1a2", H::Left, V::Top, {100, 50}, 10, 1, 10, 100, 50, {0, 0, 10, 10}},
    };
    SquareFont font;
    for (const Case& c : cases) {
        TextFormat format;
        format.size = c.size;
        format.horizontal = c.h;
        format.vertical = c.v;
        TextLayout layout = layoutText(decodeUtf8(c.text), font, format, c.box, 1);
        EXPECT_EQ(layout.lines, c.lines) << c.what;
        EXPECT_EQ(layout.fontSize, c.fontSize) << c.what;
        EXPECT_EQ(layout.width, c.width) << c.what;
        EXPECT_EQ(layout.height, c.height) << c.what;
        // front() on an empty vector is undefined, so this has to stop the test rather than merely
        // record a failure.
        ASSERT_FALSE(layout.glyphs.empty()) << c.what;
        EXPECT_EQ(layout.glyphs.front().box, c.first) << c.what;
    }
}

TEST(TextLayout, WrappedLinesAlignOnTheirOwnWidth) {
    SquareFont font;
    TextFormat format;
    format.size = 10;
    format.horizontal = HorizontalAlign::Right;
    // The whole text needs 60 points and the box has 40, so it breaks at the space.
    TextLayout layout = layoutText(U"aaa bb", font, format, {40, 40}, 1);
    ASSERT_EQ(layout.glyphs.size(), 5u);
    // "aaa" ends at the right edge; so does "bb" on the next line, without the space.
    EXPECT_EQ(layout.glyphs[0].box.x, 10);
    // Glyph 3 is the first "b", as the space left no glyph. With no vertical alignment set the
    // text is centred: two lines of 10 in a height of 40 start at 10, which puts the second at 20.
    EXPECT_EQ(layout.glyphs[3].box, (Rect{20, 20, 10, 10}));
}

TEST(TextLayout, KerningAndWholeDevicePixels) {
    SquareFont font;
    TextFormat format;
    format.size = 10;
    format.horizontal = HorizontalAlign::Left;
    TextLayout kerned = layoutText(U"AV", font, format, {100, 20}, 1);
    EXPECT_EQ(kerned.glyphs[1].box.x, 8);
    format.kerning = false;
    EXPECT_EQ(layoutText(U"AV", font, format, {100, 20}, 1).glyphs[1].box.x, 10);

    // Centred "ab" in a box 25 wide starts at 2.5 points: 7.5 pixels at three pixels a
    // point, rounded to 8, which is 8/3 points.
    format.horizontal = HorizontalAlign::Center;
    TextLayout snapped = layoutText(U"ab", font, format, {25, 10}, 3);
    EXPECT_FLOAT_EQ(snapped.glyphs[0].box.x * 3, 8);
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    EXPECT_EQ(decodeUtf8("Rp 1.000 \xC3\xA9\xE2\x82\xAC"), U"Rp 1.000 \u00E9\u20AC");
    // A byte that can't occur in UTF-8 costs one replacement character, and decoding goes on with
    // the next byte. The escape ends before "z" because that is no hex digit.
    EXPECT_EQ(decodeUtf8("a\xFFz"), U"a\uFFFDz");
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");  // overlong
    // Each byte of a broken sequence gets its own replacement, so two bytes give two.
    EXPECT_EQ(decodeUtf8("\xE2\x82"), U"\uFFFD\uFFFD");  // cut short
}

}  // namespace
}  // namespace platform
