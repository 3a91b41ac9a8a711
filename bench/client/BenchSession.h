#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Hand.h"
#include "PracticeServer.h"
#include "engine/base/RG_Platform.h"
#include "platform/base/Clock.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/display/Painter.h"
#include "platform/storage/CredentialStore.h"

namespace platform {
class CurlHttpClient;
class DisplayObject;
class FileStores;
class FrameLoop;
class SdlAudio;
class SystemNativeServices;
class Window;
}  // namespace platform
namespace httplib {
class Server;
}
class RG_Root;
class DX_ViewInGame;

namespace bench {

/// The program clock of a session: the steady clock while the session runs in real time,
/// or a count that the session moves on by hand, frame by frame, without waiting.
class SessionClock final : public platform::Clock {
public:
    std::int64_t milliseconds() const override;
    bool realTime = true;
    std::int64_t manualMs = 0;
    std::int64_t offsetMs = 0;  ///< Added to the steady clock, which may have fallen behind the hand.

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Remembers the secret for the run only; the system keyring has no place in a measure.
class MemoryCredentials final : public platform::CredentialStore {
public:
    void lookup(SecretAnswer answer) override { answer(secret_); }
    void store(std::string secret, DoneAnswer answer) override;
    void clear(DoneAnswer answer) override;

private:
    std::optional<std::string> secret_;
};

/// Where the time of one display frame went, in milliseconds.
struct FrameCost {
    double tweens = 0;   ///< The tween ticker.
    double stage = 0;    ///< The display list's clock: its animations and the frame step (updater).
    double flatten = 0;  ///< Building the frame list and comparing it with the last one.
    double paint = 0;    ///< The painter: the GPU calls and the present.
    double finish = 0;   ///< Waiting until the GPU has finished the frame.
    bool drew = false;
    std::size_t drawCalls = 0;
    /// Heap allocations of the frame itself, and of the work that the workers handed to the
    /// main thread before it (replies); both only while the session counts them.
    long allocations = 0;
    long handedInAllocations = 0;

    double own() const { return tweens + stage + flatten; }
    double total() const { return own() + paint + finish; }
};

/// Where the practice server runs: in the session's process, or in one of its own, so that
/// what the process holds is the client's alone, as the program's is.
enum class ServerPlace { ThisProcess, OwnProcess };

/// The whole client as the program builds it, on the real window, painter, HTTP and audio,
/// talking over loopback to the practice server behind its HTTP listener. The session plays
/// as a player does: by taps on what the stage shows.
class BenchSession {
public:
    /// `windowSize` zero opens the window as the program does.
    explicit BenchSession(platform::Rect windowSize = {}, ServerPlace place = ServerPlace::ThisProcess);
    ~BenchSession();
    BenchSession(const BenchSession&) = delete;
    BenchSession& operator=(const BenchSession&) = delete;

    /// One display frame `ms` after the last on the hand-moved clock, drawn at once.
    FrameCost frame(std::int64_t ms = 16);
    /// Lets `ms` pass in frames of 16 ms on the hand-moved clock.
    void step(std::int64_t ms);
    /// Frames until `done` holds, at most `ms`; answers whether it held.
    bool stepUntil(const std::function<bool()>& done, std::int64_t ms);
    /// One turn of the program's own loop on the steady clock: it sleeps until the frame is due.
    /// Answers the frame's cost once a frame ran.
    std::optional<FrameCost> turn();
    /// Switches between the steady clock and the hand-moved one; the time goes on from where it was.
    void setRealTime(bool on);
    /// Makes every following frame draw in full, even when nothing changed.
    void setDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    /// Counts the heap allocations of each following frame on the hand-moved clock.
    void setCountAllocations(bool on) { countAllocations_ = on; }
    /// Reads the resident memory after each frame drawn, and keeps the bytes of the pictures
    /// on the GPU in the frame where it stood highest.
    void setFollowPeak(bool on) { followPeak_ = on; }
    /// In MiB; 0 until a frame was drawn while following.
    double picturesAtPeakMiB() const { return picturesAtPeakMiB_; }
    /// For long runs whose figure does not depend on the frame rate: `step` moves the clock by
    /// `ms` a frame, and only every `drawn`-th frame is flattened and drawn.
    void setPace(std::int64_t ms, int drawn) {
        stepMs_ = ms;
        drawInterval_ = drawn;
    }

    /// Taps the button with this label, or the text itself; false when none is on screen.
    bool tap(const std::string& label);
    void tapAt(float x, float y);
    void pressAt(float x, float y);
    void releaseAt(float x, float y);
    /// Types into the field that has the focus.
    void type(const std::string& text);

    std::string currentScreen() const;
    /// From the start to the lobby, as a new player with this ID.
    bool logIn(const std::string& id);
    bool joinTable(const std::string& tableType, const std::string& tableName);
    /// The game table, when the main screen shows it.
    DX_ViewInGame* table() const;
    /// The next round at the table shown deals these cards first.
    void stackNextDeck(std::vector<practice::Card> cards);
    /// Places `bets` bets, dealing when they are fewer than four, and plays the round to its
    /// end; `eachFrame` sees every frame of the result.
    bool playRound(int bets, std::vector<practice::Card> cards,
                   const std::function<void(const FrameCost&)>& eachFrame = {});
    /// Plays the round that was dealt to its end, tapping where the table waits for a tap.
    bool finishRound(const std::function<void(const FrameCost&)>& eachFrame = {});
    /// The name of the result's section that the table shows, "" between sections.
    std::string sectionShown() const;
    void changeTheme(const std::string& name);

    /// How long the practice server took to start, which the program does not do.
    double serverSeconds() const { return serverSeconds_; }
    RG_Root& root() { return *root_; }
    platform::Window& window() { return *window_; }
    const std::string& userId() const { return userId_; }

private:
    class TimingPainter;
    class Server;
    void startServerProcess();
    FrameCost runFrame(std::int64_t nowMs);
    void finishGpu();

    std::filesystem::path home_;
    std::chrono::steady_clock::time_point serverStart_ = std::chrono::steady_clock::now();
    double serverSeconds_ = 0;
    std::unique_ptr<Server> server_;  ///< Null while the server runs in a process of its own.
    int serverProcess_ = -1;
    int serverLines_ = -1;  ///< The deck lines to that process, and its answers.
    int serverAnswers_ = -1;

    platform::MainThreadQueue queue_;
    SessionClock clock_;
    platform::SystemWallClock wallClock_;
    platform::SeededRandom random_;
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<TimingPainter> painter_;
    std::unique_ptr<platform::FrameLoop> loop_;
    std::unique_ptr<platform::CurlHttpClient> http_;
    std::unique_ptr<platform::FileStores> stores_;
    MemoryCredentials credentials_;
    std::unique_ptr<platform::SystemNativeServices> native_;
    std::unique_ptr<platform::SdlAudio> audio_;
    RG_Platform outside_;
    std::unique_ptr<RG_Root> root_;

    std::string userId_;
    bool drawEveryFrame_ = false;
    bool countAllocations_ = false;
    bool followPeak_ = false;
    double sampledPeakMiB_ = 0;
    double picturesAtPeakMiB_ = 0;
    std::int64_t stepMs_ = 16;
    int drawInterval_ = 1;
    long frameCount_ = 0;
    std::int64_t previousMs_ = 0;
    bool started_ = false;
};

}  // namespace bench
