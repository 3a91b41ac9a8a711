#include <gtest/gtest.h>

#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/window/Window.h"

namespace platform {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kGrey = 0xFF404040;

/// The colour of one pixel of a capture, as 0xRRGGBB.
std::uint32_t pixel(const Bitmap& shot, int x, int y) {
    const std::uint8_t* p = &shot.rgba[(static_cast<std::size_t>(y) * shot.width + x) * 4];
    return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

bool near(std::uint32_t a, std::uint32_t b, int tolerance = 3) {
    for (int shift : {0, 8, 16}) {
        int ca = static_cast<int>((a >> shift) & 0xFF);
        int cb = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(ca - cb) > tolerance) {
            return false;
        }
    }
    return true;
}

/// Appends a rectangle as two triangles, in one draw call of its own.
void addQuad(FrameList& frame, Rect r, std::uint32_t color, TextureId texture = 0,
             BlendMode blend = BlendMode::Normal, const Rect* clip = nullptr, bool mirrored = false) {
    DrawCall call;
    call.texture = texture;
    call.blend = blend;
    call.firstVertex = static_cast<std::uint32_t>(frame.vertices.size());
    call.vertexCount = 6;
    if (clip != nullptr) {
        call.clipped = true;
        call.clip = *clip;
    }
    // Mirrored: turned half a turn in the texture, as a picture flipped both ways is.
    const float from = mirrored ? 1 : 0;
    const float to = 1 - from;
    Vertex tl{r.x, r.y, from, from, color};
    Vertex tr{r.right(), r.y, to, from, color};
    Vertex bl{r.x, r.bottom(), from, to, color};
    Vertex br{r.right(), r.bottom(), to, to, color};
    frame.vertices.insert(frame.vertices.end(), {tl, tr, bl, tr, br, bl});
    frame.calls.push_back(call);
}

/// A 4 by 4 texture of four 2 by 2 blocks: red, green on top; blue, half-transparent white
/// below. (SDL's software driver samples a texture of 2 by 2 texels wrongly.)
Bitmap checker() {
    const std::uint8_t blocks[4][4] = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 128}};
    Bitmap b{4, 4, {}};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const std::uint8_t* c = blocks[(y / 2) * 2 + x / 2];
            b.rgba.insert(b.rgba.end(), c, c + 4);
        }
    }
    return b;
}

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs a display";
        }
    }
    std::unique_ptr<Window> open(Size size = {480, 270}) {
        WindowOptions options;
        options.size = size;
        return Window::open(options);
    }
};

TEST_F(WindowTest, OpensAtTheLargestStageMultipleThatFitsThreeQuartersOfTheDisplay) {
    auto window = open({});
    EXPECT_EQ(window->videoDriver(), "x11");
    EXPECT_TRUE(window->hasDisplay());
    // The test display is 1920 by 1080: three quarters hold three stages across.
    EXPECT_EQ(window->fullScreenSize(), (Size{1440, 810}));
    EXPECT_EQ(window->windowSize(), (Size{1440, 810}));
    EXPECT_EQ(window->viewport(), (Rect{0, 0, 1440, 810}));
}

TEST(WindowSize, ChoosesAWholeMultipleOfTheStage) {
    struct Case {
        Size display;
        Size window;
    };
    const Case cases[] = {
        {{1920, 1080}, {1440, 810}},   // three quarters hold three stages
        {{1366, 768}, {960, 540}},     // three quarters hold one: still two, since two fit
        {{3840, 2160}, {1920, 1080}},  // never more than four
        {{800, 600}, {480, 270}},      // two do not fit at all
        {{2560, 1080}, {1440, 810}},   // the height decides
    };
    for (const Case& c : cases) {
        EXPECT_EQ(initialWindowSize(c.display), c.window) << c.display.width << "x" << c.display.height;
    }
}

TEST_F(WindowTest, EveryProfileDrawsTheSameScene) {
    for (const GpuProfile& profile : kGpuProfiles) {
        SCOPED_TRACE(std::string(profile.name));
        auto window = open();
        ASSERT_TRUE(window->tryProfile(profile.name));
        EXPECT_EQ(window->profile(), profile.name);
        ASSERT_EQ(window->outputWidth(), 480);
        ASSERT_EQ(window->outputHeight(), 270);

        TextureId tex = window->createTexture(checker(), false);
        FrameList frame;
        frame.clearColor = kGrey;
        addQuad(frame, {10, 10, 100, 100}, kRed);
        addQuad(frame, {200, 10, 100, 100}, kWhite, tex);
        // Tinted: the texture's red texel times a half-green tint gives black, its white one half green.
        addQuad(frame, {320, 10, 100, 100}, 0xFF00FF00, tex);
        // A blue square clipped to its left half.
        Rect clip{10, 150, 50, 100};
        addQuad(frame, {10, 150, 100, 100}, kBlue, 0, BlendMode::Normal, &clip);
        // Half-transparent white over red gives pink; additive green over red gives yellow.
        addQuad(frame, {150, 150, 100, 100}, kRed);
        addQuad(frame, {150, 150, 50, 100}, 0x80FFFFFF);
        addQuad(frame, {200, 150, 50, 100}, kGreen, 0, BlendMode::Add);
        addQuad(frame, {340, 150, 100, 100}, kWhite, tex, BlendMode::Normal, nullptr, true);
        window->draw(frame);

        Bitmap shot = window->captureBackBuffer();
        ASSERT_EQ(shot.width, 480);
        ASSERT_EQ(shot.height, 270);
        struct Sample {
            int x, y;
            std::uint32_t rgb;
            const char* what;
        };
        const Sample samples[] = {
            {5, 5, 0x404040, "clear colour"},
            {60, 60, 0xFF0000, "plain triangle"},
            {225, 35, 0xFF0000, "texel top left"},
            {275, 35, 0x00FF00, "texel top right"},
            {225, 85, 0x0000FF, "texel bottom left"},
            {275, 85, 0xA0A0A0, "half-transparent texel over grey"},
            {345, 35, 0x000000, "red texel tinted green"},
            {395, 35, 0x00FF00, "green texel tinted green"},
            {30, 200, 0x0000FF, "inside the clip"},
            {80, 200, 0x404040, "outside the clip"},
            {175, 200, 0xFF8080, "straight alpha blend"},
            {225, 200, 0xFFFF00, "additive blend"},
            {365, 175, 0xA0A0A0, "mirrored top left"},
            {415, 175, 0x0000FF, "mirrored top right"},
            {365, 225, 0x00FF00, "mirrored bottom left"},
            {415, 225, 0xFF0000, "mirrored bottom right"},
        };
        for (const Sample& s : samples) {
            EXPECT_TRUE(near(pixel(shot, s.x, s.y), s.rgb, 4))
                << s.what << ": " << std::hex << pixel(shot, s.x, s.y) << " instead of " << s.rgb;
        }
    }
}

TEST_F(WindowTest, SmoothTexturesDoNotDarkenAtTheirTransparentEdges) {
    for (const GpuProfile& profile : kGpuProfiles) {
        SCOPED_TRACE(std::string(profile.name));
        auto window = open();
        ASSERT_TRUE(window->tryProfile(profile.name));
        // An opaque white texel beside a transparent black one, and one above two transparent
        // rows, stretched so that filtering blends across the edge.
        struct Edge {
            Bitmap pixels;
            Rect drawn;
            int x, y, dx, dy;  ///< The first sample and the step to the next.
        };
        const Edge edges[] = {
            {{2, 1, {255, 255, 255, 255, 0, 0, 0, 0}}, {0, 0, 400, 100}, 0, 50, 25, 0},
            {{1, 3, {255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0}}, {0, 0, 100, 270}, 50, 0, 0, 15},
        };
        for (const Edge& edge : edges) {
            TextureId tex = window->createTexture(edge.pixels, true);
            FrameList frame;
            frame.clearColor = kWhite;
            addQuad(frame, edge.drawn, kWhite, tex);
            window->draw(frame);
            Bitmap shot = window->captureBackBuffer();
            for (int x = edge.x, y = edge.y; x < edge.drawn.right() && y < edge.drawn.bottom();
                 x += edge.dx, y += edge.dy) {
                EXPECT_TRUE(near(pixel(shot, x, y), 0xFFFFFF, 2))
                    << "at " << x << ", " << y << ": " << std::hex << pixel(shot, x, y);
            }
        }
    }
}

TEST_F(WindowTest, TexturesComeBackAfterTheContextIsLost) {
    auto window = open();
    // Made before there is a painter at all, as the start-up may: uploaded once there is one.
    TextureId tex = window->createTexture(checker(), false);
    ASSERT_TRUE(window->tryProfile("extended baseline"));
    FrameList frame;
    addQuad(frame, {0, 0, 100, 100}, kWhite, tex);

    window->simulateContextLoss();
    window->pumpEvents();
    EXPECT_EQ(window->contextRestores(), 1);
    window->draw(frame);
    Bitmap shot = window->captureBackBuffer();
    EXPECT_EQ(pixel(shot, 25, 25), 0xFF0000u);
    EXPECT_EQ(pixel(shot, 75, 25), 0x00FF00u);
    EXPECT_EQ(pixel(shot, 25, 75), 0x0000FFu);

    // Falling back to another profile brings the textures along too.
    ASSERT_TRUE(window->tryProfile("constrained baseline"));
    window->draw(frame);
    EXPECT_EQ(pixel(window->captureBackBuffer(), 75, 25), 0x00FF00u);
}

// A picture of a frame not yet shown is drawn off the screen: the frame presented stays the last.
TEST_F(WindowTest, AFrameIsCapturedWithoutBeingPresented) {
    auto window = open();
    ASSERT_TRUE(window->tryProfile("extended baseline"));
    FrameList shown;
    addQuad(shown, {0, 0, 100, 100}, 0xFFFF0000);
    window->draw(shown);
    FrameList next;
    addQuad(next, {0, 0, 100, 100}, 0xFF00FF00);
    EXPECT_EQ(pixel(window->captureFrame(next), 50, 50), 0x00FF00u);
    EXPECT_EQ(pixel(window->captureBackBuffer(), 50, 50), 0xFF0000u);
}

TEST_F(WindowTest, ADeferredTextureIsMadeWhenFirstDrawnAndAgainAfterALostContext) {
    auto window = open();
    ASSERT_TRUE(window->tryProfile("extended baseline"));
    // Before the first frame a few would begin at once.
    window->draw(FrameList{});
    int made = 0;
    const PixelSource source = [&made] {
        ++made;
        return std::optional<Bitmap>(checker());
    };
    TextureId drawn = window->createDeferredTexture(4, 4, source, false, {});
    TextureId waiting = window->createDeferredTexture(4, 4, source, false, {});
    TextureId failing =
        window->createDeferredTexture(4, 4, [] { return std::optional<Bitmap>(); }, false, {});
    EXPECT_EQ(made, 0);

    FrameList frame;
    addQuad(frame, {0, 0, 100, 100}, kWhite, drawn);
    addQuad(frame, {100, 0, 100, 100}, kWhite, failing);
    frame.clearColor = kGrey;
    window->draw(frame);
    EXPECT_EQ(made, 1);
    Bitmap shot = window->captureBackBuffer();
    EXPECT_EQ(pixel(shot, 75, 25), 0x00FF00u);
    EXPECT_EQ(pixel(shot, 150, 50), 0x404040u) << "a source that fails draws nothing";

    window->simulateContextLoss();
    window->pumpEvents();
    window->draw(frame);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(pixel(window->captureBackBuffer(), 25, 75), 0x0000FFu);

    // Quiet frames make the one left, the texture that was not drawn yet, in the background.
    while (window->prepareDeferred()) {
    }
    EXPECT_EQ(made, 3);
    window->destroyTexture(waiting);
}

// A texture made from rows, band by band, is the texture made from the whole picture: a
// smooth one is bled across the bands' edges as across any other rows, which shows where it
// is drawn magnified. Rows that fail leave the whole picture to make it.
TEST_F(WindowTest, ATextureMadeFromRowsDrawsAsTheWholePictureDoes) {
    auto window = open();
    ASSERT_TRUE(window->tryProfile("extended baseline"));
    window->draw(FrameList{});
    // Three texels wide, 130 rows: visible rows now and then, each in a colour of its own,
    // the rows between them transparent; a band ends after row 64 and the next begins.
    Bitmap picture{3, 130, std::vector<std::uint8_t>(3 * 130 * 4, 0)};
    for (int y : {0, 30, 62, 64, 67, 100, 129}) {
        for (int x = 0; x < 3; ++x) {
            std::uint8_t* texel = &picture.rgba[(static_cast<std::size_t>(y) * 3 + x) * 4];
            texel[0] = static_cast<std::uint8_t>(y);
            texel[1] = static_cast<std::uint8_t>(255 - y);
            texel[2] = static_cast<std::uint8_t>(60 * x);
            texel[3] = 200;
        }
    }
    int wholes = 0;
    const PixelSource whole = [&] {
        ++wholes;
        return std::optional<Bitmap>(picture);
    };
    const PixelRows rows = [&](const RowSink& row) {
        for (int y = 0; y < picture.height; ++y) {
            row(std::span(picture.rgba).subspan(static_cast<std::size_t>(y) * 12, 12));
        }
        return true;
    };
    const PixelRows failing = [](const RowSink&) {
        return false;
    };
    auto drawn = [&](PixelRows how) {
        const TextureId texture = window->createDeferredTexture(3, 130, whole, true, std::move(how));
        FrameList frame;
        frame.clearColor = kGrey;
        // A texel becomes a pixel and a half across and two pixels down, so the filter blends
        // each visible row with the rows beside it.
        addQuad(frame, {0, 0, 4.5f, 260}, kWhite, texture);
        window->draw(frame);
        Bitmap shot = window->captureBackBuffer();
        window->destroyTexture(texture);
        return shot;
    };
    const Bitmap fromWhole = drawn({});
    ASSERT_EQ(wholes, 1);
    const Bitmap fromRows = drawn(rows);
    EXPECT_EQ(wholes, 1) << "made from its rows alone";
    for (int y = 0; y < 260; ++y) {
        for (int x = 0; x < 5; ++x) {
            ASSERT_EQ(pixel(fromRows, x, y), pixel(fromWhole, x, y)) << x << "," << y;
        }
    }
    const Bitmap afterFailure = drawn(failing);
    EXPECT_EQ(wholes, 2);
    EXPECT_EQ(pixel(afterFailure, 1, 129), pixel(fromWhole, 1, 129));
}

TEST_F(WindowTest, AnUnknownProfileIsUnsupportedAndLeavesNoPainter) {
    auto window = open();
    ASSERT_TRUE(window->tryProfile("baseline"));
    EXPECT_FALSE(window->tryProfile("ultra"));
    EXPECT_EQ(window->profile(), "");
    EXPECT_TRUE(window->captureBackBuffer().rgba.empty());
}

class RecordingListener : public InputListener {
public:
    void touchBegan(int id, Point at) override { touches.push_back({id, 'B', at}); }
    void touchMoved(int id, Point at) override { touches.push_back({id, 'M', at}); }
    void touchEnded(int id, Point at) override { touches.push_back({id, 'E', at}); }
    void mouseHover(Point) override {}
    void mouseLeft() override {}
    void wheel(float, Point) override {}
    void rightButtonDown(Point) override {}
    void rightButtonUp(Point) override {}
    void keyDown(const KeyPress& key) override { keys.push_back(key.keyCode); }
    void keyUp(const KeyPress&) override {}
    void text(std::string_view) override {}
    void closeRequested() override { ++closeRequests; }
    void resized(int w, int h) override { surface = {w, h}; }
    void activated() override { focus.push_back(true); }
    void deactivated() override { focus.push_back(false); }

    struct Touched {
        int id;
        char phase;
        Point at;
        friend bool operator==(const Touched&, const Touched&) = default;
    };
    std::vector<Touched> touches;
    std::vector<int> keys;
    int closeRequests = 0;
    Size surface;
    std::vector<bool> focus;  ///< True for each focus gained, false for each lost.
};

TEST_F(WindowTest, AResizeRefitsTheStageWithBarsAtTheSides) {
    auto window = open();
    ASSERT_TRUE(window->tryProfile("baseline"));
    RecordingListener listener;
    window->setInputListener(&listener);
    window->setWindowSize({800, 270});
    for (int i = 0; i < 50 && listener.surface.width != 800; ++i) {
        window->waitForEvent(20);
        window->pumpEvents();
    }
    EXPECT_EQ(listener.surface, (Size{800, 270}));
    EXPECT_EQ(window->viewport(), (Rect{160, 0, 480, 270}));

    // Drawn with a black clear colour, the bars stay black around a white stage.
    FrameList frame;
    addQuad(frame, window->viewport(), kWhite);
    window->draw(frame);
    Bitmap shot = window->captureBackBuffer();
    ASSERT_EQ(shot.width, 800);
    EXPECT_EQ(pixel(shot, 100, 100), 0x000000u);
    EXPECT_EQ(pixel(shot, 400, 100), 0xFFFFFFu);
    EXPECT_EQ(pixel(shot, 700, 100), 0x000000u);
}

/// Real input through the X server: the pointer and the keyboard of the test display.
bool xdotool(const std::string& arguments) {
    return std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str()) == 0;
}

TEST_F(WindowTest, AClickArrivesOnceAsATouchAndKeysAsStageKeyCodes) {
    WindowOptions options;
    options.title = "Varno input test";
    options.size = {480, 270};
    auto window = Window::open(options);
    ASSERT_TRUE(window->tryProfile("baseline"));
    RecordingListener listener;
    window->setInputListener(&listener);
    window->draw({});
    window->pumpEvents();
    // Raised above the windows of tests running beside this one, since all open centred.
    ASSERT_TRUE(
        xdotool("search --sync --name '^Varno input test$' windowraise windowfocus "
                "mousemove --window %1 100 50 click 1 key a F11"));
    for (int i = 0; i < 50 && listener.keys.size() < 2; ++i) {
        window->waitForEvent(20);
        window->pumpEvents();
    }
    EXPECT_EQ(listener.touches,
              (std::vector<RecordingListener::Touched>{{0, 'B', {100, 50}}, {0, 'E', {100, 50}}}));
    EXPECT_EQ(listener.keys, (std::vector<int>{'A', Key::F11}));
}

TEST_F(WindowTest, TakingAndLosingTheFocusActivatesAndDeactivates) {
    WindowOptions options;
    options.title = "Varno focus test";
    options.size = {480, 270};
    auto window = Window::open(options);
    ASSERT_TRUE(window->tryProfile("baseline"));
    RecordingListener listener;
    window->setInputListener(&listener);
    window->draw({});
    window->pumpEvents();
    const auto pumpUntil = [&](bool active) {
        for (int i = 0; i < 50 && (listener.focus.empty() || listener.focus.back() != active); ++i) {
            window->waitForEvent(20);
            window->pumpEvents();
        }
    };
    ASSERT_TRUE(xdotool("search --sync --name '^Varno focus test$' windowraise windowfocus --sync"));
    pumpUntil(true);
    ASSERT_FALSE(listener.focus.empty());
    EXPECT_TRUE(listener.focus.back());

    // The display's root window stands for another application taking the keyboard.
    ASSERT_TRUE(xdotool("search --maxdepth 0 --name '' windowfocus"));
    pumpUntil(false);
    EXPECT_FALSE(listener.focus.back());
}

}  // namespace
}  // namespace platform
