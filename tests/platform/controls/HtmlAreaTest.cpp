/*
 * Exercises an HTML view without a real font or renderer: stub fonts with fixed advances make the
 * layout predictable, and a stub painter stands in for the graphics device. Pages go in through
 * loadHtml, and the results are read back as shown text, content height, scroll position or the
 * vertices and draw calls of a built frame. The font must be registered before a page that uses it
 * is loaded. Pages beyond the limits on nesting and size must fall back to plain text, and outside
 * addresses must be refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "platform/controls/html/HtmlArea.h"
#include "platform/display/Stage.h"
#include "platform/text/Font.h"
#include "support/StubPainter.h"

namespace platform {
namespace {

/// Every character 6 points wide on lines 12 points high; glyphs draw nothing.
class NarrowFont final : public Font {
public:
    // Only the advance is set, so text takes up room in the layout but brings no texture into the
    // frame.
    bool glyph(char32_t, float, float, bool, bool, Glyph& out) override {
        out.advance = 6;
        return true;
    }
    float lineHeight(float) const override { return 12; }
};

/// Every character 5.4 points wide, a whole point short of a whole number twice over; each
/// glyph but the space draws a dot at the pen.
class FractionalFont final : public Font {
public:
    // The caller supplies the texture because making one needs a painter, which the font doesn't
    // have.
    explicit FractionalFont(Texture dot) : dot_(std::move(dot)) {}
    bool glyph(char32_t c, float, float, bool, bool, Glyph& out) override {
        out.advance = 5.4f;
        if (c != U' ') {
            out.box = {0, 0, 1, 1};
            out.texture = dot_;
        }
        return true;
    }
    float lineHeight(float) const override { return 12; }

private:
    Texture dot_;
};

// Builds depth copies of open, then inside, then depth copies of close. With an empty close it
// simply repeats a fragment, as the case of 3000 elements does.
std::string nested(const std::string& open, const std::string& close, int depth, const std::string& inside) {
    std::string page;
    for (int i = 0; i < depth; ++i) {
        page += open;
    }
    page += inside;
    for (int i = 0; i < depth; ++i) {
        page += close;
    }
    return page;
}

class HtmlAreas : public ::testing::Test {
protected:
    HtmlAreas() {
        registerFont("Narrow", std::make_shared<NarrowFont>());
        area.setFontName("Narrow");
        stage.setDeviceSize(480, 270);
    }
    // The registry is shared by the whole process, so the name is taken out again lest it leak
    // into other tests.
    ~HtmlAreas() override { unregisterFont("Narrow"); }

    // Members are destroyed in reverse order, so the area goes before the stage it may have been
    // added to, and both go before the painter.
    support::StubPainter painter;
    Stage stage;
    HtmlArea area{200, 60};
};

TEST_F(HtmlAreas, LaysOutASmallPageWithItsText) {
    area.loadHtml(R"(<html><head><title>t</title><script>alert("no")</script></head><body>
        <div style="background-color:#FF0000; height:10px"></div><h1>Pengumuman</h1><p>Selamat <b>datang</b> &amp; <a href="http://example.com/">baca</a>.</p>
        <table><tr><td>A1</td><td>B1</td></tr></table></body></html>)");
    EXPECT_FALSE(area.showsPlainText());
    // Title and script content are left out, the entity is decoded, and the pieces of text are
    // joined by single spaces, which is why one stands before the full stop.
    EXPECT_EQ(area.shownText(), "Pengumuman Selamat datang & baca . A1 B1");
    EXPECT_GT(area.contentHeight(), 12 * 3);

    // The red box is drawn as a plain fill.
    stage.addChild(area);
    FrameList frame;
    stage.buildFrame(frame);
    bool red = false;
    for (const Vertex& v : frame.vertices) {
        // Vertex colours carry alpha in the top byte, so the page's #FF0000 arrives as 0xFFFF0000.
        red = red || v.color == 0xFFFF0000;
    }
    EXPECT_TRUE(red);
    for (const DrawCall& call : frame.calls) {
        EXPECT_TRUE(call.clipped);
    }
}

TEST_F(HtmlAreas, EachLineBreakEndsALineEvenAnEmptyOne) {
    area.loadHtml("a<br>b");
    const float two = area.contentHeight();
    // Upper case, the self-closing slash, an attribute and the newline between the tags must not
    // change the count: this is two breaks, hence three lines.
    area.loadHtml("a<BR/>\n<br class=\"x\">b");
    const float three = area.contentHeight();
    area.loadHtml("a<br><br><br>b");
    EXPECT_GT(three, two + 10);
    // The third break must add as much height as the second did, so an empty line is as tall as
    // the others.
    EXPECT_NEAR(area.contentHeight() - three, three - two, 0.5);
}

TEST_F(HtmlAreas, WordsStandAsFarApartAsTheFontsOwnSpace) {
    registerFont("Fractional",
                 std::make_shared<FractionalFont>(Texture::fromColor(painter, 1, 1, 0xFFFFFFFF)));
    area.setFontName("Fractional");
    // Fourteen characters at 5.4 points come to 75.6 points, well within the width of 200, so they
    // all stay on one line and can be measured from end to end.
    area.loadHtml("ab cd ef gh ij");
    unregisterFont("Fractional");
    stage.addChild(area);
    FrameList frame;
    stage.buildFrame(frame);
    ASSERT_FALSE(frame.vertices.empty());
    float first = frame.vertices.front().x;
    float last = first;
    for (const Vertex& v : frame.vertices) {
        first = std::min(first, v.x);
        last = std::max(last, v.x);
    }
    // The last dot's right edge: 13 advances and its own point after the first dot's left edge.
    // Words measured in whole points rounded up would stand 0.6 points further apart at each
    // word and each space.
    EXPECT_NEAR(last - first, 13 * 5.4f + 1, 1.0f);
}

TEST_F(HtmlAreas, HostilePagesFallBackToPlainTextQuickly) {
    struct Case {
        const char* name;
        std::string html;
    };
    // Each page goes past a different limit: table nesting, element nesting, number of elements
    // and amount of text. Each also holds the word "deep", at the innermost level or at the end,
    // to show that the fallback keeps the text.
    const Case cases[] = {
        {"tables 30 deep", nested("<table><tr><td>", "</td></tr></table>", 30, "deep")},
        {"elements 100 deep", nested("<div>", "</div>", 100, "deep")},
        {"3000 elements", nested("<i>", "</i>", 1, "deep") + nested("<b>x</b>", "", 3000, "")},
        {"70 KiB of text", "<p>" + std::string(70 * 1024, 'a') + " deep</p>"},
    };
    for (const Case& c : cases) {
        // The steady clock is not moved by changes to the system time, which could otherwise upset
        // the measurement.
        auto started = std::chrono::steady_clock::now();
        area.loadHtml(c.html);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_TRUE(area.showsPlainText()) << c.name;
        EXPECT_LT(seconds, 1.0) << c.name;
        EXPECT_NE(area.shownText().find("deep"), std::string::npos) << c.name;
        // The fallback shows the text without its tags, not the page source.
        EXPECT_EQ(area.shownText().find('<'), std::string::npos) << c.name;
    }
    // Tables nested within the limit are laid out as tables.
    area.loadHtml(nested("<table><tr><td>", "</td></tr></table>", 3, "shallow"));
    EXPECT_FALSE(area.showsPlainText());
    EXPECT_EQ(area.shownText(), "shallow");
}

TEST_F(HtmlAreas, FetchesNothingAndShowsOnlyPicturesGivenToIt) {
    // The picture is registered under its name before the page loads, so that the src "logo" can
    // be matched to it.
    area.addImage("logo", Texture::fromColor(painter, 30, 20, 0xFF00FF00));
    // The raw string needs its own delimiter because the page contains a closing bracket followed
    // by a quote, which would end a plain one.
    area.loadHtml(R"page(<link rel="stylesheet" href="http://example.com/a.css">
        <img src="logo"><img src="https://example.com/track.png"><img src="file:///etc/passwd">
        <div style="background-image:url(http://example.com/bg.png)">x</div>)page");
    const auto& refused = area.refusedUrls();
    for (const char* url : {"https://example.com/track.png", "file:///etc/passwd"}) {
        EXPECT_NE(std::find(refused.begin(), refused.end(), url), refused.end()) << url;
    }
    EXPECT_EQ(std::find(refused.begin(), refused.end(), "logo"), refused.end());
    stage.addChild(area);
    FrameList frame;
    stage.buildFrame(frame);
    // The narrow font's glyphs have no texture, so a textured call points to the logo.
    bool logo = std::any_of(frame.calls.begin(), frame.calls.end(),
                            [](const DrawCall& call) { return call.texture != 0; });
    EXPECT_TRUE(logo);
}

TEST_F(HtmlAreas, ScrollsByDragAndWheelWithinThePage) {
    std::string page;
    for (int i = 0; i < 20; ++i) {
        page += "<p>line " + std::to_string(i) + "</p>";
    }
    area.setPosition(100, 100);
    stage.addChild(area);
    area.loadHtml(page);
    // The page must scroll further than the 40 points dragged below, or the end of the page would
    // cut the drag short.
    ASSERT_GT(area.maxScrollY(), 100);

    // The area covers x 100 to 300 and y 100 to 160, so the drag stays inside it. Moving the
    // finger up by 40 points scrolls the page down by 40.
    stage.touchBegan(0, {150, 150});
    stage.touchMoved(0, {150, 110});
    stage.touchEnded(0, {150, 110});
    EXPECT_FLOAT_EQ(area.scrollY(), 40);

    stage.wheel(1, {150, 150});  // away from the player: back up
    EXPECT_FLOAT_EQ(area.scrollY(), 40 - HtmlArea::kWheelStep);
    stage.wheel(1, {10, 10});  // elsewhere on the stage
    EXPECT_FLOAT_EQ(area.scrollY(), 40 - HtmlArea::kWheelStep);
    // A huge turn of the wheel must stop at the end of the page.
    stage.wheel(-1000, {150, 150});
    EXPECT_FLOAT_EQ(area.scrollY(), area.maxScrollY());
}

TEST_F(HtmlAreas, ShowsOverTheStageWherePlacedInDevicePixels) {
    stage.setDeviceSize(960, 540);  // two device pixels a point
    Sprite scene;
    stage.addChild(scene);
    // The rectangle is in device pixels and is halved for the stage: 80, 100, 800 and 356 become
    // 40, 50, 400 and 178.
    area.showOver(stage, {80, 100, 800, 356});
    // The scene has index 0, so index 1 puts the area in front of it.
    EXPECT_EQ(stage.childIndex(area), 1);
    EXPECT_FLOAT_EQ(area.x(), 40);
    EXPECT_FLOAT_EQ(area.y(), 50);
    EXPECT_FLOAT_EQ(area.width(), 400);
    EXPECT_FLOAT_EQ(area.height(), 178);
}

}  // namespace
}  // namespace platform
