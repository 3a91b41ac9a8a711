/*
 * Starts the whole client on a fake window and a hand-moved clock, and checks its start-up, its
 * frame loop and its shutdown. RG_Root publishes its services in static fields, so the tests read
 * them from there, and those fields are valid only while a root lives. Most tests let the harness
 * bring the client to completion in its constructor and then step frames; those on refused
 * profiles and broken start-up files build a root by hand, because they need the moments before
 * completion. Time moves only when a test steps or displays a frame, which makes frame, tick and
 * draw counts exact.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/DX_MVC.h"
#include "elements/DX_PingBar.h"
#include "elements/DX_ShakeScreen.h"
#include "elements/DX_WaitingMask.h"
#include "engine/base/RG_Root.h"
#include "engine/base/RG_Updater.h"
#include "engine/elements/RG_Confirmation.h"
#include "engine/elements/RG_LayeredSprite.h"
#include "engine/elements/RG_Tooltip.h"
#include "managers/DX_ThemeManager.h"
#include "network/DX_Request.h"
#include "network/DX_Webservice.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/skeleton/ArmatureFactory.h"
#include "platform/skeleton/SkeletonClock.h"
#include "support/ClientHarness.h"
#include "themes/DX_OriginalTheme.h"
#include "themes/DX_Theme.h"
#include "tools/DX_Utils.h"
#include "utils/DX_EmbeddedAssets.h"

namespace {

using testing_support::ClientHarness;

/// Stands for the application root: it notes what exists when the completion signal comes.
class RecordingRoot : public platform::Sprite {
public:
    explicit RecordingRoot(std::vector<std::string>& log) : log_(log) {
        log_.push_back("constructed");
        // The stage must already be published when the application root is constructed. The key
        // made from this object is what the handler later uses to take the listener off again.
        RG_Root::stage->addListener(RG_Root::COMPLETE, {this}, [this](platform::Event&) { onComplete(); });
    }

private:
    // Takes its listener off first, so that a repeated signal cannot add a second entry to the
    // log.
    void onComplete() {
        RG_Root::stage->removeListener(RG_Root::COMPLETE, {this});
        // Each word is added only when its service exists at this moment, so the one string shows
        // what start-up had built by the time of the signal.
        log_.push_back(
            std::string("complete:") + (RG_Root::popUp && RG_Root::confirmation ? " dialogs" : "") +
            (RG_Root::waitingMask && RG_Root::updater->contains(RG_Root::waitingMask) ? " mask" : "") +
            (RG_Root::layers->parent() == nullptr ? " layers-detached" : "") +
            (RG_Root::SHAKER ? " shaker" : "") + (RG_Root::MVC ? " hub" : "") +
            (RG_Root::webservice ? " webservice" : "") + (RG_Root::request ? " request" : "") +
            (RG_Root::themeManager ? " themes" : "") + (RG_Root::particles ? " particles" : "") +
            (RG_Root::notification ? " notification" : "") + (RG_Root::tooltip ? " tooltip" : ""));
    }
    // Belongs to the test, which declares it before the client so that it outlives this root.
    std::vector<std::string>& log_;
};

/// Counts the frames the updater hands on and the milliseconds of each.
struct Ticks : IUpdateable {
    std::vector<std::uint32_t> elapsed;
    void update(std::uint32_t ms) override { elapsed.push_back(ms); }
};

TEST(RootStartUp, BuildsTheServicesBeforeTheApplicationRootAndStartsTheLoopAfterIt) {
    std::vector<std::string> log;
    ClientHarness client([&log] { return std::make_unique<RecordingRoot>(log); });

    // Both entries are there already, since the harness constructor returns only after the
    // completion signal.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "constructed");
    // No "tooltip" at the end: that service is made by the separate setupTooltip call below. The
    // layers are still without a parent during the signal and are attached to the application root
    // after it.
    EXPECT_EQ(
        log[1],
        "complete: dialogs mask layers-detached shaker hub webservice request themes particles notification");
    EXPECT_TRUE(client.root().completed());
    EXPECT_TRUE(client.root().started());
    EXPECT_EQ(RG_Root::layers->parent(), client.root().applicationRoot());
    // Three levels above the animation layer is a container whose child at index 0, the bottom
    // one, must be the root layer.
    EXPECT_EQ(&RG_Root::ANIMATION_LAYER->parent()->parent()->parent()->childAt(0),
              &RG_Root::layers->layerRoot());
    EXPECT_TRUE(RG_Root::stage->hasOverlay()) << "the splash covers the scene until it is removed";
    // The splash does not go by itself when start-up completes; this call is what takes the
    // overlay off.
    RG_Root::removeBackground();
    EXPECT_FALSE(RG_Root::stage->hasOverlay());
    EXPECT_EQ(RG_Root::SO, &client.stores.store("M77"));
    EXPECT_EQ(RG_Root::SITECODE, "MORNAPRACTICE001");

    client.root().setupTooltip();
    ASSERT_NE(RG_Root::tooltip, nullptr);
    EXPECT_EQ(RG_Root::tooltip->tooltipWidth(), 128);
    EXPECT_EQ(RG_Root::tooltip->tooltipHeight(), 64);
}

TEST(RootStartUp, RequestsGoToTheHubsServerAndTheMaskGivesUpOnThemThroughTheFacade) {
    ClientHarness client;
    // The web service was made after the hub, so it hears of the server list.
    RG_Root::MVC->controllerGuest.setServerURLArr({{"127.0.0.1", "8477", "latihan"}});
    ASSERT_TRUE(RG_Root::webservice->configured());
    RG_Root::request->requestCreditBalance("tok");
    ASSERT_EQ(client.http.count(), 1u);
    EXPECT_NE(client.http.last().url.find("127.0.0.1:8477"), std::string::npos);
    EXPECT_TRUE(RG_Root::waitingMask->active());

    // Stops 100 ms short of the limit, so the request must still be pending.
    client.step(DX_WaitingMask::TIMEOUT_TOLERANCE - 100);
    EXPECT_TRUE(client.http.last().pending());
    // Passes the limit by 100 ms. The mask then cancels the request and switches itself off.
    client.step(200);
    EXPECT_TRUE(client.http.last().cancelled());
    EXPECT_FALSE(RG_Root::waitingMask->active());
    EXPECT_FALSE(RG_Root::request->isActive());
    // Allows one more frame for the loss of the connection to reach the dialog.
    client.step(16);
    EXPECT_TRUE(RG_Root::popUp->isShown());
    EXPECT_EQ(RG_Root::popUp->description().text(), "Hubungan dengan server terputus.");
}

TEST(RootStartUp, DialogsPingBarsAndSoundsFollowTheCurrentTheme) {
    ClientHarness client;
    // Built before a theme exists, so its font can only come from the later applyTheme call.
    DX_PingBar ping(60, 20, "-");
    // Kept as a copy, to compare by texture id after applyTheme has run with no theme to apply.
    const platform::Texture plainBox = RG_Root::popUp->yesButton().image().texture();
    EXPECT_EQ(RG_Root::SFX(), nullptr);
    RG_Root::popUp->applyTheme();
    EXPECT_EQ(RG_Root::popUp->yesButton().image().texture().id(), plainBox.id()) << "no theme yet";

    RG_Root::themeManager->registerTheme(std::make_unique<DX_OriginalTheme>(), "original");
    // The theme is picked by the name it was registered under, so registration has to come first.
    RG_Root::themeManager->changeTheme("original");
    const DX_Theme& theme = *RG_Root::themeManager->currentTheme();
    EXPECT_EQ(RG_Root::SFX(), theme.SFX());
    EXPECT_EQ(RG_Root::BGM(), theme.BGM());
    ASSERT_NE(RG_Root::SFX(), nullptr);

    for (RG_Confirmation* dialog : {RG_Root::popUp, RG_Root::confirmation}) {
        // A dialog reads whichever theme is current when applyTheme is called, so it is called
        // again after the change.
        dialog->applyTheme();
        EXPECT_EQ(dialog->yesButton().image().texture().id(), currentThemeTexture("IMG_ButtonSmall").id());
        EXPECT_EQ(dialog->noLabel().format().font, theme.font_1.name);
    }
    ping.applyTheme();
    EXPECT_EQ(ping.text().format().font, theme.font_1.name);
}

TEST(RootStartUp, ScreenshotsAreTheViewportAtOnePixelPerPoint) {
    ClientHarness client;
    // The 960 by 540 window shows the stage at two pixels per point: left half red, right half blue.
    platform::Bitmap& frame = client.window.backBuffer;
    // Filling all bytes with 0xFF makes each pixel opaque; the loop below writes only red, green
    // and blue.
    frame = {960, 540, std::vector<std::uint8_t>(960 * 540 * 4, 0xFF)};
    for (int y = 0; y < 540; ++y) {
        for (int x = 0; x < 960; ++x) {
            // Rows follow each other from the top, with four bytes to a pixel: the pixel at x 1, y
            // 1 starts at byte (960 + 1) * 4 = 3844.
            std::uint8_t* pixel = &frame.rgba[(static_cast<std::size_t>(y) * 960 + x) * 4];
            pixel[0] = x < 480 ? 0xFF : 0;
            pixel[1] = 0;
            pixel[2] = x < 480 ? 0 : 0xFF;
        }
    }
    // At two pixels per point, 960 by 540 pixels shrink to 480 by 270.
    const platform::Bitmap shot = DX_Utils::takeScreenshot();
    ASSERT_EQ(shot.width, 480);
    ASSERT_EQ(shot.height, 270);
    EXPECT_EQ(shot.rgba[0], 0xFF);
    // The blue byte of the last pixel: (269 * 480 + 479) * 4 + 2 = 518398. It lies in the blue
    // half, while byte 0 above is the red of the first pixel.
    EXPECT_EQ(shot.rgba[(269 * 480 + 479) * 4 + 2], 0xFF);
    EXPECT_FALSE(DX_Utils::screenShotnEncodeToBase64().empty());
}

TEST(FrameLoop, SkeletonsMoveInRealTimeWhateverTheTimeScale) {
    ClientHarness client;
    platform::ArmatureFactory factory;
    factory.addSkeletonData("Skeletons", R"(<skeletons frameRate="30"><armature name="Nod">
        <bone name="root"/><animation name="Nod" duration="2">
        <timeline bone="root"><key t="0" x="0"/><key t="2" x="10"/></timeline></animation>
        </armature></skeletons>)");
    // An empty atlas is enough, because only the movement time is checked and nothing is drawn
    // from it.
    factory.addTextureAtlas("Atlas", platform::TextureAtlas(platform::Texture{}, R"(<TextureAtlas/>)"));
    auto armature = factory.buildArmature("Nod", "Skeletons", "Atlas");
    // The frame loop advances this shared clock, so the armature has to be on it before the step.
    platform::SkeletonClock::shared().add(*armature);
    armature->play("Nod");
    // A scale of zero would hold the skeleton still if the loop passed it scaled time.
    client.root().setTimescale(0);
    client.step(500);
    // 500 ms of a two-second animation; the tolerance leaves room for about one 16 ms frame.
    EXPECT_NEAR(armature->movementTime(), 0.5, 0.02);
}

TEST(RootStartUp, TheMaskIsOnTheUpdaterBehindTheShaker) {
    ClientHarness client;
    const std::vector<IUpdateable*>& objects = RG_Root::updater->objects();
    ASSERT_GE(objects.size(), 2u);
    // The order matters because the updater calls its objects in list order: the shaker moves
    // before the mask does. The casts give the base pointers that the updater stores.
    EXPECT_EQ(objects[0], static_cast<IUpdateable*>(RG_Root::SHAKER));
    EXPECT_EQ(objects[1], static_cast<IUpdateable*>(RG_Root::waitingMask));
    // And the frame loop runs what stands on it.
    Ticks ticks;
    RG_Root::updater->add(&ticks);
    client.step(16);
    // A step is cut into frames of 16 ms, so this one gives a single tick.
    EXPECT_EQ(ticks.elapsed.size(), 1u);
}

TEST(RootStartUp, RefusedProfilesAreRetriedOneHundredMillisecondsApart) {
    // The harness probes on construction; the refusals must come first, so these roots are built by hand.
    struct Case {
        std::set<std::string> refused;
        std::string chosen;
        std::int64_t startedAfterMs;
    };
    // A refusal costs one wait of 100 ms before the next profile is tried, so two refusals put the
    // start at about 200 ms.
    const std::vector<Case> cases = {
        {{}, "extended baseline", 0},
        {{"extended baseline"}, "baseline", 100},
        {{"extended baseline", "baseline"}, "constrained baseline", 200},
    };
    for (const Case& c : cases) {
        testing_support::ManualClock clock;
        testing_support::FakeWindow window;
        window.refused = c.refused;
        RG_Platform outside;
        outside.window = &window;
        outside.clock = &clock;
        // The settings are static and read by the root, so they are set before it is built.
        RG_Root::settings = testing_support::practiceSettings();
        RG_Root root(outside, [] { return std::make_unique<platform::Sprite>(); },
                     DX_EmbeddedAssets::startupFiles(), {0, 0, 960, 540}, {});
        std::int64_t startedAt = -1;
        // Frames come every 10 ms until a profile is accepted. Two retries, each up to a frame
        // late, add at most 20 ms, which stays within the tolerance of 25.
        for (std::int64_t t = 0; t <= 400 && startedAt < 0; t += 10) {
            clock.now = t;
            root.displayFrame(t);
            if (!root.profile().empty()) {
                startedAt = t;
            }
        }
        EXPECT_EQ(root.profile(), c.chosen);
        // A delayed call made inside a frame starts counting at the next one: a frame late at most each time.
        EXPECT_NEAR(static_cast<double>(startedAt), static_cast<double>(c.startedAfterMs), 25) << c.chosen;
        // Each refused profile is tried once and the accepted one once: two refusals make three
        // attempts.
        EXPECT_EQ(window.profilesTried.size(), c.refused.size() + 1);
    }
}

TEST(RootStartUp, NoProfileAtAllStopsWithAnErrorNamingTheLast) {
    testing_support::ManualClock clock;
    testing_support::FakeWindow window;
    window.refused = {"extended baseline", "baseline", "constrained baseline"};
    RG_Platform outside;
    outside.window = &window;
    outside.clock = &clock;
    // The start-up files are empty here, and the run must still end on the profile error.
    RG_Root root(outside, [] { return std::make_unique<platform::Sprite>(); }, {}, {0, 0, 960, 540}, {});
    std::string error;
    // The third refusal falls due soon after 200 ms, so 300 ms is enough. The error comes out of
    // displayFrame, not out of the constructor.
    for (std::int64_t t = 0; t <= 300 && error.empty(); t += 10) {
        try {
            root.displayFrame(t);
        } catch (const std::invalid_argument& e) {
            error = e.what();
        }
    }
    EXPECT_EQ(window.profilesTried.size(), 3u);
    EXPECT_EQ(error, "no GPU context could be created for profile constrained baseline");
}

TEST(RootStartUp, AStartUpAtlasWithoutTheBitmapFontStopsWithAnError) {
    testing_support::ManualClock clock;
    testing_support::FakeWindow window;
    RG_Platform outside;
    outside.window = &window;
    outside.clock = &clock;
    RG_Root::settings = testing_support::practiceSettings();
    RG_StartupFiles files = DX_EmbeddedAssets::startupFiles();
    // Names a region that the atlas does not have; everything else about the files stays valid.
    files.bitmapFontRegion = "FONT_Elsewhere";
    std::string error;
    // Construction and frames share one try block, so the error may come from either. Only a
    // runtime_error is caught: the invalid_argument of a refused profile would escape and fail the
    // test.
    try {
        RG_Root root(outside, [] { return std::make_unique<platform::Sprite>(); }, files, {0, 0, 960, 540},
                     {});
        for (std::int64_t t = 0; t <= 100; t += 10) {
            root.displayFrame(t);
        }
    } catch (const std::runtime_error& e) {
        error = e.what();
    }
    EXPECT_EQ(error, "missing bitmap font region FONT_Elsewhere");
}

TEST(RootStartUp, TheViewportIsTheShowAllFitOfTheDevice) {
    struct Case {
        platform::Rect device, expected;
    };
    // The stage is 480 by 270 points and keeps its proportions. At 800 by 270 the height limits
    // the scale to 1, leaving (800 - 480) / 2 = 160 on each side; at 480 by 400 the width does,
    // leaving (400 - 270) / 2 = 65 above and below.
    for (const Case& c : std::vector<Case>{{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
                                           {{0, 0, 800, 270}, {160, 0, 480, 270}},
                                           {{0, 0, 480, 400}, {0, 65, 480, 270}}}) {
        const platform::Rect fit = RG_Root::showAllFit(c.device);
        EXPECT_EQ(fit.x, c.expected.x);
        EXPECT_EQ(fit.y, c.expected.y);
        EXPECT_EQ(fit.width, c.expected.width);
        EXPECT_EQ(fit.height, c.expected.height);
    }
}

TEST(RootStartUp, AResizeRefitsTheDisplayButKeepsTheStartUpViewport) {
    ClientHarness client;
    const platform::Rect atStart = RG_Root::viewPort;
    // The stage's own viewport moves with the window, while the static one keeps the start-up
    // value. Code that needs the current fit has to ask the stage.
    client.window.setWindowSize({800, 270});
    EXPECT_EQ(RG_Root::viewPort.width, atStart.width);
    EXPECT_EQ(client.stage().viewport().x, 160);
}

TEST(RootStartUp, DestroyingTheRootEmptiesTheRegistry) {
    {
        ClientHarness client;
        // Changed from its default of true, so that the check after the block shows a real reset.
        RG_Root::IS_DEVELOPER = false;
        ASSERT_NE(RG_Root::popUp, nullptr);
        ASSERT_TRUE(DX_Utils::stageCapture);
        // Gives the web service an address, so that there is something to clear at shutdown.
        RG_Root::MVC->controllerGuest.setServerURLArr({{"127.0.0.1", "8477", "latihan"}});
    }
    EXPECT_EQ(RG_Root::popUp, nullptr);
    EXPECT_EQ(RG_Root::MVC, nullptr);
    EXPECT_EQ(RG_Root::request, nullptr);
    EXPECT_EQ(RG_Root::themeManager, nullptr);
    EXPECT_FALSE(DX_Utils::stageCapture);
    EXPECT_TRUE(DX_Webservice::SERVER_ADDRESS.empty());
    EXPECT_EQ(RG_Root::layers, nullptr);
    EXPECT_EQ(RG_Root::stage, nullptr);
    EXPECT_EQ(RG_Root::platform, nullptr);
    EXPECT_TRUE(RG_Root::IS_DEVELOPER);
    EXPECT_TRUE(RG_Root::SITECODE.empty());
    // A second client in the same process must start normally, which leftovers in the static
    // fields could prevent.
    ClientHarness again;
    EXPECT_TRUE(again.root().completed());
}

/// Moves a quad of the application's layers on every update, so that no frame equals the one before.
struct Mover : IUpdateable {
    platform::Quad quad{10, 10};
    void update(std::uint32_t) override { quad.setX(quad.x() + 1); }
};

TEST(FrameLoop, ADesktopClientDrawsNothingWhileInactiveButKeepsUpdating) {
    for (const bool mobile : {false, true}) {
        SCOPED_TRACE(mobile ? "mobile" : "desktop");
        RG_BuildSettings settings = testing_support::practiceSettings();
        settings.isMobile = mobile;
        ClientHarness client({}, settings);
        Mover mover;
        RG_Root::layers->layerMiddle().addChild(mover.quad);
        RG_Root::updater->add(&mover);
        Ticks ticks;
        RG_Root::updater->add(&ticks);
        // Two frames of 16 ms, so both lists of ticks below start from 2.
        client.step(32);
        int draws = client.window.draws;

        client.window.listener()->deactivated();
        client.step(160);
        // Ten more frames make twelve ticks on both builds; only the mobile one has also drawn
        // them.
        EXPECT_EQ(ticks.elapsed.size(), 12u);
        EXPECT_EQ(client.window.draws - draws, mobile ? 10 : 0);

        client.window.listener()->activated();
        client.step(32);
        EXPECT_EQ(ticks.elapsed.size(), 14u);
        EXPECT_EQ(client.window.draws - draws, mobile ? 12 : 2);

        // Back in front, the window is painted again even when nothing moved behind it.
        RG_Root::updater->remove(&mover);
        // Lets the picture settle after the last movement, so that the next frames have nothing
        // new to show.
        client.step(16);
        client.window.listener()->deactivated();
        client.step(16);
        client.window.listener()->activated();
        draws = client.window.draws;
        client.step(16);
        // The desktop client repaints once on coming back. The mobile one never stopped drawing,
        // so an unchanged frame costs it no draw.
        EXPECT_EQ(client.window.draws - draws, mobile ? 0 : 1);
    }
}

TEST(FrameLoop, PassesTheRealElapsedTimeWithoutBounds) {
    ClientHarness client;
    Ticks ticks;
    RG_Root::updater->add(&ticks);
    client.frame(3000);  // The first frame counts from the clock's start, whatever came before.
    // Unlike step, frame runs one single frame of the given length, so the ten seconds arrive as
    // one tick, neither cut nor capped.
    client.frame(10000);
    client.frame(16);
    EXPECT_EQ(ticks.elapsed, (std::vector<std::uint32_t>{3000, 10000, 16}));
}

TEST(FrameLoop, ANegativeTimeScaleStopsTheUpdatesAndStopStartCarriesThePause) {
    ClientHarness client;
    Ticks ticks;
    RG_Root::updater->add(&ticks);
    client.frame(16);
    client.root().setTimescale(-2);
    // Negative scales are raised to zero. The next frame still calls the updater, but with 0 ms
    // elapsed.
    EXPECT_EQ(client.root().timescale(), 0);
    client.frame(16);
    client.root().setTimescale(1);
    // No ticks arrive while stopped, yet the time still counts: the first frame after start
    // reports 500 + 500 + 20 = 1020 ms.
    client.root().stop();
    client.frame(500);
    client.frame(500);
    client.root().start();
    client.frame(20);
    EXPECT_EQ(ticks.elapsed, (std::vector<std::uint32_t>{16, 0, 1020}));
}

}  // namespace
