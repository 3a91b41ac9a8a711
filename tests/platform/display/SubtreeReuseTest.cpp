/*
 * Checks that a stage which takes unchanged subtrees from its record of an earlier frame draws the
 * same as one that walks the whole tree. The first test builds a Scene, renders until the frame
 * can come from the record, applies one change and compares the result with `walked()`, which
 * flattens the same tree from scratch. The second counts calls of `draw` to show that unchanged
 * objects really are passed over. Together they guard both sides: a change that fails to reach the
 * record gives a stale frame, and too much walking raises the counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/RecordingPainter.h"

namespace platform {

namespace {

// Four bytes a pixel, all 0xFF, so each pixel is fully opaque; 26 by 1 gives 104 bytes.
Bitmap bitmap(int w, int h) {
    return {w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 0xFF)};
}

/// Letters as squares of the size, each its own part of one texture, so that a changed text
/// shows in the texture coordinates as well as in the positions.
class SquareFont : public Font {
public:
    explicit SquareFont(Texture texture) : texture_(std::move(texture)) {}
    bool glyph(char32_t c, float size, float, bool, bool, Glyph& out) override {
        // Only the capitals A to Z have a glyph, since the texture has just 26 texels; texts in
        // this file must keep to them.
        if (c < U'A' || c > U'Z') {
            return false;
        }
        out.advance = size;
        out.box = {0, 0, size, size};
        // One texel per letter: `C` is two after `A`, so it reads the texel at x 2.
        out.texture = texture_.subTexture({static_cast<float>(c - U'A'), 0, 1, 1});
        return true;
    }
    float lineHeight(float size) const override { return size; }

private:
    Texture texture_;
};

// A 960 by 540 device, two pixels a point. Under the stage, a table of everything that draws,
// two containers deep and clipped, beside a curtain whose opaque middle hides part of it.
struct Scene {
    // `painter` and `stage` are declared before the other members and so exist when the textures
    // are made here.
    Scene()
        : atlas(Texture::fromBitmap(painter, bitmap(64, 64), 2)),
          other(Texture::fromBitmap(painter, bitmap(32, 32), 2)),
          quad(20, 10, 0x112233),
          image(atlas),
          box(atlas, Rect{10, 10, 12, 12}),
          text(60, 20, "AB", format()),
          hidden(8, 8),
          dropped(std::make_unique<Quad>(6, 6)),
          corner(12, 12, 0x445566) {
        stage.setDeviceSize(960, 540);
        // `text` already names this font in the initialiser list; it is registered here, before
        // the first render.
        registerFont("Squares", std::make_shared<SquareFont>(Texture::fromBitmap(painter, bitmap(26, 1))));
        // 400 by 200 points, opaque all over: enough of the stage to hide what lies below.
        Texture full = Texture::fromBitmap(painter, bitmap(800, 400), 2);
        // The opaque area is given in the bitmap's pixels, 800 by 400, while the picture measures
        // 400 by 200 points.
        full.setOpaqueArea(Rect{0, 0, 800, 400});
        curtainPicture.setTexture(full);

        table.setPosition(10, 10);
        row.setClipRect(Rect{0, 0, 300, 200});
        quad.setPosition(5, 5);
        image.setPosition(30, 5);
        box.setPosition(80, 5);
        box.setSize(50, 40);
        text.setPosition(140, 5);
        // In the tree but drawing nothing, so that a change can make it appear.
        hidden.setVisible(false);
        dropped->setPosition(0, 60);
        for (DisplayObject* o :
             std::initializer_list<DisplayObject*>{&quad, &image, &box, &text, &hidden, dropped.get()}) {
            row.addChild(*o);
        }
        side.setPosition(0, 100);
        side.addChild(corner);
        table.addChild(row);
        table.addChild(side);
        // From x 250 to the stage's edge at 480, the curtain shows 230 by 200 points, or 184000
        // device pixels. That is above the minimum cover of 960 * 540 / 4 = 129600 used in
        // `walked()`.
        curtain.setPosition(250, 0);
        curtain.addChild(curtainPicture);
        stage.addChild(table);
        stage.addChild(curtain);
    }
    // Runs before the members are destroyed, so the name is withdrawn while the painter that made
    // the font's texture still exists. The next Scene registers the same name again.
    ~Scene() { unregisterFont("Squares"); }

    static TextFormat format() {
        TextFormat f;
        f.font = "Squares";
        f.size = 10;
        return f;
    }

    // The reference is to the stage's latest frame; a caller that renders again and needs the
    // earlier frame must copy it.
    const FrameList& render() {
        stage.render(painter);
        return stage.lastFrame();
    }

    // The frame as a walk of the whole tree flattens it, taking nothing from a record.
    FrameList walked() const {
        FrameList frame;
        frame.clearColor = stage.lastFrame().clearColor;
        FrameBuilder builder(frame);
        const Rect& v = stage.viewport();
        // This threshold, the matrix and the clip must match what the stage uses when it renders,
        // or even an unchanged frame would compare unequal.
        builder.setMinimumCover(v.width * v.height / 4);
        RenderState root;
        // Scales points to device pixels and moves them to the viewport: (10, 10) becomes (20, 20)
        // on the 960 wide device, and (40, 20) on one 1000 wide, with its 20 pixels of bar.
        root.matrix = {stage.contentScale(), 0, 0, stage.contentScale(), v.x, v.y};
        root.clipped = true;
        root.clip = v;
        stage.renderTree(builder, root);
        return frame;
    }

    // Members die in reverse order, so the display objects go before the stage, and the textures
    // before the painter.
    RecordingPainter painter{960, 540};
    Stage stage;
    Texture atlas;  // 32 by 32 points.
    Texture other;  // 16 by 16 points.
    Sprite table, row, side, curtain;
    Quad quad;
    Image image;
    NineSlice box;
    TextField text;
    Quad hidden;
    // Held by pointer so that a change can destroy it while it is still a child of `row`.
    std::unique_ptr<Quad> dropped;
    Quad corner;
    Image curtainPicture;
    Quad extra{3, 3, 0xFF0000};
};

struct Change {
    const char* what;
    // A `std::function` because some of the changes capture the angle.
    std::function<void(Scene&)> apply;
};

}  // namespace

TEST(SubtreeReuse, EveryChangeDeepInAnUnchangedSubtreeShowsInTheNextFrames) {
    const float quarterTurn = std::numbers::pi_v<float> / 2;
    const Change changes[] = {
        {"x",
         [](Scene& s) {
             s.quad.setX(7);
         }},
        {"y",
         [](Scene& s) {
             s.quad.setY(7);
         }},
        {"position",
         [](Scene& s) {
             s.image.setPosition(31, 6);
         }},
        {"pivot",
         [](Scene& s) {
             s.image.setPivot(2, 3);
         }},
        {"pivot x",
         [](Scene& s) {
             s.image.setPivotX(2);
         }},
        {"pivot y",
         [](Scene& s) {
             s.image.setPivotY(2);
         }},
        {"scale",
         [](Scene& s) {
             s.image.setScale(1.5f);
         }},
        {"scale x",
         [](Scene& s) {
             s.image.setScaleX(0.5f);
         }},
        {"scale y",
         [](Scene& s) {
             s.image.setScaleY(0.5f);
         }},
        {"rotation",
         [=](Scene& s) {
             s.image.setRotation(quarterTurn);
         }},
        {"width by scaling",
         [](Scene& s) {
             // The image is 32 points wide, so this amounts to a horizontal scale of 1.25.
             s.image.setWidth(40);
         }},
        {"height by scaling",
         [](Scene& s) {
             s.image.setHeight(40);
         }},
        {"alpha",
         [](Scene& s) {
             s.quad.setAlpha(0.5f);
         }},
        {"hidden",
         [](Scene& s) {
             s.quad.setVisible(false);
         }},
        {"shown",
         [](Scene& s) {
             s.hidden.setVisible(true);
         }},
        {"blend mode",
         [](Scene& s) {
             s.quad.setBlendMode(BlendMode::Add);
         }},
        {"quad colour",
         [](Scene& s) {
             s.quad.setColor(0x00FF00);
         }},
        {"quad size",
         [](Scene& s) {
             s.quad.setSize(25, 12);
         }},
        {"quad width",
         [](Scene& s) {
             s.quad.setWidth(25);
         }},
        {"quad height",
         [](Scene& s) {
             s.quad.setHeight(25);
         }},
        {"image texture",
         [](Scene& s) {
             s.image.setTexture(s.other);
         }},
        {"image tint",
         [](Scene& s) {
             s.image.setColor(0x808080);
         }},
        {"nine-slice size",
         [](Scene& s) {
             s.box.setSize(60, 30);
         }},
        {"nine-slice width",
         [](Scene& s) {
             s.box.setWidth(60);
         }},
        {"nine-slice height",
         [](Scene& s) {
             s.box.setHeight(30);
         }},
        {"nine-slice grid",
         [](Scene& s) {
             // Narrows the border from 10 points to 8 at an unchanged size, so the pieces move
             // while the outline stays.
             s.box.setGrid(Rect{8, 8, 16, 16});
         }},
        {"nine-slice texture",
         [](Scene& s) {
             s.box.setTexture(s.other);
         }},
        {"nine-slice tint",
         [](Scene& s) {
             s.box.setColor(0x808080);
         }},
        {"text",
         [](Scene& s) {
             s.text.setText("ABC");
         }},
        {"text of the same length",
         [](Scene& s) {
             // The letters keep their places; only the second one's texture changes, from texel 1
             // to texel 2. A comparison of positions alone would miss it.
             s.text.setText("AC");
         }},
        {"text colour",
         [](Scene& s) {
             s.text.setColor(0xFF0000);
         }},
        {"text size",
         [](Scene& s) {
             s.text.setFontSize(12);
         }},
        {"text alignment",
         [](Scene& s) {
             s.text.setHorizontalAlign(HorizontalAlign::Right);
         }},
        {"text box width",
         [](Scene& s) {
             s.text.setWidth(80);
         }},
        {"text box height",
         [](Scene& s) {
             s.text.setHeight(40);
         }},
        {"text auto-size",
         [](Scene& s) {
             s.text.setAutoSize(AutoSize::Both);
         }},
        {"a child added",
         [](Scene& s) {
             // Without this the added child would draw nothing and the frame would not differ.
             // Adding it also takes it out of `row`.
             s.hidden.setVisible(true);
             s.side.addChild(s.hidden);
         }},
        {"a child added below",
         [](Scene& s) {
             // It lies wholly beneath `corner`, yet its vertices still join the list, ahead of
             // those of `corner`.
             s.side.addChildAt(s.extra, 0);
         }},
        {"a child removed",
         [](Scene& s) {
             s.row.removeChild(s.quad);
         }},
        {"a child taken out by itself",
         [](Scene& s) {
             s.image.removeFromParent();
         }},
        {"a child destroyed",
         [](Scene& s) {
             // No method of `row` is called here, so the destructor itself has to make the change
             // known to the parent.
             s.dropped.reset();
         }},
        {"the children reordered",
         [](Scene& s) {
             s.row.setChildIndex(s.text, 0);
         }},
        {"a child moved to another subtree",
         [](Scene& s) {
             // Changes two subtrees at once: the records of both the old parent and the new one
             // are out of date.
             s.side.addChild(s.quad);
         }},
        {"all children removed",
         [](Scene& s) {
             s.row.removeChildren();
         }},
        {"a clip set",
         [](Scene& s) {
             s.side.setClipRect(Rect{0, 0, 6, 6});
         }},
        {"a clip changed",
         [](Scene& s) {
             // Cuts the box, which spans 80 to 130, at 100 and drops the text, which starts at
             // 140.
             s.row.setClipRect(Rect{0, 0, 100, 200});
         }},
        {"a clip taken away",
         [](Scene& s) {
             // The children of `row` all lie inside its clip, so the vertices stay as they are and
             // the difference is in the clip of the draw calls.
             s.row.setClipRect(std::nullopt);
         }},
        {"an ancestor moved",
         [](Scene& s) {
             s.table.setX(20);
         }},
        {"an ancestor turned",
         [=](Scene& s) {
             // 30 degrees, so unlike after a quarter turn the quads no longer lie along the axes
             // and cannot be cut to their clip.
             s.table.setRotation(quarterTurn / 3);
         }},
        {"an ancestor faded",
         [](Scene& s) {
             // The children are not touched themselves, but the alpha they inherit is another, so
             // their recorded colours no longer hold.
             s.row.setAlpha(0.25f);
         }},
        {"an ancestor hidden",
         [](Scene& s) {
             s.row.setVisible(false);
         }},
        {"an ancestor's blend mode",
         [](Scene& s) {
             s.table.setBlendMode(BlendMode::Add);
         }},
        {"the cover moved off what it hid",
         [](Scene& s) {
             s.curtain.setY(200);
         }},
        {"the cover made translucent",
         [](Scene& s) {
             s.curtainPicture.setAlpha(0.9f);
         }},
        {"what lies under the cover",
         [](Scene& s) {
             // Puts the box at stage x 240 to 290, across the curtain's left edge at 250: one part
             // stays in view and the rest is hidden.
             s.box.setX(230);
         }},
        {"the device resized",
         [](Scene& s) {
             // Nothing in the tree changes, but the viewport now starts at pixel 20, so recorded
             // positions are out of date.
             s.painter.resize(1000, 540);
         }},
    };
    for (const Change& change : changes) {
        // A new scene for each change, so that the changes do not add up.
        Scene scene;
        scene.render();
        scene.render();
        // Copied, because the next render replaces the frame that the reference stands for.
        const FrameList before = scene.render();
        ASSERT_EQ(before, scene.walked()) << "an unchanged frame";

        change.apply(scene);
        const FrameList after = scene.render();
        // Guards the case itself: a change without effect would pass the comparison with the walk
        // and prove nothing.
        EXPECT_NE(after, before) << change.what << ": the change draws nothing new";
        EXPECT_EQ(after, scene.walked()) << change.what;
        // The frame after that takes what the changed frame recorded.
        EXPECT_EQ(scene.render(), after) << change.what << ", a frame later";
    }
}

namespace {
/// A quad that counts the times it is asked for its geometry.
class CountedQuad : public Quad {
public:
    explicit CountedQuad(bool anew = false) : Quad(10, 10), anew_(anew) {}
    // Mutable because `draw` is const. It stays the same in a frame where the quad is taken from
    // the record.
    mutable int draws = 0;

protected:
    void draw(FrameBuilder& builder, const RenderState& state) const override {
        ++draws;
        Quad::draw(builder, state);
    }
    bool drawsAnewEachFrame() const override { return anew_; }

private:
    bool anew_;
};
}  // namespace

TEST(SubtreeReuse, OnlyWhatChangedIsWalkedAgain) {
    RecordingPainter painter(960, 540);
    Stage stage;
    Sprite still, inner, moving, animated;
    CountedQuad kept, moved, beside, everyFrame(true);
    still.addChild(inner);
    inner.addChild(kept);
    moving.addChild(moved);
    animated.addChild(beside);
    stage.addChild(still);
    stage.addChild(moving);
    stage.render(painter);
    stage.render(painter);  // Nothing changed: the stage is taken whole.

    // Starts at 1 because x is already 0, so each step is a real move. With the first render that
    // makes four draws for `moved`.
    for (int i = 1; i <= 3; ++i) {
        moving.setX(static_cast<float>(i));
        stage.render(painter);
    }
    EXPECT_EQ(kept.draws, 1);
    EXPECT_EQ(moved.draws, 4);  // Its parent moved: its state is another.

    // What draws anew in every frame is walked every frame, its still sibling is not.
    animated.addChild(everyFrame);
    // The new child changes the stage, yet `still` is unchanged and `kept` is not drawn again.
    stage.addChild(animated);
    for (int i = 0; i < 3; ++i) {
        stage.render(painter);
    }
    EXPECT_EQ(everyFrame.draws, 3);
    // Drawn once, in the first of the three frames; after that it comes from the record although
    // its parent is walked.
    EXPECT_EQ(beside.draws, 1);
    EXPECT_EQ(kept.draws, 1);
    // The frame holds all four all the same.
    EXPECT_EQ(stage.lastFrame().vertices.size(), 4 * 6u);

    // Hidden, it draws nothing until shown again, and keeps no one else from being taken whole.
    everyFrame.setVisible(false);
    stage.render(painter);
    // The second frame after hiding would show a count that rises although nothing is drawn.
    stage.render(painter);
    EXPECT_EQ(everyFrame.draws, 3);
    EXPECT_EQ(stage.lastFrame().vertices.size(), 3 * 6u);
    everyFrame.setVisible(true);
    stage.render(painter);
    EXPECT_EQ(everyFrame.draws, 4);
    EXPECT_EQ(stage.lastFrame().vertices.size(), 4 * 6u);
}

}  // namespace platform
