/*
 * Runs a whole client in one process against a practice server and reads back what its stage
 * shows. Screen walks the display tree depth first and collects the visible texts; Player finds
 * its targets by label or field name, taps them, and steps the harness's clock so that screens and
 * replies can arrive. The server's time is a fixed epoch plus that same clock, so both sides move
 * together. Table and balance queries use the ID remembered from the last submitted login, so a
 * login has to come first.
 */
#include "scenarios/Player.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "components/DX_ViewInGame.h"
#include "core/DX_CoreMobile.h"
#include "core/DX_MVC.h"
#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "engine/managers/RG_ScreenManager.h"
#include "managers/DX_ThemeManager.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "screens/DX_ScreenMain.h"
#include "themes/DX_Theme.h"

namespace scenario {

namespace {

// The server's clock: a fixed day, moved on by the harness's clock.
constexpr std::int64_t kServerEpochMs = 1798310000000;

// Gives an empty string both for an empty field and for an object that holds no text, which is why
// texts() can drop the two with one check.
std::string textOf(const platform::DisplayObject& object) {
    if (const auto* field = dynamic_cast<const platform::TextField*>(&object)) {
        return field->text();
    }
    if (const auto* input = dynamic_cast<const platform::TextInput*>(&object)) {
        return input->text();
    }
    return {};
}

void visit(const platform::DisplayObject& object,
           const std::function<void(const platform::DisplayObject&)>& see) {
    // A hidden object ends the walk for its whole subtree, so whatever reaches `see` has visible
    // ancestors up to the object where the walk began.
    if (!object.visible() || object.alpha() <= 0) {
        return;
    }
    see(object);
    if (const auto* sprite = dynamic_cast<const platform::Sprite*>(&object)) {
        for (const platform::DisplayObject* child : sprite->children()) {
            visit(*child, see);
        }
    }
}

// Null when the main screen or its view has another type or is absent. The view is found even
// while another one is current, so atTable() has to compare it with the model's current component.
DX_ViewInGame* gameTable() {
    auto* main = dynamic_cast<DX_ScreenMain*>(RG_Root::screenManager->getScreen("screen_main"));
    return main != nullptr ? dynamic_cast<DX_ViewInGame*>(main->view("in_game")) : nullptr;
}

}  // namespace

bool onScreen(const platform::DisplayObject& object) {
    // Climbs towards the root, for objects that were reached through a pointer and not through
    // visit(), which checks the ancestors on its way down.
    for (const platform::DisplayObject* at = &object; at != nullptr; at = at->parent()) {
        if (!at->visible() || at->alpha() <= 0) {
            return false;
        }
    }
    return true;
}

// The practice configuration, which the practice server is built with too.
RG_BuildSettings practiceBuild() {
    RG_BuildSettings settings = testing_support::practiceSettings();
    settings.keyA = "cHJhY3RpY2Uga2V5IG9ubHkgMjAyNg";
    settings.secretKeyForSimpleEncryption = "Latihan8";
    settings.checksumSeed = 19088743;
    settings.serviceNamespace = "http://ws.varno.example/";
    // The port is the same 8477 that Player's constructor puts into the server options; change
    // them together.
    settings.testUpdateServer = "127.0.0.1:8477";
    return settings;
}

RG_BuildSettings desktopPracticeBuild() {
    // Starting from the practice settings keeps the keys, the checksum seed and the namespace
    // equal to those of the mobile build.
    RG_BuildSettings settings = practiceBuild();
    settings.isMobile = false;
    settings.siteName = "quellan";
    settings.desktopUpdateUrl1 = "http://127.0.0.1:8477/share/one/version.txt?dl=1";
    settings.desktopUpdateUrl2 = "http://127.0.0.1:8477/share/two/version.txt";
    return settings;
}

std::vector<std::string> Screen::texts() const {
    std::vector<std::string> out;
    visit(client_.stage(), [&](const platform::DisplayObject& object) {
        std::string text = textOf(object);
        if (!text.empty()) {
            out.push_back(std::move(text));
        }
    });
    return out;
}

bool Screen::shows(const std::string& text) const {
    for (const std::string& seen : texts()) {
        if (seen == text) {
            return true;
        }
    }
    return false;
}

platform::DisplayObject* Screen::find(const std::string& label) const {
    // The last one drawn lies on top; a button's label wins over a plain text of the same words.
    platform::DisplayObject* text = nullptr;
    platform::DisplayObject* button = nullptr;
    visit(client_.stage(), [&](const platform::DisplayObject& object) {
        if (textOf(object) != label) {
            return;
        }
        // Each later match replaces the earlier one, so after the walk this holds the match drawn
        // last.
        text = const_cast<platform::DisplayObject*>(&object);
        // The label is usually a child of its button, so the climb starts at the text and stops at
        // the nearest Button above it. A match outside a button leaves an earlier button in place.
        for (const platform::DisplayObject* at = &object; at != nullptr; at = at->parent()) {
            if (dynamic_cast<const platform::Button*>(at) != nullptr) {
                button = const_cast<platform::DisplayObject*>(at);
                break;
            }
        }
    });
    return button != nullptr ? button : text;
}

std::string Screen::after(const std::string& label) const {
    const std::vector<std::string> all = texts();
    // Writing the bound as i + 1 keeps an empty list from wrapping below zero and leaves out the
    // last text, which has no follower. With {"KREDIT", "500", "OK"}, after("KREDIT") gives "500"
    // and after("OK") gives "". The first occurrence with a follower wins.
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        if (all[i] == label) {
            return all[i + 1];
        }
    }
    return {};
}

bool Screen::isEnabled(const std::string& label) const {
    // find() may return a plain text or null; the cast turns both into null, and the answer is
    // then false.
    const auto* button = dynamic_cast<const platform::Button*>(find(label));
    return button != nullptr && button->enabled() && onScreen(*button);
}

std::string Screen::notice() const {
    const RG_Confirmation* dialog = RG_Root::popUp;
    return dialog != nullptr && dialog->isShown() ? dialog->description().text() : std::string();
}

namespace {

practice::Options configured(practice::Options options,
                             const std::function<void(practice::Options&)>& change) {
    // Calling an empty std::function would throw, and the default argument of Player's constructor
    // is an empty one.
    if (change) {
        change(options);
    }
    return options;
}

}  // namespace

// Members are built in the order the header declares them: time_ and served, then server,
// mainThread, http, client and screen. Each may therefore use those before it, and moving a
// declaration can break this.
Player::Player(const std::function<void(testing_support::PracticeServerHttp&)>& beforeStart,
               RG_BuildSettings settings, const std::function<void(practice::Options&)>& serverOptions)
    : server(configured(
          practice::Options{kSeed, 8477,
                            [this] { return kServerEpochMs + (time_ ? time_->milliseconds() : 0); },
                            [this](const practice::Served& call) {
                                served.push_back(call);
                            }},
          serverOptions)),
      http(server, mainThread),
      client([] { return std::make_unique<DX_CoreMobile>(); }, std::move(settings), network(beforeStart)),
      screen(client) {
    // Possible only here, because the clock belongs to the client, which is built after the server
    // and the HTTP double.
    time_ = &client.clock;
    http.setClock(&client.clock);
}

Player::~Player() = default;

// Runs while the client's arguments are evaluated, when http is already built but no request has
// been made, so failures set here also hit the first fetch. The returned pointers refer to this
// Player's own members.
testing_support::HarnessNetwork Player::network(
    const std::function<void(testing_support::PracticeServerHttp&)>& beforeStart) {
    if (beforeStart) {
        beforeStart(http);
    }
    return {&http, &mainThread};
}

void Player::tap(const std::string& label) {
    platform::DisplayObject* target = screen.find(label);
    // A fatal assertion returns from this function alone; the calling test or helper goes on
    // unless it checks for the failure.
    ASSERT_NE(target, nullptr) << "nothing on screen reads \"" << label << "\"";
    client.tap(*target);
}

void Player::type(const std::string& text) {
    for (char c : text) {
        platform::KeyPress key;
        // Sends one key press per byte. Going through unsigned char keeps bytes above 127 from
        // turning into negative codes.
        key.charCode = static_cast<unsigned char>(c);
        client.stage().keyDown(key);
    }
}

void Player::fill(const std::string& fieldName, const std::string& text) {
    const platform::DisplayObject* field = nullptr;
    visit(client.stage(), [&](const platform::DisplayObject& object) {
        // The type check passes over other objects with the same name; among several matching
        // inputs the last one drawn is taken.
        if (object.name() == fieldName && dynamic_cast<const platform::TextInput*>(&object) != nullptr) {
            field = &object;
        }
    });
    ASSERT_NE(field, nullptr) << "no field \"" << fieldName << "\" on screen";
    // The tap gives the field the focus, which the key presses below depend on.
    client.tap(*field);
    platform::KeyPress selectAll;
    selectAll.keyCode = 'A';
    selectAll.ctrl = true;
    client.stage().keyDown(selectAll);
    client.press(platform::Key::Backspace);
    type(text);
}

void Player::submitLogin(const std::string& id, const std::string& password) {
    // Remembered before the outcome is known, so a refused login also changes whose balance and
    // deck the server is asked about.
    id_ = id;
    // A form left from a failed attempt still holds its texts, so each field is cleared first.
    fill("inputUsername", id);
    fill("inputPassword", password);
    tap("MASUK");
}

void Player::logIn(const std::string& id, const std::string& password, const std::string& nickname) {
    step(kSettle);
    submitLogin(id, password);
    step(kSettle);
    // The announcement is tested before the nickname because closing it can lead there. Either
    // block is skipped when its screen does not come up.
    if (RG_Root::screenManager->currentAlias() == "screen_announcement") {
        tap("OK");
        step(kSettle);
    }
    if (RG_Root::screenManager->currentAlias() == "screen_nickname") {
        fill("inputNickname", nickname);
        tap("OK");
        step(kSettle);
        tap("OK");  // the notice that the nickname is saved
        step(kSettle);
    }
}

void Player::openMenu() {
    client.tap(platform::Point{20, 15});  // the menu button: the bar's first 40 points
    step(kSettle);
}

// Needs a logged-in player. The clock is stepped between taps because tap() looks its label up on
// the stage as it is at that moment.
void Player::joinTable(const std::string& tableType, const std::string& tableName) {
    openMenu();
    tap("DAFTAR MEJA");
    step(kSettle);
    tap(tableType);
    step(kSettle);
    tap(tableName);  // selects the row
    step(kSettle);
    tap(tableName);  // and joins its table
    step(kSettle);
}

int Player::tableId() const {
    // An empty ID means no table and gives -1; text that does not start with a number would make
    // std::stoi throw.
    const std::string& id = RG_Root::MVC->modelGame.tableID();
    return id.empty() ? -1 : std::stoi(id);
}

void Player::stackNextDeck(std::vector<practice::Card> cards, int handBonus) {
    // Uses the ID from submitLogin() and the table now shown, so call it after joining and before
    // the round is dealt.
    server.stackNextDeck(id_, tableId(), std::move(cards), handBonus);
}

std::int64_t Player::serverBalance() const {
    return server.balance(id_).value_or(-1);
}

std::int64_t Screen::credit() const {
    std::string digits;
    // Keeps the digits and drops separators: "1.250.000" becomes 1250000.
    for (char c : after("KREDIT")) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    // Eighteen digits always fit in 64 signed bits, while nineteen may not and would make
    // std::stoll throw, so longer texts count as no credit.
    return digits.empty() || digits.size() > 18 ? -1 : std::stoll(digits);
}

std::int64_t Player::creditShown() const {
    return screen.credit();
}

bool Player::atTable() const {
    const DX_ViewInGame* table = gameTable();
    // The screen's alias alone is not enough, since the lobby and other views share the main
    // screen.
    return currentScreen() == "screen_main" && table != nullptr &&
           RG_Root::MVC->modelComponent.currentComponent() == table;
}

bool Player::tableWaitsForTap() const {
    const DX_ViewInGame* table = gameTable();
    return table != nullptr && table->waitingForTap();
}

std::string Player::sectionShown() const {
    const DX_Theme* theme = RG_Root::themeManager->currentTheme();
    const auto& name = theme->winningHandName();
    // The parents are checked too, so a name left in a hidden part of the theme does not count as
    // shown.
    return onScreen(name) ? name.text() : std::string();
}

std::string Player::currentScreen() const {
    return RG_Root::screenManager->currentAlias();
}

}  // namespace scenario
