#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PracticeServer.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/display/DisplayObject.h"
#include "support/ClientHarness.h"
#include "support/PracticeServerHttp.h"

namespace scenario {

/// Whether the object and every parent are visible and not transparent.
bool onScreen(const platform::DisplayObject& object);

/// What the player sees of the stage: the texts that are shown, and the buttons by the
/// label on their face.
class Screen {
public:
    explicit Screen(testing_support::ClientHarness& client) : client_(client) {}

    /// Every text on screen now (shown, not transparent, not empty), top of the tree first.
    std::vector<std::string> texts() const;
    /// Whether some text on screen reads exactly this.
    bool shows(const std::string& text) const;
    /// The one object a tap on this label would press: the button whose label it is, or the
    /// text itself. Null when no such text is on screen.
    platform::DisplayObject* find(const std::string& label) const;
    /// A button shown with this label that takes taps.
    bool isEnabled(const std::string& label) const;
    /// The text that follows this one in reading order, "" when there is none.
    std::string after(const std::string& label) const;
    /// The text of the dialog shown on top, "" when none is.
    std::string notice() const;
    /// The credit shown beside "KREDIT", -1 when none is shown.
    std::int64_t credit() const;

private:
    testing_support::ClientHarness& client_;
};

/// The practice build's settings, which the practice server is built with too.
RG_BuildSettings practiceBuild();
/// The same for the desktop build of the other site, with its two update addresses.
RG_BuildSettings desktopPracticeBuild();

/// The whole client, with its real application root and the practice build's settings, talking to the
/// practice server through the in-process double.
class Player {
public:
    static constexpr std::uint64_t kSeed = 20260;

    /// `beforeStart` may set up failures of the network before the client starts, which
    /// already fetches its properties file then. `settings` may name another site or the
    /// desktop build; `serverOptions` may change the server's options before it starts.
    explicit Player(const std::function<void(testing_support::PracticeServerHttp&)>& beforeStart = {},
                    RG_BuildSettings settings = practiceBuild(),
                    const std::function<void(practice::Options&)>& serverOptions = {});
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// Taps the button with this label; fails the test when none is on screen.
    void tap(const std::string& label);
    void step(std::int64_t ms) { client.step(ms); }
    /// Types into the field that has the focus.
    void type(const std::string& text);
    /// Taps the text field of this name, clears it and types the text.
    void fill(const std::string& fieldName, const std::string& text);

    /// Time enough for a screen, a view or a dialog to arrive, with the server's reply.
    static constexpr std::int64_t kSettle = 2000;

    /// Fills the login form with this ID and password and presses MASUK.
    void submitLogin(const std::string& id, const std::string& password);
    /// From the start to the login screen, a login with this ID and password, through the
    /// announcement, and, for a new player, the nickname setup.
    void logIn(const std::string& id, const std::string& password, const std::string& nickname = "Budi");
    void openMenu();
    /// Through the menu's table list: the type's button, then the table's row, twice.
    void joinTable(const std::string& tableType, const std::string& tableName);

    /// The server's number of the table the client shows.
    int tableId() const;
    /// The next round at the table the client shows deals these cards first; a `handBonus`
    /// other than 0 is the hand its extra bonus names.
    void stackNextDeck(std::vector<practice::Card> cards, int handBonus = 0);
    /// The player's account credit at the server.
    std::int64_t serverBalance() const;
    /// The credit shown beside "KREDIT", -1 when none is shown.
    std::int64_t creditShown() const;
    std::string currentScreen() const;
    /// The main screen is shown with the game table in it.
    bool atTable() const;
    /// The game table shows a result and waits for the player's tap to count it.
    bool tableWaitsForTap() const;
    /// The name of the result's section that the table shows now, "" between sections.
    std::string sectionShown() const;
    /// A tap over the cards.
    void tapTable() { client.tap(platform::Point{270, 160}); }

private:
    /// The harness's clock, which the server's clock follows once the harness exists.
    const platform::Clock* time_ = nullptr;

public:
    /// Every SOAP call the server answered, in order.
    std::vector<practice::Served> served;
    practice::PracticeServer server;
    platform::MainThreadQueue mainThread;
    testing_support::PracticeServerHttp http;
    testing_support::ClientHarness client;
    Screen screen;

private:
    testing_support::HarnessNetwork network(
        const std::function<void(testing_support::PracticeServerHttp&)>& beforeStart);

    std::string id_;  ///< Of the player logged in last.
};

}  // namespace scenario
