#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "support/AllocationCounter.h"
#include "support/RecordingPainter.h"

namespace platform {

namespace {

// A 960 by 540 device: two pixels a point, no bars.
class Flattening : public testing::Test {
protected:
    Flattening() : painter(960, 540), atlas(Texture::fromBitmap(painter, bitmap(64, 64), 2)) {
        stage.setDeviceSize(960, 540);
    }
    static Bitmap bitmap(int w, int h) {
        return {w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 0xFF)};
    }
    const FrameList& frame() {
        stage.render(painter);
        return stage.lastFrame();
    }

    RecordingPainter painter;
    Stage stage;
    Texture atlas;  // 32 by 32 points.
};

void expectAt(const Vertex& v, float x, float y) {
    EXPECT_NEAR(v.x, x, 1e-3) << "x";
    EXPECT_NEAR(v.y, y, 1e-3) << "y";
}

}  // namespace

TEST_F(Flattening, PositionPivotScaleAndRotationPlaceTheCornersInDevicePixels) {
    Quad plain(30, 40, 0xFF0000);
    plain.setPosition(10, 20);
    Quad turned(10, 10);
    turned.setPivot(5, 5);
    turned.setPosition(100, 100);
    turned.setScale(2);
    turned.setRotation(std::numbers::pi_v<float> / 2);
    stage.addChild(plain);
    stage.addChild(turned);

    const FrameList& f = frame();
    ASSERT_EQ(f.vertices.size(), 12u);
    // Corners in the order top-left, top-right, bottom-left of the first triangle.
    expectAt(f.vertices[0], 20, 40);
    expectAt(f.vertices[1], 80, 40);
    expectAt(f.vertices[2], 20, 120);
    EXPECT_EQ(f.vertices[0].color, 0xFFFF0000u);
    // The pivot lands on the position; a quarter turn sends the top-left corner to the top-right.
    expectAt(f.vertices[6], 2 * (100 + 10), 2 * (100 - 10));
    expectAt(f.vertices[7], 2 * (100 + 10), 2 * (100 + 10));
}

TEST_F(Flattening, ShowAllFitLettersTheStageAndClipsToIt) {
    painter.resize(1000, 540);  // 20 pixels of bar on each side.
    Quad q(480, 270);
    stage.addChild(q);
    const FrameList& f = frame();
    EXPECT_EQ(stage.viewport(), (Rect{20, 0, 960, 540}));
    expectAt(f.vertices[0], 20, 0);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_TRUE(f.calls[0].clipped);
    EXPECT_EQ(f.calls[0].clip, (Rect{20, 0, 960, 540}));
    EXPECT_EQ(stage.toStage({20 + 2 * 240, 2 * 135}), (Point{240, 135}));
}

TEST_F(Flattening, ConsecutiveTrianglesOfOneTextureAndClipShareADrawCall) {
    Texture a = atlas.subTexture({0, 0, 32, 32});
    Texture b = atlas.subTexture({32, 0, 32, 32});
    Image i1(a), i2(b), i3(a);
    Quad plain(5, 5);
    Sprite clipped;
    clipped.setClipRect(Rect{0, 0, 10, 10});
    Image inClip(a);
    clipped.addChild(inClip);
    for (DisplayObject* o : std::initializer_list<DisplayObject*>{&i1, &i2, &plain, &i3, &clipped}) {
        stage.addChild(*o);
    }

    const FrameList& f = frame();
    // Two atlas images, a plain quad, then an atlas image with the clipped one: cut to its
    // clip, it needs no clip of its own.
    ASSERT_EQ(f.calls.size(), 3u);
    EXPECT_EQ(f.calls[0].texture, atlas.id());
    EXPECT_EQ(f.calls[0].vertexCount, 12u);
    EXPECT_EQ(f.calls[1].texture, 0u);
    EXPECT_EQ(f.calls[2].firstVertex, 18u);
    EXPECT_EQ(f.calls[2].vertexCount, 12u);
    expectAt(f.vertices[28], 20, 20);
    // The second image reads the right half of the atlas.
    EXPECT_FLOAT_EQ(f.vertices[6].u, 0.5f);
    EXPECT_FLOAT_EQ(f.vertices[7].u, 1.0f);
}

TEST_F(Flattening, QuadsAlongTheAxesAreCutToTheirClipSoNeighbouringClipsShareACall) {
    // Two strips one above the other, each clipping an image that overhangs it on the left.
    Sprite top, bottom;
    top.setClipRect(Rect{10, 0, 100, 10});
    bottom.setClipRect(Rect{10, 20, 100, 10});
    Image inTop(atlas), inBottom(atlas);
    inBottom.setY(20);
    top.addChild(inTop);
    bottom.addChild(inBottom);
    stage.addChild(top);
    stage.addChild(bottom);

    const FrameList& f = frame();
    ASSERT_EQ(f.calls.size(), 1u);
    ASSERT_EQ(f.vertices.size(), 12u);
    // The top image keeps device x 20 to 64 and y 0 to 20 of its 64 by 64 pixels, and reads
    // the same part of the texture.
    expectAt(f.vertices[0], 20, 0);
    expectAt(f.vertices[4], 64, 20);
    EXPECT_FLOAT_EQ(f.vertices[0].u, 20.0f / 64);
    EXPECT_FLOAT_EQ(f.vertices[4].v, 20.0f / 64);
    expectAt(f.vertices[6], 20, 40);
    // The call's clip covers both strips and nothing is drawn outside them.
    EXPECT_TRUE(f.calls[0].clipped);
    EXPECT_EQ(f.calls[0].clip, (Rect{20, 0, 200, 60}));

    // A turned image cannot be cut along the axes: it keeps the painter's clip.
    inBottom.setRotation(std::numbers::pi_v<float> / 8);
    const FrameList& turned = frame();
    ASSERT_EQ(turned.calls.size(), 2u);
    EXPECT_EQ(turned.calls[1].clip, (Rect{20, 40, 200, 20}));

    // What lies wholly outside its clip is left out.
    inBottom.setRotation(0);
    inBottom.setX(200);
    EXPECT_EQ(frame().vertices.size(), 6u);
}

TEST_F(Flattening, NestedClipsIntersectInTheirOwnCoordinates) {
    Sprite outer, inner;
    outer.setPosition(100, 0);
    outer.setClipRect(Rect{0, 0, 50, 50});
    inner.setPosition(20, 20);
    inner.setClipRect(Rect{0, 0, 100, 10});
    Quad q(200, 200);
    inner.addChild(q);
    outer.addChild(inner);
    stage.addChild(outer);
    const FrameList& f = frame();
    ASSERT_EQ(f.calls.size(), 1u);
    // Inner clip at stage (120, 20) 100 by 10, cut by the outer one at x 150.
    EXPECT_EQ(f.calls[0].clip, (Rect{240, 40, 60, 20}));

    // A clip outside its parent's draws nothing.
    inner.setPosition(60, 60);
    EXPECT_TRUE(frame().calls.empty());
}

TEST_F(Flattening, TintAndAlphaMultiplyDownTheTree) {
    Sprite parent;
    parent.setAlpha(0.5f);
    Image image(atlas);
    image.setColor(0x333333);
    image.setAlpha(0.5f);
    Quad hidden(5, 5), transparent(5, 5);
    hidden.setVisible(false);
    transparent.setAlpha(0);
    parent.addChild(image);
    parent.addChild(hidden);
    parent.addChild(transparent);
    stage.addChild(parent);
    const FrameList& f = frame();
    ASSERT_EQ(f.vertices.size(), 6u);
    EXPECT_EQ(f.vertices[0].color, 0x40333333u);
}

TEST_F(Flattening, NineSliceKeepsItsCornersAndStretchesTheMiddle) {
    // 32 by 32 points with a 10-point border.
    NineSlice box(atlas, Rect{10, 10, 12, 12});
    box.setSize(100, 50);
    stage.addChild(box);
    const FrameList& f = frame();
    ASSERT_EQ(f.vertices.size(), 9u * 6u);
    // Top-right corner piece: x 90..100 points, y 0..10.
    const Vertex* topRight = &f.vertices[2 * 6];
    expectAt(topRight[0], 180, 0);
    expectAt(topRight[3], 200, 0);
    EXPECT_FLOAT_EQ(topRight[0].u, 22.0f / 32);
    // Bottom-middle piece spans the stretched width.
    const Vertex* bottomMiddle = &f.vertices[7 * 6];
    expectAt(bottomMiddle[0], 20, 80);
    expectAt(bottomMiddle[4], 180, 100);

    // Smaller than its corners: they shrink in proportion and the middle vanishes.
    box.setSize(10, 50);
    EXPECT_EQ(frame().vertices.size(), 6u * 6u);
}

TEST_F(Flattening, TheOverlayCoversTheViewportAboveEverythingUntilRemoved) {
    Quad q(10, 10);
    stage.addChild(q);
    stage.setOverlay(atlas);
    const FrameList& f = frame();
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[1].texture, atlas.id());
    expectAt(f.vertices[f.vertices.size() - 2], 960, 540);  // Its bottom-right corner.
    stage.removeOverlay();
    EXPECT_EQ(frame().calls.size(), 1u);
}

TEST_F(Flattening, AnOpaqueCoverLeavesOutWhatItHidesAndCutsWhatItHidesInPart) {
    // Full-stage pictures: a background, and a cover opaque but for a margin.
    Texture full = Texture::fromBitmap(painter, bitmap(960, 540), 2);
    Texture cover = full.subTexture({0, 0, 960, 540});
    cover.setOpaqueArea(Rect{40, 20, 880, 500});
    Image background(full), hidden(atlas), top(cover);
    hidden.setPosition(100, 100);
    stage.addChild(background);
    stage.addChild(hidden);
    stage.addChild(top);

    // One texel in from the opaque area: device pixels 41 to 919 across, 21 to 519 down.
    const Rect covered{41, 21, 878, 498};
    const FrameList& f = frame();
    ASSERT_EQ(f.calls.size(), 1u);  // The hidden image's call is gone.
    ASSERT_EQ(f.vertices.size(), 4 * 6u + 6u);
    float shown = 0;
    for (std::size_t i = 0; i < 24; i += 6) {
        const Rect piece{f.vertices[i].x, f.vertices[i].y, f.vertices[i + 4].x - f.vertices[i].x,
                         f.vertices[i + 4].y - f.vertices[i].y};
        EXPECT_TRUE(piece.intersection(covered).empty());
        shown += piece.width * piece.height;
        // Each piece reads the texture where the whole background would have.
        EXPECT_FLOAT_EQ(f.vertices[i].u, piece.x / 960);
        EXPECT_FLOAT_EQ(f.vertices[i + 4].v, piece.bottom() / 540);
    }
    EXPECT_FLOAT_EQ(shown, 960 * 540 - covered.width * covered.height);

    // A cover drawn translucent hides nothing.
    top.setAlpha(0.5f);
    EXPECT_EQ(frame().vertices.size(), 3 * 6u);
}

TEST_F(Flattening, AnUnchangedFrameIsNotDrawnAgainAndAllocatesNothing) {
    Sprite layer;
    Image images[20];
    for (Image& image : images) {
        image.setTexture(atlas);
        layer.addChild(image);
    }
    Quad q(10, 10);
    layer.addChild(q);
    stage.addChild(layer);

    EXPECT_TRUE(stage.render(painter));
    EXPECT_FALSE(stage.render(painter));  // The second buffer grows once.
    const long before = testing_support::allocationCount();
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(stage.render(painter));
    }
    EXPECT_EQ(testing_support::allocationCount(), before);
    EXPECT_EQ(painter.draws, 1);

    q.setX(1);
    EXPECT_TRUE(stage.render(painter));
    EXPECT_EQ(painter.draws, 2);
}

}  // namespace platform
