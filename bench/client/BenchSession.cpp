/*
 * Runs the whole client against a practice server on loopback and times the parts of its frames.
 * The session owns the window, clock, queue and services, and lends them to the program through
 * pointers in `outside_`. Time runs in two ways: `frame` moves a manual clock by a given step,
 * while `turn` lets the program's own loop run on the steady clock; both end in `runFrame`, which
 * does the timing. The scripted steps (`logIn`, then `joinTable`, then `playRound`) find their
 * targets by the text on the stage and tap them as a player would.
 */
#include "BenchSession.h"

#include "HeapCount.h"
#include "common/ProcessFigures.h"

#include <SDL.h>
#include <httplib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "VarnoMobileOstrel.h"
#include "components/DX_ViewInGame.h"
#include "core/DX_CoreMobile.h"
#include "core/DX_MVC.h"
#include "engine/base/RG_Root.h"
#include "engine/managers/RG_ScreenManager.h"
#include "managers/DX_ThemeManager.h"
#include "platform/audio/sdl/SdlAudio.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/native/SystemNativeServices.h"
#include "platform/net/curl/CurlHttpClient.h"
#include "platform/storage/FileStores.h"
#include "platform/text/TextField.h"
#include "platform/tween/Animator.h"
#include "platform/window/FrameLoop.h"
#include "platform/window/Window.h"
#include "screens/DX_ScreenMain.h"
#include "themes/DX_Theme.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Time enough for a screen, a view or a dialog to arrive with the server's reply.
constexpr std::int64_t kSettleMs = 2000;
// Long enough for the cards of a bet to land.
constexpr std::int64_t kDealtMs = 1000;
// How long a round may take from the deal to a table that takes a bet again: the jackpot's
// presentation is the longest.
constexpr std::int64_t kRoundMs = 120000;

// The game server's port, from the practice build's update server "127.0.0.1:<port>".
int practicePort() {
    const std::string& server = varnoBuildSettings().testUpdateServer;
    return std::atoi(server.substr(server.rfind(':') + 1).c_str());
}

// Seen by the player: neither it nor any parent is hidden or transparent.
bool shown(const platform::DisplayObject& object) {
    const platform::DisplayObject* at = &object;
    while (at != nullptr && at->visible() && at->alpha() > 0) {
        at = at->parent();
    }
    // Null means that the walk passed the topmost parent without meeting a hidden or transparent
    // object.
    return at == nullptr;
}

bool reads(const platform::DisplayObject& object, const std::string& label) {
    const auto* field = dynamic_cast<const platform::TextField*>(&object);
    const auto* input = field == nullptr ? dynamic_cast<const platform::TextInput*>(&object) : nullptr;
    return (field != nullptr && field->text() == label) || (input != nullptr && input->text() == label);
}

// The object drawn last with this text (it lies on top), or the button that holds it.
platform::DisplayObject* findLabel(platform::DisplayObject& object, const std::string& label) {
    // A hidden object ends the search for its whole subtree, so the same label on a hidden view is
    // not found in place of the one the player sees.
    if (!object.visible() || object.alpha() <= 0) {
        return nullptr;
    }
    platform::DisplayObject* found = reads(object, label) ? &object : nullptr;
    if (auto* sprite = dynamic_cast<platform::Sprite*>(&object)) {
        for (platform::DisplayObject* child : sprite->children()) {
            if (platform::DisplayObject* inner = findLabel(*child, label)) {
                // A later child overwrites an earlier match, and a match inside a child overwrites
                // the parent's own, which leaves the one drawn last.
                found = inner;
            }
        }
    }
    return found;
}

}  // namespace

// In manual mode time stands still until `frame` adds to it. In real mode it is the steady clock's
// run since `start_`, shifted by `offsetMs` so that a change of mode does not turn time back.
std::int64_t SessionClock::milliseconds() const {
    if (!realTime) {
        return manualMs;
    }
    return offsetMs +
           std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_)
               .count();
}

// Keeps the secret in memory only. The answer is called before `store` returns, not later through
// the queue, and an empty one is skipped.
void MemoryCredentials::store(std::string secret, DoneAnswer answer) {
    secret_ = std::move(secret);
    if (answer) {
        answer(true);
    }
}

void MemoryCredentials::clear(DoneAnswer answer) {
    secret_.reset();
    if (answer) {
        answer(true);
    }
}

/// The window's painter, timed: what it spends is the GPU's share of a frame, not ours.
class BenchSession::TimingPainter final : public platform::Painter {
public:
    // Holds only a reference, so the window behind it must outlive this painter.
    explicit TimingPainter(platform::Painter& inner) : inner_(inner) {}
    platform::TextureId createTexture(const platform::Bitmap& pixels, bool smooth) override {
        return inner_.createTexture(pixels, smooth);
    }
    void destroyTexture(platform::TextureId texture) override { inner_.destroyTexture(texture); }
    void draw(const platform::FrameList& frame) override {
        const Clock::time_point start = Clock::now();
        inner_.draw(frame);
        // Adds up instead of overwriting, so several draws within one render are all counted;
        // `runFrame` sets it back to zero before each render.
        drawMs += msSince(start);
    }
    int outputWidth() const override { return inner_.outputWidth(); }
    int outputHeight() const override { return inner_.outputHeight(); }
    platform::Bitmap captureBackBuffer() override { return inner_.captureBackBuffer(); }

    double drawMs = 0;

private:
    platform::Painter& inner_;
};

/// The practice server's core behind its HTTP listener on loopback, one call at a time, as the
/// practice server program runs it.
class BenchSession::Server {
public:
    Server() : core_(practice::Options{.seed = 20260, .port = practicePort(), .clock = {}}) {
        const auto serve = [this](const httplib::Request& in, httplib::Response& out) {
            practice::Reply reply;
            {
                // The listener answers requests on threads of its own, and decks are stacked from
                // yet another thread. The lock lets one call at a time into the core; the reply is
                // sent on after it is released.
                std::lock_guard guard(lock_);
                reply = core_.handle({in.method, in.target, in.get_header_value("SOAPAction"), in.body,
                                      in.get_header_value("Content-Type")});
            }
            out.status = reply.status;
            out.set_content(reply.body, reply.contentType.c_str());
        };
        // Lets a new run bind the port straight after an earlier one, while old connections still
        // linger in TIME_WAIT.
        listener_.set_socket_options([](int sock) {
            int yes = 1;
            setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        listener_.Get(".*", serve);
        listener_.Post(".*", serve);
        // Bound here and not on the listening thread, so that a port already taken comes out of
        // the constructor as an exception.
        if (!listener_.bind_to_port("127.0.0.1", practicePort())) {
            throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(practicePort()));
        }
        listening_ = std::thread([this] { listener_.listen_after_bind(); });
    }
    ~Server() {
        // Stopping makes `listen_after_bind` return; only then can the join finish, and a thread
        // still joinable at its destruction would end the program.
        listener_.stop();
        listening_.join();
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    void stackNextDeck(const std::string& userId, int tableId, std::vector<practice::Card> cards) {
        std::lock_guard guard(lock_);
        core_.stackNextDeck(userId, tableId, std::move(cards));
    }

    /// In a process of its own: stacks the decks that lines of the form "<user> <table> <face>
    /// <rank>..." ask for, answering each with one byte, until the lines end.
    void serveLines(int lines, int answers) {
        // The line "bench01 3 1 2 2 4" stacks two cards for user bench01 at table 3: face 1 rank
        // 2, then face 2 rank 4. `fgets` returns null once the other end of the pipe is closed,
        // which ends the loop.
        std::FILE* in = ::fdopen(lines, "r");
        char line[512];
        while (in != nullptr && std::fgets(line, sizeof line, in) != nullptr) {
            std::istringstream fields(line);
            std::string userId;
            int tableId = -1;
            fields >> userId >> tableId;
            std::vector<practice::Card> cards;
            // Reads face and rank in pairs until the line runs out; a last number without a
            // partner is dropped.
            for (practice::Card card; fields >> card.face >> card.rank;) {
                cards.push_back(card);
            }
            stackNextDeck(userId, tableId, std::move(cards));
            const char done = 'k';
            // Written only after the deck is stacked: the client waits for this byte before it
            // goes on to bet.
            static_cast<void>(::write(answers, &done, 1));
        }
    }

private:
    practice::PracticeServer core_;
    std::mutex lock_;
    httplib::Server listener_;
    std::thread listening_;
};

BenchSession::BenchSession(platform::Rect windowSize, ServerPlace place)
    : home_(std::filesystem::temp_directory_path() / ("varno-bench-" + std::to_string(::getpid()))) {
    // The server comes first: the fork has to happen before the window and the services start
    // threads, and the client needs something to talk to from its first request.
    if (place == ServerPlace::OwnProcess) {
        startServerProcess();
    } else {
        server_ = std::make_unique<Server>();
    }
    // Kept apart so that a measure of the program's start can subtract the time that the server
    // took.
    serverSeconds_ = std::chrono::duration<double>(Clock::now() - serverStart_).count();

    std::filesystem::create_directories(home_);
    RG_Root::settings = varnoBuildSettings();
    platform::WindowOptions options;
    options.size = {static_cast<int>(windowSize.width), static_cast<int>(windowSize.height)};
    // The floor presents without waiting for the display, so the client does too: a present
    // that waits for the next vertical blank would make every frame cost a whole display
    // period, however little it draws. The program's own loop paces itself all the same.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    window_ = platform::Window::open(options);
    // The window is itself the painter that the program would draw with; `runFrame` renders
    // through this wrapper instead, to learn the painter's share.
    painter_ = std::make_unique<TimingPainter>(*window_);
    loop_ = std::make_unique<platform::FrameLoop>(*window_, queue_, clock_);
    http_ = std::make_unique<platform::CurlHttpClient>(queue_);
    stores_ = std::make_unique<platform::FileStores>(home_);
    native_ = std::make_unique<platform::SystemNativeServices>([this] { loop_->stop(); },
                                                               RG_Root::settings.version);
    audio_ = std::make_unique<platform::SdlAudio>(queue_);

    // Plain pointers to members of the session: they must stay valid for as long as the root
    // lives, which is why the destructor drops the root first.
    outside_.window = window_.get();
    outside_.clock = &clock_;
    outside_.wallClock = &wallClock_;
    outside_.random = &random_;
    outside_.http = http_.get();
    outside_.stores = stores_.get();
    outside_.credentials = &credentials_;
    outside_.native = native_.get();
    outside_.audio = audio_.get();
    VarnoMobileOstrel program(outside_, [] { return std::make_unique<DX_CoreMobile>(); });
    // The program object ends with this constructor; the root taken from it lives on in the
    // session.
    root_ = program.release();
}

// Forked before the window opens, while this process has no other thread: the server then holds
// nothing of the client's, nor the client anything of the server's. It ends when its lines do.
void BenchSession::startServerProcess() {
    // Two one-way pipes: `lines` carries the decks to the server's process, `answers` brings back
    // one byte when it listens and one for each deck.
    int lines[2];
    int answers[2];
    if (::pipe(lines) != 0 || ::pipe(answers) != 0) {
        throw std::runtime_error("cannot make the pipes to the practice server");
    }
    serverProcess_ = ::fork();
    if (serverProcess_ < 0) {
        throw std::runtime_error("cannot start the practice server's process");
    }
    // The child closes the ends it does not use. If it kept its copy of `lines[1]`, it would never
    // see the end of its own input and the parent would wait for it forever.
    if (serverProcess_ == 0) {
        ::close(lines[1]);
        ::close(answers[0]);
        int status = 0;
        try {
            Server server;
            const char listening = 'k';
            // Sent once the constructor has bound the port. If that throws, no byte is written,
            // and the parent sees the pipe close instead.
            static_cast<void>(::write(answers[1], &listening, 1));
            server.serveLines(lines[0], answers[1]);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "varno-bench-client: %s\n", error.what());
            status = 2;
        }
        // Leaves without running exit handlers or flushing the stdio buffers copied from the
        // parent, whose pending output would otherwise appear twice.
        std::_Exit(status);
    }
    ::close(lines[0]);
    ::close(answers[1]);
    serverLines_ = lines[1];
    serverAnswers_ = answers[0];
    char listening = 0;
    // Blocks until the child listens or has ended. The end can only be noticed because the parent
    // has closed its own copy of `answers[1]`, which makes `read` return 0.
    if (::read(serverAnswers_, &listening, 1) != 1) {
        throw std::runtime_error("the practice server's process did not start");
    }
}

BenchSession::~BenchSession() {
    // The root goes before the server and the members it points to, so nothing of the program
    // still runs when they are taken down.
    root_.reset();
    server_.reset();
    // Closing the pipe ends the child's loop and with it the process. The wait has to come after
    // the close, or both sides would wait for each other.
    if (serverProcess_ > 0) {
        ::close(serverLines_);
        ::close(serverAnswers_);
        ::waitpid(serverProcess_, nullptr, 0);
    }
    // With an error code `remove_all` reports a failure there instead of throwing, which a
    // destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
}

void BenchSession::setRealTime(bool on) {
    if (clock_.realTime == on) {
        return;
    }
    // The time goes on from where it stands, whichever clock runs ahead.
    const std::int64_t now = clock_.milliseconds();
    clock_.realTime = on;
    if (on) {
        // With manual time at 9000 and the real clock reading 4000, the offset grows by 5000 and
        // time goes on from 9000. If the real clock already reads 12000, the offset stays and time
        // jumps forward to 12000.
        clock_.offsetMs += std::max<std::int64_t>(0, now - clock_.milliseconds());
    } else {
        // Here the manual clock simply takes over the last real reading, so there is no jump.
        clock_.manualMs = now;
    }
}

// As the root's display frame, with each part timed and the painter's share apart.
FrameCost BenchSession::runFrame(std::int64_t nowMs) {
    FrameCost cost;
    // The first frame advances by 0, since there is no earlier time to subtract; after that, 1000
    // to 1016 gives 0.016 seconds.
    const double seconds = started_ ? static_cast<double>(nowMs - previousMs_) / 1000.0 : 0.0;
    started_ = true;
    previousMs_ = nowMs;
    platform::Stage& stage = *RG_Root::stage;

    Clock::time_point start = Clock::now();
    platform::Animator::shared().advance(seconds);
    cost.tweens = msSince(start);
    start = Clock::now();
    stage.advanceTime(seconds);
    cost.stage = msSince(start);
    // With an interval of 4 only the frames 4, 8, 12 and so on are drawn. The others have still
    // moved the tweens and the stage, and return with just those two times filled in.
    if (++frameCount_ % drawInterval_ != 0) {
        return cost;
    }
    // Marks the stage as changed, so that a scene standing still is drawn again as well.
    if (drawEveryFrame_) {
        stage.invalidate();
    }
    painter_->drawMs = 0;
    start = Clock::now();
    cost.drew = stage.render(*painter_);
    cost.paint = painter_->drawMs;
    // The render call covers both the flattening and the painter, so the painter's time is taken
    // off: 5 ms in all with 3 ms in `draw` leaves 2 ms.
    cost.flatten = msSince(start) - cost.paint;
    cost.drawCalls = stage.lastFrame().calls.size();
    if (cost.drew) {
        start = Clock::now();
        finishGpu();
        cost.finish = msSince(start);
    }
    if (followPeak_ && cost.drew) {
        const double resident = residentMiB();
        // The pictures' size is taken in the same frame as the highest resident size, so the two
        // figures belong together; on a tie the later frame counts.
        if (resident >= sampledPeakMiB_) {
            sampledPeakMiB_ = resident;
            picturesAtPeakMiB_ = static_cast<double>(window_->residentTextureBytes()) / (1024.0 * 1024.0);
        }
    }
    return cost;
}

// Reading a pixel back waits for every command before it, as the floor does.
void BenchSession::finishGpu() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    // The software driver makes no GL context to find the window by: the session has one.
    for (Uint32 id = 1; window == nullptr && id <= 16; ++id) {
        // SDL numbers its windows from 1, so trying the first few ids finds the session's window.
        window = SDL_GetWindowFromID(id);
    }
    SDL_Renderer* renderer = window != nullptr ? SDL_GetRenderer(window) : nullptr;
    if (renderer != nullptr) {
        std::uint32_t pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        // The pixel's value is not used; only the wait matters. The last argument is the row
        // length, 4 bytes for one ARGB pixel.
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }
}

FrameCost BenchSession::frame(std::int64_t ms) {
    setRealTime(false);
    // The clock moves before events and queued replies are handled, so their handlers already see
    // the time of the frame they belong to.
    clock_.manualMs += ms;
    window_->pumpEvents();
    if (!countAllocations_) {
        queue_.drain();
        return runFrame(clock_.manualMs);
    }
    // Two separate counts: first what the queued replies allocate, then what the frame itself
    // does. `marqueeAllocations` relies on this to set aside frames in which a reply arrived.
    HeapCount::begin();
    queue_.drain();
    const long handedIn = HeapCount::end();
    HeapCount::begin();
    FrameCost cost = runFrame(clock_.manualMs);
    cost.allocations = HeapCount::end();
    cost.handedInAllocations = handedIn;
    return cost;
}

void BenchSession::step(std::int64_t ms) {
    // A condition that never holds makes `stepUntil` use up the whole time. It runs in full steps,
    // so 1000 ms in steps of 16 takes 63 frames, or 1008 ms.
    stepUntil([] { return false; }, ms);
}

bool BenchSession::stepUntil(const std::function<bool()>& done, std::int64_t ms) {
    for (std::int64_t t = 0; t < ms; t += stepMs_) {
        if (done()) {
            return true;
        }
        frame(stepMs_);
        // A reply comes on the steady clock: give the workers a moment, as a real frame would.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Asked once more after the last frame, so a condition which that frame fulfilled still
    // counts, as does one that already holds when `ms` is 0.
    return done();
}

std::optional<FrameCost> BenchSession::turn() {
    setRealTime(true);
    std::optional<FrameCost> cost;
    // The loop decides whether this turn holds a frame; if it calls for none, the result stays
    // empty.
    loop_->turn([&](std::int64_t nowMs) { cost = runFrame(nowMs); });
    return cost;
}

void BenchSession::tapAt(float x, float y) {
    pressAt(x, y);
    releaseAt(x, y);
}

void BenchSession::pressAt(float x, float y) {
    // Callers give stage coordinates, but the stage takes touches in device coordinates. Press and
    // release use the same touch id, 0, so that they form one tap.
    RG_Root::stage->touchBegan(0, RG_Root::stage->toDevice({x, y}));
}

void BenchSession::releaseAt(float x, float y) {
    RG_Root::stage->touchEnded(0, RG_Root::stage->toDevice({x, y}));
}

bool BenchSession::tap(const std::string& label) {
    platform::DisplayObject* target = findLabel(*RG_Root::stage, label);
    // `findLabel` gives the text object itself, so the climb looks for the nearest button around
    // it. Without one, as a plain row of a list may be, the text itself is tapped.
    for (platform::DisplayObject* at = target; at != nullptr; at = at->parent()) {
        if (dynamic_cast<platform::Button*>(at) != nullptr) {
            target = at;
            break;
        }
    }
    if (target == nullptr) {
        return false;
    }
    const platform::Rect box = target->bounds(RG_Root::stage);
    // Aims at the middle of the box: x 100 and width 60 give 130. The touch goes to that point, so
    // true means that the label was found, not that something reacted.
    tapAt(box.x + box.width / 2, box.y + box.height / 2);
    return true;
}

void BenchSession::type(const std::string& text) {
    for (char c : text) {
        platform::KeyPress key;
        // One key press for each byte, so only ASCII text arrives as typed. The cast keeps a byte
        // above 127 from turning negative.
        key.charCode = static_cast<unsigned char>(c);
        RG_Root::stage->keyDown(key);
    }
}

std::string BenchSession::currentScreen() const {
    // Empty until a screen manager exists, which lets `logIn` ask from the very first frame.
    return RG_Root::screenManager != nullptr ? RG_Root::screenManager->currentAlias() : std::string();
}

bool BenchSession::logIn(const std::string& id) {
    userId_ = id;
    if (!stepUntil(
            [this] { return currentScreen() == "screen_login" && findLabel(*RG_Root::stage, "MASUK"); },
            10000)) {
        return false;
    }
    step(kSettleMs);
    tap("ID Pemain");
    type(id);
    tap("Kata Sandi");
    type("rahasia");
    tap("MASUK");
    step(kSettleMs);
    // The announcement and the nickname screen may or may not come, in this order, so each is
    // handled only when shown. Single taps are not checked: the screen reached at the end decides
    // the result.
    if (currentScreen() == "screen_announcement") {
        tap("OK");
        step(kSettleMs);
    }
    if (currentScreen() == "screen_nickname") {
        tap("Nama Samaran");
        type("Budi");
        tap("OK");
        step(kSettleMs);
        tap("OK");  // the notice that the nickname is saved
        step(kSettleMs);
    }
    return currentScreen() == "screen_main";
}

bool BenchSession::joinTable(const std::string& tableType, const std::string& tableName) {
    tapAt(20, 15);  // the menu button: the bar's first 40 points
    step(kSettleMs);
    bool ok = tap("DAFTAR MEJA");
    step(kSettleMs);
    // After the first label that is not found, `ok` stays false and the remaining taps by label
    // are skipped, while the steps still run.
    ok = ok && tap(tableType);
    step(kSettleMs);
    ok = ok && tap(tableName);  // selects the row
    step(kSettleMs);
    ok = ok && tap(tableName);  // and joins its table
    step(kSettleMs);
    return ok && table() != nullptr;
}

DX_ViewInGame* BenchSession::table() const {
    auto* main = dynamic_cast<DX_ScreenMain*>(RG_Root::screenManager->getScreen("screen_main"));
    auto* view = main != nullptr ? dynamic_cast<DX_ViewInGame*>(main->view("in_game")) : nullptr;
    // Null unless the player can see the table, so a view that exists but is hidden does not count
    // as seated.
    return view != nullptr && shown(*view) ? view : nullptr;
}

void BenchSession::stackNextDeck(std::vector<practice::Card> cards) {
    const std::string& id = RG_Root::MVC->modelGame.tableID();
    const int tableId = id.empty() ? -1 : std::stoi(id);
    if (server_ != nullptr) {
        server_->stackNextDeck(userId_, tableId, std::move(cards));
        return;
    }
    std::string line = userId_ + " " + std::to_string(tableId);
    for (const practice::Card& card : cards) {
        line += " " + std::to_string(card.face) + " " + std::to_string(card.rank);
    }
    line += "\n";
    char done = 0;
    // Waits for the answer byte, so the deck is in place before the caller bets. The line must
    // stay below the 512 bytes that the server's side reads at once, which a hand of seven cards
    // does easily.
    if (::write(serverLines_, line.data(), line.size()) != static_cast<ssize_t>(line.size()) ||
        ::read(serverAnswers_, &done, 1) != 1) {
        throw std::runtime_error("the practice server's process has gone");
    }
}

bool BenchSession::playRound(int bets, std::vector<practice::Card> cards,
                             const std::function<void(const FrameCost&)>& eachFrame) {
    DX_ViewInGame* view = table();
    if (view == nullptr) {
        return false;
    }
    auto takesABet = [view] {
        return view->buttonBet().enabled() && shown(view->buttonBet()) && !view->isBusy();
    };
    // The table may still be busy with the round before; a bet tapped too early would not be
    // taken.
    if (!stepUntil(takesABet, kSettleMs)) {
        return false;
    }
    stackNextDeck(std::move(cards));
    for (int i = 0; i < bets; ++i) {
        tap("BET");
        step(kDealtMs);
    }
    // Only a round of fewer than four bets gets a DEAL tap; after the fourth the script goes
    // straight on to the finish. The frames up to here are not passed to `eachFrame`.
    if (bets < 4) {
        tap("DEAL");
        step(kDealtMs);
    }
    return finishRound(eachFrame);
}

bool BenchSession::finishRound(const std::function<void(const FrameCost&)>& eachFrame) {
    DX_ViewInGame* view = table();
    if (view == nullptr) {
        return false;
    }
    auto takesABet = [view] {
        return view->buttonBet().enabled() && shown(view->buttonBet()) && !view->isBusy();
    };
    for (std::int64_t t = 0; t < kRoundMs; t += stepMs_) {
        // The presentation can stop until the player taps, so a waiting table is tapped on before
        // each check; otherwise the round would stand still until the time ran out.
        if (view->waitingForTap()) {
            tapAt(270, 160);
        }
        if (takesABet()) {
            return true;
        }
        const FrameCost cost = frame(stepMs_);
        if (eachFrame) {
            eachFrame(cost);
        }
    }
    return false;
}

std::string BenchSession::sectionShown() const {
    const DX_Theme* theme = RG_Root::themeManager->currentTheme();
    const auto& name = theme->winningHandName();
    // Empty while the name is hidden, so text left from an earlier round is not taken for the
    // present one.
    return shown(name) ? name.text() : std::string();
}

void BenchSession::changeTheme(const std::string& name) {
    RG_Root::themeManager->changeTheme(name);
}

}  // namespace bench
