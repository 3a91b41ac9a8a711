#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <unordered_map>

#include "platform/display/Stage.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/SystemFont.h"
#include "platform/text/TextField.h"

namespace platform {
namespace {

/// Keeps what was uploaded and what a frame would draw.
class RecordingPainter : public Painter {
public:
    TextureId createTexture(const Bitmap& pixels, bool) override {
        uploads[next] = pixels;
        return next++;
    }
    void destroyTexture(TextureId texture) override { uploads.erase(texture); }
    void draw(const FrameList& frame) override { last = frame; }
    int outputWidth() const override { return width; }
    int outputHeight() const override { return height; }
    Bitmap captureBackBuffer() override { return {}; }

    std::unordered_map<TextureId, Bitmap> uploads;
    FrameList last;
    TextureId next = 1;
    int width = 960;
    int height = 540;
};

std::vector<std::uint8_t> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// A font picture at scale 2 holding "A" and "V", 20 points at its own size.
constexpr const char* kDescriptor = R"(<?xml version="1.0"?>
<font>
  <info face="Test" size="40"/>
  <common lineHeight="48" base="36"/>
  <chars count="3">
    <char id="65" x="0" y="0" width="24" height="30" xoffset="2" yoffset="6" xadvance="28"/>
    <char id="86" x="24" y="0" width="24" height="30" xoffset="0" yoffset="6" xadvance="26"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="12"/>
  </chars>
  <kernings count="1"><kerning first="65" second="86" amount="-4"/></kernings>
</font>)";

struct FontTest : testing::Test {
    void TearDown() override { clearFonts(); }
    RecordingPainter painter;
};

TEST_F(FontTest, ABitmapFontScalesFromItsOwnSizeAndKerns) {
    Texture picture = Texture::fromBitmap(painter, {64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 255)}, 2);
    registerFont("TestBitmap", std::make_shared<BitmapFont>(picture, kDescriptor));
    TextField field(100, 30, "AVé",
                    {"testbitmap", 10, 0xFFFFFF, false, false, HorizontalAlign::Left, VerticalAlign::Top});
    // Half its own size of 20 points: "A" advances 7 points, kerning pulls "V" back 1.
    const TextLayout& layout = field.layout();
    ASSERT_EQ(layout.glyphs.size(), 2u) << "é is not in the font";
    EXPECT_EQ(layout.glyphs[0].box, (Rect{0.5f, 1.5f, 6, 7.5f}));
    EXPECT_EQ(layout.glyphs[1].box.x, 6);
    EXPECT_EQ(layout.glyphs[1].texture.region(), (Rect{24, 0, 24, 30}));

    field.setKerning(false);
    EXPECT_EQ(field.layout().glyphs[1].box.x, 7);
}

// A theme change hands its fields another font while many of them are out of sight: the old
// font's page must leave the GPU with the old font, not wait until each field is drawn again.
TEST_F(FontTest, AFieldGivenAnotherFontLetsTheOldPageGoBeforeItIsDrawn) {
    auto makeFont = [&] {
        Texture page = Texture::fromBitmap(painter, {64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 255)}, 2);
        return std::make_pair(page.id(), std::make_shared<BitmapFont>(page, kDescriptor));
    };
    auto [oldPage, oldFont] = makeFont();
    auto [newPage, newFont] = makeFont();
    registerFont("Old", std::move(oldFont));
    registerFont("New", std::move(newFont));
    TextField field(100, 30, "AV",
                    {"Old", 10, 0xFFFFFF, false, false, HorizontalAlign::Left, VerticalAlign::Top});
    ASSERT_EQ(field.layout().glyphs.at(0).texture.id(), oldPage);

    field.setFontName("New");
    unregisterFont("Old");
    EXPECT_FALSE(painter.uploads.contains(oldPage));
    EXPECT_EQ(field.layout().glyphs.at(0).texture.id(), newPage);
}

TEST_F(FontTest, AMalformedDescriptorIsRefused) {
    Texture picture = Texture::fromBitmap(painter, {4, 4, std::vector<std::uint8_t>(64, 255)});
    EXPECT_THROW(BitmapFont(picture, "<font><info size='0'/><common lineHeight='1'/></font>"),
                 std::invalid_argument);
    EXPECT_THROW(BitmapFont(picture, "not xml"), std::invalid_argument);
}

TEST_F(FontTest, SystemFontGlyphsAreDrawnAtDeviceResolutionOnWholePixels) {
    // The font reads the bytes where they lie, for as long as it lives.
    static const auto regular = readFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (regular.empty()) {
        GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    auto font = std::make_shared<SystemFont>(painter, SystemFontFaces{regular, {}, {}});
    registerFont("Verdana", font);

    Stage stage;
    TextField field(200, 20, "Hx",
                    {"Verdana", 12, 0x000000, false, false, HorizontalAlign::Left, VerticalAlign::Top});
    field.setPosition(10.3f, 20.6f);
    stage.addChild(field);
    for (int device : {960, 1920}) {
        SCOPED_TRACE(device);
        painter.width = device;
        painter.height = device * 9 / 16;
        float scale = static_cast<float>(device) / 480;
        stage.render(painter);

        // "H" at 12 points is about 8.75 points tall: 17 pixels at twice the stage, 35 at four times.
        const FrameList& frame = painter.last;
        ASSERT_EQ(frame.vertices.size(), 12u);
        const Vertex& topLeft = frame.vertices[0];
        const Vertex& bottomRight = frame.vertices[4];
        float pixelsHigh = bottomRight.y - topLeft.y;
        EXPECT_NEAR(pixelsHigh, 8.75f * scale, 1.0f);
        EXPECT_EQ(topLeft.x, std::round(topLeft.x));
        EXPECT_EQ(topLeft.y, std::round(topLeft.y));
        // The glyph's texels map one to one onto device pixels.
        const Bitmap& page = painter.uploads.at(frame.calls[0].texture);
        EXPECT_NEAR((bottomRight.v - topLeft.v) * static_cast<float>(page.height), pixelsHigh, 0.01f);
    }
}

}  // namespace
}  // namespace platform
