#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "elements/DX_ShakeScreen.h"
#include "elements/DX_WaitingMask.h"
#include "engine/base/RG_Root.h"
#include "engine/base/RG_Updater.h"
#include "engine/elements/RG_Confirmation.h"
#include "engine/elements/RG_LayeredSprite.h"
#include "platform/display/Stage.h"
#include "support/ClientHarness.h"
#include "utils/DX_EmbeddedAssets.h"

namespace {

using testing_support::ClientHarness;

/// Stands for the application root: it notes what exists when the completion signal comes.
class RecordingRoot : public platform::Sprite {
public:
    explicit RecordingRoot(std::vector<std::string>& log) : log_(log) {
        log_.push_back("constructed");
        RG_Root::stage->addListener(RG_Root::COMPLETE, {this}, [this](platform::Event&) { onComplete(); });
    }

private:
    void onComplete() {
        RG_Root::stage->removeListener(RG_Root::COMPLETE, {this});
        log_.push_back(
            std::string("complete:") + (RG_Root::popUp && RG_Root::confirmation ? " dialogs" : "") +
            (RG_Root::waitingMask && RG_Root::updater->contains(RG_Root::waitingMask) ? " mask" : "") +
            (RG_Root::layers->parent() == nullptr ? " layers-detached" : "") +
            (RG_Root::SHAKER ? " shaker" : ""));
    }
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

    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "constructed");
    EXPECT_EQ(log[1], "complete: dialogs mask layers-detached shaker");
    EXPECT_TRUE(client.root().completed());
    EXPECT_TRUE(client.root().started());
    EXPECT_EQ(RG_Root::layers->parent(), client.root().applicationRoot());
    EXPECT_EQ(&RG_Root::ANIMATION_LAYER->parent()->parent()->parent()->childAt(0),
              &RG_Root::layers->layerRoot());
    EXPECT_TRUE(RG_Root::stage->hasOverlay()) << "the splash covers the scene until it is removed";
    RG_Root::removeBackground();
    EXPECT_FALSE(RG_Root::stage->hasOverlay());
    EXPECT_EQ(RG_Root::SO, &client.stores.store("M77"));
    EXPECT_EQ(RG_Root::SITECODE, "MORNAPRACTICE001");
}

TEST(RootStartUp, TheMaskIsOnTheUpdaterBehindTheShaker) {
    ClientHarness client;
    Ticks ticks;
    RG_Root::updater->add(&ticks);
    client.step(16);
    EXPECT_EQ(ticks.elapsed.size(), 1u);
    EXPECT_TRUE(RG_Root::updater->contains(RG_Root::SHAKER));
}

TEST(RootStartUp, RefusedProfilesAreRetriedOneHundredMillisecondsApart) {
    // The harness probes on construction; the refusals must come first, so these roots are built by hand.
    struct Case {
        std::set<std::string> refused;
        std::string chosen;
        std::int64_t startedAfterMs;
    };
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
        RG_Root::settings = testing_support::practiceSettings();
        RG_Root root(outside, [] { return std::make_unique<platform::Sprite>(); },
                     DX_EmbeddedAssets::startupFiles(), {0, 0, 960, 540}, {});
        std::int64_t startedAt = -1;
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
    RG_Root root(outside, [] { return std::make_unique<platform::Sprite>(); }, {}, {0, 0, 960, 540}, {});
    std::string error;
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

TEST(RootStartUp, TheViewportIsTheShowAllFitOfTheDevice) {
    struct Case {
        platform::Rect device, expected;
    };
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
    client.window.setWindowSize({800, 270});
    EXPECT_EQ(RG_Root::viewPort.width, atStart.width);
    EXPECT_EQ(client.stage().viewport().x, 160);
}

TEST(RootStartUp, DestroyingTheRootEmptiesTheRegistry) {
    {
        ClientHarness client;
        RG_Root::IS_DEVELOPER = false;
        ASSERT_NE(RG_Root::popUp, nullptr);
    }
    EXPECT_EQ(RG_Root::popUp, nullptr);
    EXPECT_EQ(RG_Root::layers, nullptr);
    EXPECT_EQ(RG_Root::stage, nullptr);
    EXPECT_EQ(RG_Root::platform, nullptr);
    EXPECT_TRUE(RG_Root::IS_DEVELOPER);
    EXPECT_TRUE(RG_Root::SITECODE.empty());
    ClientHarness again;
    EXPECT_TRUE(again.root().completed());
}

TEST(FrameLoop, PassesTheRealElapsedTimeWithoutBounds) {
    ClientHarness client;
    Ticks ticks;
    RG_Root::updater->add(&ticks);
    client.frame(3000);  // The first frame counts from the clock's start, whatever came before.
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
    EXPECT_EQ(client.root().timescale(), 0);
    client.frame(16);
    client.root().setTimescale(1);
    client.root().stop();
    client.frame(500);
    client.frame(500);
    client.root().start();
    client.frame(20);
    EXPECT_EQ(ticks.elapsed, (std::vector<std::uint32_t>{16, 0, 1020}));
}

}  // namespace
