/*
 * Checks how panels and screens show and hide, and how the screen manager moves from one screen to
 * another. A change hides the current screen, swaps it for the target and shows that one, each
 * half lasting as long as the panel's 0.25 s timeline. Event logs record the order of the phases,
 * and a listening flag on each panel shows which screen may react to input. The tests step the
 * client's clock to stop in the middle of a hide or a show and see what a further change does
 * there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/RG_Component.h"
#include "engine/base/RG_Root.h"
#include "engine/base/RG_Screen.h"
#include "engine/base/RG_Updater.h"
#include "engine/elements/RG_LayeredSprite.h"
#include "engine/events/RG_TransitionEvent.h"
#include "engine/events/RG_ViewEvent.h"
#include "engine/managers/RG_ScreenManager.h"
#include "engine/tools/RG_DebugTrace.h"
#include "engine/transition/RG_ScreenTransitionStandard.h"
#include "platform/tween/Timeline.h"
#include "support/ClientHarness.h"

namespace {

using testing_support::ClientHarness;

/// Records the view events it sees, in order.
struct EventLog {
    std::vector<std::string> events;
    void watch(platform::EventDispatcher& view) {
        for (const char* type : {RG_ViewEvent::SHOW_STARTED, RG_ViewEvent::SHOW_COMPLETED,
                                 RG_ViewEvent::HIDE_STARTED, RG_ViewEvent::HIDE_COMPLETED}) {
            // The key joins this log with the address of the type name, so the four listeners on
            // one view stay distinct.
            view.addListener(type, {this, {reinterpret_cast<std::uintptr_t>(type), 0}},
                             [this](platform::Event& e) { events.push_back(e.type()); });
        }
    }
};

/// A panel as the application builds them: it pops in and out in 0.25 s.
class Panel : public RG_Component {
public:
    // The hidden and shown locations are the same point, so the panel does not slide; only the
    // look of the pop changes.
    Panel() : RG_Component(platform::Point{10, 20}, platform::Point{10, 20}) {
        initTimeline(0.25, 0.25, popHidden(), popShown());
    }
    void addListeners() override { listening = true; }
    void removeListeners() override { listening = false; }
    void update(std::uint32_t) override {}
    // Set only by the two calls above, so the tests can tell from outside whether the panel is
    // attached.
    bool listening = false;
};

/// A screen of one panel that attaches its listeners when its show completes.
class OnePanelScreen : public RG_Screen {
public:
    OnePanelScreen() {
        setTransition(std::make_unique<RG_ScreenTransitionStandard>(1, 1));
        addComponent(panel);
        // Starts with the listeners off, so that a screen does not react before its first show has
        // completed.
        removeListeners();
    }

    void update(std::uint32_t elapsed) override {
        RG_Screen::update(elapsed);
        // Notes nothing until a test supplies a list.
        if (updates != nullptr) {
            updates->push_back(alias());
        }
    }

    Panel panel;
    std::vector<std::string>* updates = nullptr;  ///< Where each update notes the alias.

protected:
    void onShowCompleteHandler() override {
        // The base handler runs first, so the screen counts as shown before its listeners go on.
        RG_Screen::onShowCompleteHandler();
        addListeners();
    }
};

TEST(Views, ShowWithoutAnimationReachesTheShownLookAtOnce) {
    ClientHarness client;
    Panel panel;
    EventLog log;
    log.watch(panel);
    panel.setToHiddenPosition();
    // The two numbers do not place the panel: it ends on its own shown location of 10, 20.
    panel.show(300, 300);
    EXPECT_EQ(log.events, (std::vector<std::string>{"show_started", "show_completed"}));
    EXPECT_EQ(panel.x(), 10);
    EXPECT_EQ(panel.y(), 20);
    EXPECT_EQ(panel.alpha(), 1);
    EXPECT_EQ(panel.scaleX(), 1);

    // And again after a hide: each jump reaches its end look, not only the first.
    platform::Sprite holder;
    // A panel without a parent only traces on hide, so it needs a container before the next call.
    holder.addChild(panel);
    panel.hide();
    EXPECT_EQ(panel.scaleX(), 0.75F);
    panel.show(300, 300);
    EXPECT_EQ(panel.alpha(), 1);
    EXPECT_EQ(panel.scaleX(), 1);
}

TEST(Views, HideOffTheDisplayOnlyTraces) {
    ClientHarness client;
    Panel panel;
    EventLog log;
    log.watch(panel);
    std::vector<std::string> traced;
    setRgTraceSink([&traced](std::string_view line) { traced.emplace_back(line); });
    panel.hide(true);
    // Twice the length of the hide, so an animation started by mistake would have left events in
    // the log.
    client.step(500);
    // The sink refers to a local list, so it is removed before the test ends.
    setRgTraceSink({});
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(traced, (std::vector<std::string>{"dont have parent"}));
}

TEST(Views, InitTimelineNeedsBothLocations) {
    struct Bare : RG_Component {
        // Lacks only the hidden location; one missing of the two is enough to be refused.
        Bare() : RG_Component(std::nullopt, platform::Point{0, 0}) {}
        void build() { initTimeline(0.25, 0.25, popHidden(), popShown()); }
    };
    Bare bare;
    // The inner block checks the text and throws again, so that the outer check still sees the
    // type.
    EXPECT_THROW(
        {
            try {
                bare.build();
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(
                    e.what(),
                    "please set defaultLocationHidden and defaultLocationShown first before initializing "
                    "timeline");
                throw;
            }
        },
        std::logic_error);
}

TEST(Views, AComponentAddedTwiceIsListedOnceAndIndexZeroIsTheBottom) {
    ClientHarness client;
    OnePanelScreen screen;
    Panel other;
    screen.addComponent(other);
    // The screen's constructor has already added this panel, and the other one lies above it.
    // Adding it again moves it to index 0 without listing it twice.
    screen.addComponent(screen.panel, false, false, nullptr, 0);
    EXPECT_EQ(screen.components().size(), 2u);
    EXPECT_EQ(&screen.childAt(0), &screen.panel);
}

TEST(Views, SwapWithAnimationAddsTheNewPanelAfterTheOldOneHides) {
    ClientHarness client;
    OnePanelScreen screen;
    Panel incoming;
    EventLog oldLog;
    oldLog.watch(screen.panel);
    ASSERT_TRUE(screen.swapComponents(screen.panel, incoming, true));
    EXPECT_EQ(incoming.parent(), nullptr);
    // Inside the old panel's 250 ms hide, so the new one must not be there yet. The next step
    // reaches 350 ms, when the hide is over.
    client.step(150);
    EXPECT_EQ(incoming.parent(), nullptr);
    client.step(200);
    EXPECT_EQ(incoming.parent(), &screen);
    EXPECT_EQ(screen.components(), (std::vector<RG_Component*>{&incoming}));
    EXPECT_EQ(std::count(oldLog.events.begin(), oldLog.events.end(), "hide_completed"), 1);
    Panel stranger;
    // A panel that the screen does not hold cannot be swapped out, which the result reports
    // instead of an error.
    EXPECT_FALSE(screen.swapComponents(stranger, incoming));
}

TEST(Views, AScreensGeneratedTimelineRunsItsComponentAndLeavingRunsTheShowHandlers) {
    ClientHarness client;
    OnePanelScreen screen;
    // The screen has no length of its own here: the 0.25 s are those of its one panel.
    EXPECT_DOUBLE_EQ(screen.generateShowTimeline()->duration(), 0.25);
    EventLog log;
    log.watch(screen);
    screen.generateHideTimeline()->restart();
    client.step(400);
    // The screen's hide timeline reports the show events, so whoever waits for hide events on the
    // screen itself gets none from it.
    EXPECT_EQ(log.events, (std::vector<std::string>{"show_started", "show_completed"}));
}

/// Three screens registered the way the application root does it, the first one shown.
class ScreenChanges : public testing::Test {
protected:
    ScreenChanges() {
        manager().registerScreen(&login, "screen_login");
        manager().registerScreen(&main, "screen_main");
        manager().registerScreen(&update, "screen_update");
        manager().changeScreen("screen_login");
        // Lets the 250 ms show finish, so the tests start with the login screen settled and
        // listening.
        client.step(400);
    }
    static RG_ScreenManager& manager() { return *RG_Root::screenManager; }
    // Adds the flags as 0 or 1. More than 1 would mean that two screens react to input at once.
    int listening() const { return login.panel.listening + main.panel.listening + update.panel.listening; }

    // Declared before the screens, so the client starts first and outlives them.
    ClientHarness client;
    OnePanelScreen login, main, update;
};

TEST_F(ScreenChanges, TheFirstChangeShowsWithoutATransition) {
    EXPECT_EQ(manager().currentScreen(), &login);
    EXPECT_EQ(login.parent(), &RG_Root::layers->layerMiddle());
    EXPECT_TRUE(login.panel.listening);
    EXPECT_TRUE(RG_Root::updater->contains(&login));
}

TEST_F(ScreenChanges, TheOldScreenStaysCurrentUntilItsHideCompletes) {
    std::vector<std::string> phases;
    // The outgoing screen's transition plays both halves, so listening to this one catches the
    // show phases of the next screen too.
    auto* transition = login.transition();
    for (const char* type :
         {RG_TransitionEvent::TRANSITION_HIDE_START, RG_TransitionEvent::TRANSITION_HIDE_COMPLETED,
          RG_TransitionEvent::TRANSITION_SHOW_START, RG_TransitionEvent::TRANSITION_SHOW_COMPLETED}) {
        transition->addListener(type, {&phases, {reinterpret_cast<std::uintptr_t>(type), 0}},
                                [&phases](platform::Event& e) { phases.push_back(e.type()); });
    }
    manager().changeScreen("screen_main");
    // Listeners go off as soon as the change is asked for, not when the hide ends.
    EXPECT_FALSE(login.panel.listening);
    client.step(100);
    EXPECT_EQ(manager().currentScreen(), &login);
    EXPECT_EQ(main.parent(), nullptr);
    // Reaches 700 ms, past the 250 ms of hiding and the 250 ms of showing.
    client.step(600);
    EXPECT_EQ(manager().currentScreen(), &main);
    EXPECT_EQ(login.parent(), nullptr);
    EXPECT_TRUE(main.panel.listening);
    EXPECT_EQ(listening(), 1);
    EXPECT_EQ(phases, (std::vector<std::string>{"transition_hide_start", "transition_hide_completed",
                                                "transition_show_start", "transition_show_completed"}));
}

TEST_F(ScreenChanges, AChangeDuringAChangeEndsOnTheLatestTargetWithOneScreenListening) {
    manager().changeScreen("screen_main");
    client.step(100);
    EXPECT_NO_THROW(manager().changeScreen("screen_update"));
    client.step(200);
    // At 300 ms the first hide is over and another screen is being shown, so this request has to
    // wait for that show to complete.
    EXPECT_NO_THROW(manager().changeScreen("screen_login"));
    // Checks after every frame, because two screens listening for a single frame would not show in
    // the final state.
    for (int ms = 0; ms < 3000; ms += 16) {
        client.step(16);
        EXPECT_LE(listening(), 1) << "at " << ms << " ms";
    }
    EXPECT_EQ(manager().currentScreen(), &login);
    EXPECT_TRUE(login.panel.listening);
    EXPECT_EQ(RG_Root::layers->layerMiddle().numChildren(), 1u);
}

TEST_F(ScreenChanges, AScreenAskedForDuringAHideIsNeverShownAndTheLatestTakesOver) {
    EventLog skipped, shown;
    skipped.watch(main);
    shown.watch(update);
    manager().changeScreen("screen_main");
    client.step(100);
    // Comes 100 ms into the login screen's hide, so it replaces the waiting target before that one
    // was ever added.
    manager().changeScreen("screen_update");
    for (int ms = 0; ms < 3000; ms += 16) {
        client.step(16);
        ASSERT_EQ(main.parent(), nullptr) << "at " << ms << " ms";
    }
    EXPECT_EQ(skipped.events, std::vector<std::string>{});
    EXPECT_FALSE(RG_Root::updater->contains(&main));
    EXPECT_EQ(shown.events, (std::vector<std::string>{"show_started", "show_completed"}));
    EXPECT_EQ(manager().currentScreen(), &update);
    EXPECT_EQ(listening(), 1);
    EXPECT_TRUE(update.panel.listening);

    // One asked for while the new screen shows follows when that show has completed.
    manager().changeScreen("screen_main");
    // Past the 250 ms hide and into the show of the new screen, which is already the current one.
    client.step(300);
    ASSERT_EQ(manager().currentScreen(), &main);
    manager().changeScreen("screen_login");
    // About 400 ms into the change, the show still has some 100 ms to go, so the new request is
    // held back.
    client.step(100);
    EXPECT_EQ(manager().currentScreen(), &main);
    client.step(3000);
    EXPECT_EQ(manager().currentScreen(), &login);
    EXPECT_EQ(listening(), 1);
    EXPECT_TRUE(login.panel.listening);
}

TEST_F(ScreenChanges, AClientThatEndsDuringAChangeEndsCleanly) {
    // The screens, and the transition that the change plays, go before the manager does.
    manager().changeScreen("screen_main");
    // The test ends here in the middle of the hide; what it checks is that the fixture can then be
    // taken down.
    client.step(100);
    EXPECT_EQ(manager().currentScreen(), &login);
}

TEST_F(ScreenChanges, AnUnknownAliasThrowsAndChangesNothing) {
    for (const char* alias : {"screen_captcha", "screen_register", "screen_forgot_password"}) {
        EXPECT_THROW(manager().changeScreen(alias), std::logic_error) << alias;
    }
    manager().changeScreen("screen_main");
    // The refused alias must not disturb the change under way, which still ends on the main
    // screen.
    EXPECT_THROW(manager().changeScreen("screen_captcha"), std::logic_error) << "also during a change";
    EXPECT_THROW(manager().goToDefaultScreen(), std::logic_error) << "no default screen set";
    client.step(2000);
    EXPECT_EQ(manager().currentScreen(), &main);
}

TEST_F(ScreenChanges, RegistrationKeepsAliasesUnique) {
    // A different screen under a taken alias is an error, while the same screen under a second
    // alias only traces and keeps its first one.
    OnePanelScreen stranger;
    try {
        manager().registerScreen(&stranger, "screen_login");
        ADD_FAILURE() << "a taken alias must throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(),
                     "Error, alias has been registered to another screen, please pick another alias");
    }
    std::vector<std::string> traced;
    setRgTraceSink([&traced](std::string_view line) { traced.emplace_back(line); });
    manager().registerScreen(&login, "screen_other");
    setRgTraceSink({});
    EXPECT_EQ(login.alias(), "screen_login");
    EXPECT_EQ(traced, (std::vector<std::string>{"WARNING : Screen already registered, nothing changed"}));
}

TEST_F(ScreenChanges, ChangingToTheCurrentScreenReplaysItAndItRejoinsTheUpdaterLast) {
    std::vector<std::string> updates;
    struct Tail : IUpdateable {
        std::vector<std::string>* updates;
        void update(std::uint32_t) override { updates->push_back("tail"); }
    } tail;
    tail.updates = &updates;
    login.updates = &updates;
    // Joins after the login screen, so it is called second until that screen leaves the list and
    // comes back.
    RG_Root::updater->add(&tail);
    client.step(16);
    ASSERT_EQ(updates, (std::vector<std::string>{"screen_login", "tail"}));

    EventLog log;
    log.watch(login.panel);
    manager().changeScreen("screen_login");
    // Long enough for the hide and the show that follow each other on the same screen.
    client.step(2000);
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"hide_started", "hide_completed", "show_started", "show_completed"}));
    EXPECT_EQ(manager().currentScreen(), &login);
    EXPECT_EQ(login.parent(), &RG_Root::layers->layerMiddle());
    EXPECT_TRUE(login.panel.listening);
    updates.clear();
    client.step(16);
    // The replay took the screen off the updater and added it again at the end, so code that
    // relies on update order sees it change places.
    EXPECT_EQ(updates, (std::vector<std::string>{"tail", "screen_login"}));
    // The object is local to the test, but the client lives on in the fixture, so it must leave
    // the updater first.
    RG_Root::updater->remove(&tail);
}

}  // namespace
