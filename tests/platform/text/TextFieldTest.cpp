#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/RecordingPainter.h"

namespace platform {

namespace {

/// Capital letters as squares of the size, all drawn from one texture.
class BlockFont : public Font {
public:
    explicit BlockFont(Texture texture) : texture_(std::move(texture)) {}
    bool glyph(char32_t c, float size, float, bool, bool, Glyph& out) override {
        if (c < U'A' || c > U'Z') {
            return false;
        }
        out.advance = size;
        out.box = {0, 0, size, size};
        out.texture = texture_;
        return true;
    }
    float lineHeight(float size) const override { return size; }

private:
    Texture texture_;
};

}  // namespace

TEST(TextFieldInAClip, DrawsOnlyTheGlyphsThatTheClipShowsAndCutsThoseAtItsEdges) {
    RecordingPainter painter(960, 540);
    Stage stage;
    stage.setDeviceSize(960, 540);
    Bitmap pixels{2, 2, std::vector<std::uint8_t>(16, 0xFF)};
    registerFont("Blocks", std::make_shared<BlockFont>(Texture::fromBitmap(painter, pixels)));
    TextFormat format;
    format.font = "Blocks";
    format.size = 10;
    format.horizontal = HorizontalAlign::Left;
    format.vertical = VerticalAlign::Top;
    // A marquee: twenty glyphs of 10 points from x 5.25, seen through a window 25 points wide.
    Sprite window;
    window.setClipRect(Rect{20, 0, 25, 10});
    TextField line(200, 10, "ABCDEFGHIJKLMNOPQRST", format);
    line.setX(5.25f);
    window.addChild(line);
    stage.addChild(window);

    stage.render(painter);
    const FrameList& frame = stage.lastFrame();
    // The field's origin lands on device pixel 11, so the glyphs stand at 11, 31, 51, 71, 91...
    // Through the window, pixels 40 to 90, show the second, cut on the left, the third whole
    // and the fourth, cut on the right; the fifth only touches the window and is left out.
    ASSERT_EQ(frame.vertices.size(), 3 * 6u);
    EXPECT_FLOAT_EQ(frame.vertices[0].x, 40);
    EXPECT_FLOAT_EQ(frame.vertices[6].x, 51);
    EXPECT_FLOAT_EQ(frame.vertices[2 * 6 + 1].x, 90);
    unregisterFont("Blocks");
}

}  // namespace platform
