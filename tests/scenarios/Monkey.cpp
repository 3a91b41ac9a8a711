#include "scenarios/Monkey.h"

#include <cxxabi.h>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <sstream>
#include <typeinfo>
#include <vector>

#include "VarnoMobileOstrel.h"
#include "components/DX_ViewChooseTable.h"
#include "components/DX_ViewInGame.h"
#include "components/DX_ViewLogin.h"
#include "components/DX_ViewMenubar.h"
#include "components/DX_ViewTableList.h"
#include "components/DX_ViewUpdate.h"
#include "core/DX_CoreMobile.h"
#include "core/DX_MVC.h"
#include "elements/DX_MenubarMenu.h"
#include "elements/DX_WaitingMask.h"
#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "engine/managers/RG_ScreenManager.h"
#include "network/DX_Request.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Button.h"
#include "platform/display/Input.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/tween/Timeline.h"
#include "scenarios/Player.h"
#include "screens/DX_ScreenMain.h"
#include "tools/DX_Messages.h"

// Set by the sanitizers' runtime, when one is linked in: called before it ends the process.
extern "C" __attribute__((weak)) void __sanitizer_set_death_callback(void (*callback)());

namespace scenario {

namespace {

using Failure = testing_support::PracticeServerHttp::Failure;
using platform::DisplayObject;
using platform::Point;

// The server's clock: a fixed day, moved on by every client's clock in turn.
constexpr std::int64_t kServerEpochMs = 1798310000000;
// Long enough that a player who plays is never logged out, short enough that a long look at
// one view ends the session now and then.
constexpr std::int64_t kIdleTimeoutMs = 45000;

// The player that a recovery logs in. The monkey's own typing may have opened that account
// with another password, and then the next ID is taken.
constexpr const char* kPlayerId = "monyet";
constexpr const char* kPassword = "pisang";
constexpr const char* kNickname = "Monyet";
constexpr const char* kWrongPassword = "(KODE ERROR : 3)";

// A recovery that has not reached a table after this long on the client's clock is stuck.
// It covers a stalled call's 55 s time-out, a login and the way to a table, twice over.
constexpr std::int64_t kRecoveryBoundMs = 6 * 60 * 1000;
// A big win counts its prize for a second per 300 credits, which can take many minutes: while a
// result's presentation runs, the bound is that much further off, up to this far.
constexpr std::int64_t kLongestRecoveryMs = 30 * 60 * 1000;

constexpr std::size_t kRecentInputs = 40;

// Where a player taps to go on from a result, and to open the menu.
constexpr Point kOverTheCards{270, 160};
constexpr Point kMenuButton{20, 15};

// Error codes that the server answers with, each with what it stands for.
struct ServerRefusal {
    int code;
    const char* message;
};
constexpr ServerRefusal kRefusals[] = {
    {1, "Sesi berakhir."},
    {2, "Data masuk tidak dapat dibaca."},
    {3, "ID pemain atau sandi salah."},
    {4, "Taruhan tidak sah."},
    {5, "Kursi tidak dikenal."},
    {10, "Kredit tidak mencukupi."},
    {-2, "Masukkan kode keamanan."},
    {-13, "Meja sudah terisi."},
    {-22, "Putaran sudah berganti."},
    {-23, "Tetap di meja."},
    {-24, "Jenis meja tidak dikenal."},
    {77, "Kesalahan tak dikenal."},
};

constexpr Failure kFailures[] = {Failure::Refused,   Failure::CutOff, Failure::Stalled,
                                 Failure::Status500, Failure::Empty,  Failure::Garbage};

// Characters a player might type: those the fields take, those they refuse, and a few beyond ASCII.
const char* const kTyped[] = {"a",  "Z", "7", "0", " ", "@",  "&", "~",  "<",      "-",       ".",  "'",
                              "\"", "é", "ñ", "€", "ß", "日", "😀", "\t", "budi01", "rahasia", "x10"};

// Every shown object that would take a tap where it lies, in drawing order; a transparent one
// takes taps too.
std::vector<const DisplayObject*> tappable(platform::Stage& stage) {
    std::vector<const DisplayObject*> found;
    std::function<void(const DisplayObject&)> visit = [&](const DisplayObject& object) {
        if (!object.visible() || !object.touchable()) {
            return;
        }
        const auto* button = dynamic_cast<const platform::Button*>(&object);
        const bool takesTaps = (button != nullptr && button->enabled()) ||
                               dynamic_cast<const platform::TextInput*>(&object) != nullptr ||
                               object.hasEventListener(platform::DisplayEvent::Touch);
        if (takesTaps && &object != &stage) {
            const platform::Rect box = object.bounds(&stage);
            const Point centre{box.x + box.width / 2, box.y + box.height / 2};
            const DisplayObject* hit = stage.hitTestStage(centre);
            const auto* sprite = dynamic_cast<const platform::Sprite*>(&object);
            if (hit == &object || (hit != nullptr && sprite != nullptr && sprite->contains(*hit))) {
                found.push_back(&object);
            }
        }
        if (const auto* sprite = dynamic_cast<const platform::Sprite*>(&object)) {
            for (const DisplayObject* child : sprite->children()) {
                visit(*child);
            }
        }
    };
    visit(stage);
    return found;
}

template <class T>
std::vector<T*> shownOfType(platform::Stage& stage) {
    std::vector<T*> found;
    std::function<void(DisplayObject&)> visit = [&](DisplayObject& object) {
        if (!object.visible() || object.alpha() <= 0) {
            return;
        }
        if (auto* wanted = dynamic_cast<T*>(&object)) {
            found.push_back(wanted);
        }
        if (auto* sprite = dynamic_cast<platform::Sprite*>(&object)) {
            for (DisplayObject* child : sprite->children()) {
                visit(*child);
            }
        }
    };
    visit(stage);
    return found;
}

DX_ScreenMain* mainScreen() {
    return RG_Root::screenManager == nullptr
               ? nullptr
               : dynamic_cast<DX_ScreenMain*>(RG_Root::screenManager->getScreen("screen_main"));
}

DX_ViewInGame* gameTableShown() {
    DX_ScreenMain* main = mainScreen();
    if (main == nullptr || RG_Root::screenManager->currentAlias() != "screen_main") {
        return nullptr;
    }
    auto* table = dynamic_cast<DX_ViewInGame*>(main->view(DX_MenubarMenu::NAME_IN_GAME));
    const bool current = table != nullptr && RG_Root::MVC->modelComponent.currentComponent() == table;
    return current && onScreen(*table) ? table : nullptr;
}

// The round as the table holds it, and what the table does with it: for a trace and a report.
std::string roundState() {
    DX_ScreenMain* main = mainScreen();
    auto* table =
        main != nullptr ? dynamic_cast<DX_ViewInGame*>(main->view(DX_MenubarMenu::NAME_IN_GAME)) : nullptr;
    if (table == nullptr || RG_Root::MVC == nullptr) {
        return "no table";
    }
    const DX_ModelGame& game = RG_Root::MVC->modelGame;
    std::ostringstream out;
    out << "step " << game.handStep() << ", " << game.numOfBet() << " bets"
        << (game.isLastBet() ? " and the deal" : "") << ", " << game.nextCardSet().size() << " cards"
        << (game.isEndOfRound() ? ", round over" : "") << ", tag " << game.winningTag()
        << (table->isBusy() ? ", table busy" : "") << ", " << game_table::roundStateName(table->roundState());
    if (const std::shared_ptr<platform::Timeline>& queue = game.animation; queue && queue->isActive()) {
        out << ", presenting at " << queue->time() << " s of " << queue->duration() << " s";
    }
    return out.str();
}

bool dialogShown(const RG_Confirmation* dialog) {
    return dialog != nullptr && dialog->isShown();
}

// Whether a tap on the dialog's box would reach it, rather than a dialog above it.
bool onTop(platform::Stage& stage, RG_Confirmation& dialog) {
    const platform::Rect box = dialog.yesButton().bounds(&stage);
    const DisplayObject* hit = stage.hitTestStage({box.x + box.width / 2, box.y + box.height / 2});
    return hit != nullptr && dialog.contains(*hit);
}

// "F01": a letter for the type, two digits for the table.
bool isTableName(const std::string& text) {
    return text.size() == 3 && text[0] >= 'A' && text[0] <= 'Z' &&
           std::isdigit(static_cast<unsigned char>(text[1])) &&
           std::isdigit(static_cast<unsigned char>(text[2]));
}

// What a tap at the point reaches, and the objects it lies in, innermost first.
std::string reachedAt(platform::Stage& stage, Point p) {
    std::string chain;
    for (const DisplayObject* at = stage.hitTestStage(p); at != nullptr; at = at->parent()) {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(*at).name(), nullptr, nullptr, &status);
        chain += (chain.empty() ? "" : " < ") + std::string(status == 0 ? name : typeid(*at).name());
        std::free(name);
    }
    return chain.empty() ? "nothing" : chain;
}

std::string describe(Point p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ")";
    return out.str();
}

// The monkey that is giving its inputs, for the last words of a process that a sanitizer ends.
const Monkey* running = nullptr;

}  // namespace

bool clientNeverAsks(practice::Road road) {
    // The client has no caller of its credit query, so the server never gets to answer one.
    return road == practice::Road::CreditAddedInQuery;
}

void Monkey::lastWords() {
    if (running != nullptr) {
        std::fprintf(stderr, "%s", running->replayLine("the process ends in a sanitizer's report").c_str());
    }
}

Monkey::Monkey(std::uint64_t seed)
    : seed_(seed),
      random_(seed),
      server(practice::Options{.seed = seed,
                               .port = 8477,
                               .clock = [this] { return kServerEpochMs + time_.now; },
                               .onServed =
                                   [this](const practice::Served& served) {
                                       if (served.method == "userPlaceBet" && served.errorCode == 0 &&
                                           !served.road) {
                                           ++run_.bets;
                                       }
                                       // A road counts when its reply is on its way to the client.
                                       if (served.road && !failing_) {
                                           ++run_.roads[static_cast<std::size_t>(*served.road)];
                                       }
                                   },
                               // The server's own roads come now and then, as a live one sends
                               // them, and a session left alone for a while ends.
                               .nowAndThen = true,
                               .idleTimeoutMs = kIdleTimeoutMs}),
      http(server, mainThread, &time_) {
    run_.seed = seed;
    const char* trace = std::getenv("VARNO_MONKEY_TRACE");
    trace_ = trace != nullptr && *trace != '\0' && *trace != '0';
    run_.digest = 1469598103934665603ULL;
    http.setFates([this](std::size_t number, const std::string& name) { return fateOf(number, name); });
    startClient();
}

Monkey::~Monkey() {
    client.reset();
}

void Monkey::startClient() {
    client.reset();
    lostFinger_.reset();  // A new window holds no finger.
    client = std::make_unique<testing_support::ClientHarness>(
        [] { return std::make_unique<DX_CoreMobile>(); }, practiceBuild(),
        testing_support::HarnessNetwork{&http, &mainThread});
}

MonkeyRun Monkey::run(std::size_t inputs) {
    const auto guarded = [this](const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& error) {
            fail(std::string("the client threw: ") + error.what());
        } catch (...) {
            fail("the client threw something that is not an exception");
        }
    };
    running = this;
    inputsWanted_ = inputs;
    if (__sanitizer_set_death_callback != nullptr) {
        __sanitizer_set_death_callback(&Monkey::lastWords);
    }
    for (input_ = 0; input_ < inputs && run_.fault.empty(); ++input_) {
        guarded([this] {
            input();
            afterInput();
            if ((input_ + 1) % recoverEvery == 0 && run_.fault.empty()) {
                recover();
            }
        });
        run_.inputs = input_ + 1;
    }
    if (run_.fault.empty()) {
        guarded([this] { recover(); });
    }
    run_.requests = http.requests().size();
    running = nullptr;
    return run_;
}

void Monkey::input() {
    if (weatherLeft_ == 0) {
        changeWeather();
    }
    --weatherLeft_;
    if (chance(0.5)) {
        client->credentials.answerNext();
    }
    // Weights in hundredths; what is left lets time pass.
    const std::int64_t roll = between(0, 99);
    if (chance(purpose_)) {
        patientMove(true);
    } else if (roll < 34) {
        tapSomething();
    } else if (roll < 42) {
        tapAnywhere();
    } else if (roll < 49) {
        drag();
    } else if (roll < 58) {
        type();
    } else if (roll < 62) {
        pressKey();
    } else if (roll < 65) {
        note("BACK");
        key(platform::Key::Back);
    } else if (roll < 69) {
        changeTheme();
    } else if (roll < 71) {
        resize();
    } else {
        letTimePass();
    }
    // A player's hand is never faster than a frame or two.
    step(between(16, 120));
}

void Monkey::tapSomething() {
    const std::vector<const DisplayObject*> targets = tappable(client->stage());
    if (targets.empty()) {
        tapAnywhere();
        return;
    }
    const DisplayObject& target = *targets[pick(targets.size())];
    const platform::Rect box = target.bounds(&client->stage());
    // Anywhere on it, not only its centre: a list takes a tap on each of its rows.
    const Point at{box.x + box.width * static_cast<float>(between(10, 90)) / 100,
                   box.y + box.height * static_cast<float>(between(10, 90)) / 100};
    note("tap on something at " + describe(at));
    tapAt(at);
}

void Monkey::tapAnywhere() {
    // Mostly on the stage, sometimes beside it where the window has bars.
    const Point at{static_cast<float>(between(-40, 520)), static_cast<float>(between(-20, 290))};
    note("tap anywhere at " + describe(at));
    tapAt(at);
}

void Monkey::drag() {
    platform::Stage& stage = client->stage();
    Point at{static_cast<float>(between(0, 480)), static_cast<float>(between(0, 270))};
    const Point to{static_cast<float>(between(-20, 500)), static_cast<float>(between(-20, 290))};
    const int moves = static_cast<int>(between(1, 8));
    note("drag from " + describe(at) + " to " + describe(to));
    const int finger = chance(0.8) ? 0 : 1;
    liftLostFinger();
    stage.touchBegan(finger, stage.toDevice(at));
    for (int i = 1; i <= moves; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(moves);
        const Point next{at.x + (to.x - at.x) * f, at.y + (to.y - at.y) * f};
        step(16);
        stage.touchMoved(finger, stage.toDevice(next));
    }
    if (chance(0.9)) {
        stage.touchEnded(finger, stage.toDevice(to));
    } else {
        // The finger leaves another way: the next touch with that id begins afresh.
        note("the drag's finger stays down");
        if (finger != 0) {
            lostFinger_ = to;
        }
    }
}

void Monkey::type() {
    platform::Stage& stage = client->stage();
    if (dynamic_cast<platform::TextInput*>(stage.focus()) == nullptr || chance(0.2)) {
        const std::vector<platform::TextInput*> fields = shownOfType<platform::TextInput>(stage);
        if (fields.empty()) {
            pressKey();
            return;
        }
        note("tap on a field");
        tapObject(*fields[pick(fields.size())]);
        return;
    }
    std::string text;
    const std::int64_t pieces = between(1, 6);
    for (std::int64_t i = 0; i < pieces; ++i) {
        text += kTyped[pick(std::size(kTyped))];
    }
    note("type \"" + text + "\"");
    typeText(text);
    if (chance(0.2)) {
        note("Enter");
        key(platform::Key::Enter);
    }
}

void Monkey::pressKey() {
    static constexpr int kKeys[] = {platform::Key::Enter,
                                    platform::Key::Tab,
                                    platform::Key::Escape,
                                    platform::Key::Left,
                                    platform::Key::Right,
                                    platform::Key::Up,
                                    platform::Key::Down,
                                    platform::Key::Backspace,
                                    platform::Key::Delete,
                                    platform::Key::Space,
                                    platform::Key::F11,
                                    'A',
                                    'C',
                                    'V',
                                    'X'};
    const int code = kKeys[pick(std::size(kKeys))];
    platform::KeyPress press;
    press.keyCode = code;
    press.ctrl = code >= 'A' && code <= 'Z' && chance(0.7);
    press.shift = chance(0.2);
    note("key " + std::to_string(code) + (press.ctrl ? " with ctrl" : ""));
    platform::InputListener* input = client->window.listener();
    input->keyDown(press);
    input->keyUp(press);
    if (chance(0.1)) {
        const Point at{static_cast<float>(between(0, 480)), static_cast<float>(between(0, 270))};
        note("wheel at " + describe(at));
        input->wheel(chance(0.5) ? 1.0F : -1.0F, client->stage().toDevice(at));
    }
}

void Monkey::changeTheme() {
    // As a player changes it: the menu, its option row, then the theme row.
    for (DX_MenuRow* row : shownOfType<DX_MenuRow>(client->stage())) {
        if (row->key() == DX_MenubarMenu::NAME_CHANGE_THEME) {
            note("tap on the theme row");
            tapObject(*row);
            return;
        }
    }
    for (DX_MenuRow* row : shownOfType<DX_MenuRow>(client->stage())) {
        if (row->label().text() == DX_Messages::MENU_OPTION) {
            note("tap on the option row");
            tapObject(*row);
            return;
        }
    }
    note("tap on the menu button");
    tapAt(kMenuButton);
}

void Monkey::resize() {
    static constexpr platform::Size kSizes[] = {{960, 540},  {1920, 1080}, {480, 270}, {1280, 800},
                                                {800, 1280}, {2560, 1080}, {320, 480}, {64, 64}};
    platform::Size size = kSizes[pick(std::size(kSizes))];
    if (chance(0.3)) {
        size = {static_cast<int>(between(16, 2600)), static_cast<int>(between(16, 1600))};
    }
    note("resize to " + std::to_string(size.width) + " by " + std::to_string(size.height));
    client->window.setWindowSize(size);
}

void Monkey::letTimePass() {
    std::int64_t ms = between(16, 600);
    const std::int64_t roll = between(0, 99);
    if (roll < 1) {
        ms = between(20000, 62000);  // long enough for a stalled call's time-out
    } else if (roll < 15) {
        ms = between(600, 4000);
    }
    note("wait " + std::to_string(ms) + " ms");
    step(ms);
}

void Monkey::changeWeather() {
    static constexpr Weather kWeathers[] = {Weather::Calm, Weather::Calm, Weather::Slow, Weather::Flaky,
                                            Weather::Stormy};
    weather_ = kWeathers[pick(std::size(kWeathers))];
    weatherLeft_ = static_cast<std::size_t>(between(20, 300));
    static constexpr double kPurposes[] = {0, 0.2, 0.5, 0.8};
    purpose_ = kPurposes[pick(std::size(kPurposes))];
    // A busy device draws fewer frames, each of them longer.
    static constexpr std::int64_t kFrameMs[] = {16, 33, 50, 100};
    frameMs_ = kFrameMs[pick(std::size(kFrameMs))];
    static constexpr const char* kNames[] = {"calm", "slow", "flaky", "stormy"};
    note(std::string("the network turns ") + kNames[static_cast<int>(weather_)]);
}

testing_support::PracticeServerHttp::Fate Monkey::fateOf(std::size_t number, const std::string& name) {
    testing_support::PracticeServerHttp::Fate fate;
    note("request " + std::to_string(number) + " " + name);
    failing_.reset();
    if (recovering_ || weather_ == Weather::Calm) {
        return fate;
    }
    fate.delayMs = chance(0.7) ? between(0, 400) : between(400, weather_ == Weather::Slow ? 8000 : 3000);
    if (weather_ == Weather::Slow && chance(0.03)) {
        fate.delayMs = between(50000, 70000);  // past the waiting mask's patience
    }
    const double failing = weather_ == Weather::Flaky ? 0.2 : weather_ == Weather::Stormy ? 0.6 : 0;
    if (chance(failing)) {
        fate.failure = kFailures[pick(std::size(kFailures))];
        failing_ = fate.failure;
        note("  it fails: " + std::to_string(static_cast<int>(*fate.failure)));
        ++run_.failedRequests;
    } else if (!name.empty() && name.front() != '/' && chance(failing / 2)) {
        const ServerRefusal& refusal = kRefusals[pick(std::size(kRefusals))];
        fate.errorCode = refusal.code;
        failing_ = testing_support::PracticeServerHttp::Failure::ErrorCode;
        fate.errorMessage = refusal.message;
        note("  the server refuses it with " + std::to_string(refusal.code));
        ++run_.failedRequests;
    }
    return fate;
}

void Monkey::afterInput() {
    if (client->native.exits > 0) {
        note("the client quit; it starts again");
        ++run_.restarts;
        startClient();
        return;
    }
    if (tableAtRest()) {
        checkBalance("at a table at rest");
    }
}

bool Monkey::tableAtRest() const {
    const DX_ViewInGame* table = gameTableShown();
    const DX_ModelGame& game = RG_Root::MVC->modelGame;
    // A table that is still coming in shows no texts yet: it rests once its credit label shows.
    return table != nullptr && !table->isBusy() && game.handStep() == 0 && !table->waitingForTap() &&
           !RG_Root::request->isActive() && http.inFlight() == 0 && !dialogShown(RG_Root::popUp) &&
           !dialogShown(RG_Root::confirmation) && Screen(*client).shows(DX_Messages::TEXTFIELD_INGAME_CREDIT);
}

void Monkey::checkBalance(const char* when) {
    const std::string& id = RG_Root::MVC->modelUser.userid();
    const std::optional<std::int64_t> atServer = server.balance(id);
    // As the player reads it, beside "KREDIT".
    const Screen screen(*client);
    const std::int64_t shown = screen.credit();
    ++run_.balanceChecks;
    if (shown < 0) {
        std::string texts;
        for (const std::string& text : screen.texts()) {
            texts += " | " + text;
        }
        fail(std::string(when) + ", no credit is shown; the screen reads" + texts);
        return;
    }
    if (!atServer || *atServer != shown) {
        fail(std::string(when) + ", the client shows a credit of " + std::to_string(shown) + " for \"" + id +
             "\" where the server holds " +
             (atServer ? std::to_string(*atServer) : std::string("no account")));
    }
}

void Monkey::recover() {
    note("recovery begins");
    recovering_ = true;
    const std::int64_t start = time_.now;
    std::int64_t deadline = start + kRecoveryBoundMs;
    std::size_t actions = 0;
    while (run_.fault.empty()) {
        if (patientMove(false)) {
            ++run_.tablesReached;
            checkBalance("at the table a recovery reached");
            break;
        }
        ++actions;
        deadline = std::min(std::max(deadline, time_.now + presentationLeftMs() + kRecoveryBoundMs),
                            start + kLongestRecoveryMs);
        if (time_.now > deadline) {
            std::ostringstream state;
            state << "stuck: no table takes a bet after " << actions << " recovery actions and "
                  << (time_.now - start) / 1000 << " s; screen \"" << RG_Root::screenManager->currentAlias()
                  << "\", busy " << RG_Root::request->isActive() << ", last call \""
                  << RG_Root::request->lastService() << "\", dialog \""
                  << (dialogShown(RG_Root::popUp) ? RG_Root::popUp->description().text() : std::string())
                  << "\", a tap on the cards reaches " << reachedAt(client->stage(), kOverTheCards)
                  << ", a tap on the menu button reaches " << reachedAt(client->stage(), kMenuButton);
            if (DX_ScreenMain* main = mainScreen()) {
                const RG_Component* wanted = RG_Root::MVC->modelComponent.currentComponent();
                state << "; the main screen shows \""
                      << (main->currentComponent() ? main->currentComponent()->name()
                                                   : std::string("nothing"))
                      << "\" and the model wants \"" << (wanted ? wanted->name() : std::string("nothing"))
                      << "\", the menu button is "
                      << (main->viewMenuBar().menuButton().enabled() ? "on" : "off");
                const DX_MenubarMenu& menu = main->viewMenuBar().menu();
                state << ", the menu is " << (menu.isHide ? "closed" : "open")
                      << (menu.onTween ? " and sliding" : "") << " at x " << menu.x() << ", alpha "
                      << menu.alpha() << (menu.visible() ? "" : ", unseen");
            }
            state << "; " << roundState();
            fail(state.str());
        }
    }
    recovering_ = false;
    note("recovery ends");
}

// How long the round's presentation on the table still runs, if one is under way.
std::int64_t Monkey::presentationLeftMs() const {
    if (RG_Root::MVC == nullptr || gameTableShown() == nullptr) {
        return 0;
    }
    const std::shared_ptr<platform::Timeline>& queue = RG_Root::MVC->modelGame.animation;
    if (!queue || !queue->isActive()) {
        return 0;
    }
    return static_cast<std::int64_t>((queue->duration() - queue->time()) * 1000);
}

// One move of a patient player towards a table that takes a bet; true once one does. A
// player who `plays` bets there and plays the round to its end instead.
bool Monkey::patientMove(bool plays) {
    if (client->native.exits > 0) {
        note("the client quit; it starts again");
        ++run_.restarts;
        startClient();
        return false;
    }
    client->credentials.answerAll();
    if (RG_Root::waitingMask != nullptr && RG_Root::waitingMask->active()) {
        step(1000);
        return false;
    }
    if (dialogShown(RG_Root::confirmation) && onTop(client->stage(), *RG_Root::confirmation)) {
        note("patient: no to \"" + RG_Root::confirmation->description().text() + "\"");
        // A question without a no button (a fatal message) is answered by its one button.
        RG_Confirmation& question = *RG_Root::confirmation;
        tapObject(question.noButton().visible() ? question.noButton() : question.yesButton());
        step(800);
        return false;
    }
    if (dialogShown(RG_Root::popUp) && onTop(client->stage(), *RG_Root::popUp)) {
        const std::string& text = RG_Root::popUp->description().text();
        note("patient: OK to \"" + text + "\"");
        if (text.find(kWrongPassword) != std::string::npos) {
            ++playerNumber_;
        }
        tapObject(RG_Root::popUp->yesButton());
        step(800);
        return false;
    }
    const std::string screen = RG_Root::screenManager->currentAlias();
    Screen view(*client);
    if (screen == "screen_login") {
        logIn();
    } else if (screen == "screen_announcement" || screen == "screen_nickname") {
        if (screen == "screen_nickname") {
            const std::vector<platform::TextInput*> fields =
                shownOfType<platform::TextInput>(client->stage());
            // Another player may have taken it: each try takes the next one.
            const std::string nickname = kNickname + std::to_string(nicknameTries_++ % 100);
            if (!fields.empty()) {
                tapObject(*fields.front());
                clearField();
                typeText(nickname);
            }
        }
        if (DisplayObject* ok = view.find("OK")) {
            note("patient: OK on " + screen);
            tapObject(*ok);
        }
        step(1500);
    } else if (screen == "screen_main") {
        if (DX_ViewInGame* table = gameTableShown()) {
            const bool atRest = tableAtRest();
            if (atRest && view.isEnabled("BET") && !plays) {
                return true;
            }
            if (table->waitingForTap()) {
                note("patient: tap on the table");
                tapAt(kOverTheCards);
            } else if ((atRest || chance(0.4)) && view.isEnabled("BET")) {
                note("patient: BET");
                tapObject(*view.find("BET"));
            } else if (RG_Root::MVC->modelGame.handStep() > 0 && view.isEnabled("DEAL")) {
                note("patient: DEAL");
                tapObject(*view.find("DEAL"));
            }
            step(1000);
            return false;
        }
        chooseTable();
    } else if (screen == "screen_update") {
        // Mostly later; now and then the update, which on a phone opens the browser and quits
        // the client, so that the next start meets the properties file afresh.
        std::vector<DX_ViewUpdate*> views = shownOfType<DX_ViewUpdate>(client->stage());
        if (!views.empty()) {
            const bool now = chance(0.2);
            note(now ? "patient: Update Now" : "patient: Later");
            tapObject(now ? views.front()->buttonUpdate() : views.front()->buttonLater());
        }
        step(1500);
    } else if (screen == "screen_chose_table") {
        // Either table will do; the first one that is there.
        for (DX_ViewChoseTable* choice : shownOfType<DX_ViewChoseTable>(client->stage())) {
            const std::size_t slot = choice->tableLabel(0).text().empty() ? 1 : 0;
            note("patient: play table " + std::to_string(slot));
            tapObject(choice->tableButton(slot));
        }
        step(1500);
    } else {
        step(1000);
    }
    return false;
}

void Monkey::logIn() {
    std::vector<DX_ViewLogin*> views = shownOfType<DX_ViewLogin>(client->stage());
    if (views.empty()) {
        step(1000);
        return;
    }
    DX_ViewLogin& login = *views.front();
    const auto fill = [this](DX_FormField& field, const char* text) {
        platform::TextInput& input = field;
        if (input.text() == text) {
            return;
        }
        tapObject(input);
        clearField();
        typeText(text);
    };
    note("patient: log in");
    fill(login.inputUsername(), (kPlayerId + std::to_string(playerNumber_)).c_str());
    fill(login.inputPassword(), kPassword);
    tapObject(login.buttonLogin());
    step(2000);
}

void Monkey::chooseTable() {
    Screen view(*client);
    DX_ScreenMain* main = mainScreen();
    DX_MenubarMenu& menu = main->viewMenuBar().menu();
    // With a table open and another view shown, the menu's first row goes back to the table.
    if (!menu.isHide && onScreen(menu.gameRow())) {
        note("patient: back to the table");
        tapObject(menu.gameRow());
        step(1500);
        return;
    }
    if (!menu.isHide && onScreen(menu.tableListRow())) {
        note("patient: the table list");
        tapObject(menu.tableListRow());
        step(1500);
        return;
    }
    // A table already open is the way back: through the menu, whose first row leads to it.
    const auto& open = RG_Root::MVC->modelGame.tableArray();
    if (open && !open->empty()) {
        note("patient: the menu, for the open table");
        tapAt(kMenuButton);
        step(800);
        return;
    }
    // A table of the list, tapped twice: once to choose, once to sit. Some are taken, so each
    // try takes the next one shown, and now and then the next type of table.
    std::vector<std::string> names;
    for (const std::string& text : view.texts()) {
        if (isTableName(text)) {
            names.push_back(text);
        }
    }
    std::vector<DX_ViewTableList*> lists = shownOfType<DX_ViewTableList>(client->stage());
    const int tries = tableTries_++;
    if (!lists.empty() && !names.empty() && tries % 4 != 3) {
        const std::string& name = names[static_cast<std::size_t>(tries) % names.size()];
        note("patient: sit at " + name);
        tapObject(*view.find(name));
        step(800);
        if (DisplayObject* again = view.find(name)) {
            tapObject(*again);
        }
        step(2000);
        return;
    }
    if (!lists.empty() && !lists.front()->typeButtons().empty()) {
        const auto& types = lists.front()->typeButtons();
        note("patient: another type of table");
        tapObject(*types[static_cast<std::size_t>(tries / 4) % types.size()]);
        step(1500);
        return;
    }
    note("patient: the menu");
    tapAt(kMenuButton);
    step(800);
}

// The caret lands where the field was tapped: what stands on either side of it goes.
void Monkey::clearField() {
    for (int i = 0; i < DX_ViewLogin::MAX_CHARS + 5; ++i) {
        key(platform::Key::Backspace);
        key(platform::Key::Delete);
    }
}

void Monkey::liftLostFinger() {
    if (!lostFinger_) {
        return;
    }
    platform::Stage& stage = client->stage();
    note("the window finds the drag's finger lifted");
    stage.touchEnded(1, stage.toDevice(*lostFinger_));
    lostFinger_.reset();
}

void Monkey::tapAt(Point stagePoint) {
    liftLostFinger();
    client->tap(stagePoint);
}

void Monkey::tapObject(const DisplayObject& object) {
    liftLostFinger();
    client->tap(object);
}

void Monkey::typeText(const std::string& utf8) {
    client->window.listener()->text(utf8);
}

void Monkey::key(int code) {
    client->press(code);
}

void Monkey::step(std::int64_t ms) {
    // In display frames of the phase's rate, with the network's clock moved first.
    run_.clientMs += ms;
    while (ms > 0) {
        const std::int64_t next = std::min(ms, frameMs_);
        time_.now += next;
        client->frame(next);
        ms -= next;
    }
}

std::int64_t Monkey::between(std::int64_t low, std::int64_t high) {
    // Plain modulo, so that a seed replays alike wherever the standard library differs.
    const auto span = static_cast<std::uint64_t>(high - low + 1);
    return low + static_cast<std::int64_t>(random_() % span);
}

std::size_t Monkey::pick(std::size_t count) {
    return static_cast<std::size_t>(random_() % count);
}

bool Monkey::chance(double p) {
    return static_cast<double>(random_() >> 11) * 0x1.0p-53 < p;
}

void Monkey::note(const std::string& what) {
    for (unsigned char c : what) {
        run_.digest = (run_.digest ^ c) * 1099511628211ULL;
    }
    recent_.push_back(std::to_string(input_) + ": " + what);
    if (trace_) {
        const std::string screen =
            RG_Root::screenManager != nullptr ? RG_Root::screenManager->currentAlias() : "";
        std::fprintf(stderr, "%s  [%s; %s]\n", recent_.back().c_str(), screen.c_str(), roundState().c_str());
    }
    if (recent_.size() > kRecentInputs) {
        recent_.pop_front();
    }
}

void Monkey::fail(const std::string& rule) {
    if (!run_.fault.empty()) {
        return;
    }
    run_.fault = replayLine(rule);
}

std::string Monkey::replayLine(const std::string& rule) const {
    // A fault in the last recovery comes after every input; any other, during the input named.
    const std::size_t inputs = input_ >= inputsWanted_ ? inputsWanted_ : input_ + 1;
    std::ostringstream out;
    out << "monkey seed " << seed_ << ", input " << input_ << ": " << rule
        << "\nreplay with VARNO_MONKEY_SEED=" << seed_ << " VARNO_MONKEY_INPUTS=" << inputs
        << " varno_tests --gtest_filter='Monkey/*' (VARNO_MONKEY_TRACE=1 tells every input)\nlast inputs:\n";
    for (const std::string& line : recent_) {
        out << "  " << line << "\n";
    }
    return out.str();
}

}  // namespace scenario
