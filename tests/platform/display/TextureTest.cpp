#include <gtest/gtest.h>

#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "support/RecordingPainter.h"

namespace platform {

namespace {
const char* const AtlasXml = R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="ui.png">
  <SubTexture name="IMG_Button" x="0" y="0" width="80" height="40"/>
  <SubTexture name="IMG_Card_10" x="80" y="0" width="40" height="60"/>
  <SubTexture name="IMG_Card_02" x="120" y="0" width="40" height="60"/>
  <SubTexture name="IMG_Glow" x="0" y="64" width="20" height="20" frameX="-6" frameY="-4" frameWidth="32" frameHeight="28"/>
</TextureAtlas>)";

Bitmap bitmap(int w, int h) {
    return {w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4))};
}
}  // namespace

TEST(Assets, AnAtlasGivesNamedRegionsSizedInPointsAtItsScale) {
    RecordingPainter painter;
    AssetManager assets(painter, 2);
    assets.addTextureAtlas("ui", assets.createTexture(bitmap(256, 128)), AtlasXml);

    const Texture* button = assets.texture("IMG_Button");
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->width(), 40);
    EXPECT_FLOAT_EQ(button->height(), 20);
    EXPECT_FLOAT_EQ(button->u1(), 80.0f / 256);
    EXPECT_EQ(assets.texture("IMG_Missing"), nullptr);

    // A trimmed region keeps its untrimmed size and is drawn inside it.
    const Texture* glow = assets.texture("IMG_Glow");
    EXPECT_FLOAT_EQ(glow->width(), 16);
    FrameList frame;
    FrameBuilder builder(frame);
    Image image(*glow);
    image.renderTree(builder, RenderState{});
    EXPECT_FLOAT_EQ(frame.vertices[0].x, 3);
    EXPECT_FLOAT_EQ(frame.vertices[0].y, 2);

    EXPECT_EQ(assets.textureNames("IMG_Card_"), (std::vector<std::string>{"IMG_Card_02", "IMG_Card_10"}));
    EXPECT_EQ(assets.textures("IMG_Card_").size(), 2u);
    EXPECT_THROW(assets.addTextureAtlas("bad", assets.createTexture(bitmap(4, 4)), "<NotAnAtlas/>"),
                 std::runtime_error);
}

TEST(Assets, DisposeReleasesPainterTexturesThatNothingStillShows) {
    RecordingPainter painter;
    AssetManager assets(painter, 1);
    assets.addTextureAtlas("ui", assets.createTexture(bitmap(256, 128)), AtlasXml);
    assets.addTexture("IMG_Background", assets.createTexture(bitmap(8, 8)));
    assets.addXml("skeleton", "<skeleton/>");
    Image stillShown(*assets.texture("IMG_Button"));
    ASSERT_EQ(painter.live.size(), 2u);

    assets.dispose();
    EXPECT_EQ(assets.xml("skeleton"), nullptr);
    // The atlas lives on in the image that shows part of it; the background is gone.
    EXPECT_EQ(painter.live, std::set<TextureId>{stillShown.texture().id()});
    stillShown.setTexture(Texture());
    EXPECT_TRUE(painter.live.empty());
}

TEST(Assets, APlainColourTextureIsFilledWithThatColour) {
    RecordingPainter painter;
    Texture t = Texture::fromColor(painter, 3, 2, 0x80FF9900, 2);
    EXPECT_FLOAT_EQ(t.width(), 3);
    EXPECT_EQ(painter.lastBitmap.width, 6);
    EXPECT_EQ(painter.lastBitmap.height, 4);
    EXPECT_EQ(painter.lastBitmap.rgba[0], 0xFF);
    EXPECT_EQ(painter.lastBitmap.rgba[1], 0x99);
    EXPECT_EQ(painter.lastBitmap.rgba[2], 0x00);
    EXPECT_EQ(painter.lastBitmap.rgba[3], 0x80);
}

}  // namespace platform
