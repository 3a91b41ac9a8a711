#pragma once

#include <functional>
#include <limits>
#include <memory>

namespace platform {

class Animator;
class Timeline;

/// What tweens and timelines share: a clock of their own that their parent timeline or an
/// animator advances, a delay, repeats and four callbacks. Animations are shared
/// (std::shared_ptr), because they are nested, moved and replaced while they run, even from
/// their own callbacks.
///
/// Time runs from 0 to `totalDuration()`: first the delay, then the runs, `repeatDelay`
/// apart. A step that passes several moments with callbacks runs each of them once, in the
/// order of their moments. Callbacks may add, replace, restart or kill anything, their own
/// animation included.
class Animation : public std::enable_shared_from_this<Animation> {
public:
    static constexpr double Forever = std::numeric_limits<double>::infinity();

    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;
    virtual ~Animation();

    /// One run, without delay or repeats, in seconds.
    virtual double duration() const = 0;
    /// Delay plus every run and repeat delay; Forever when it repeats forever.
    double totalDuration() const;

    double delay() const { return delay_; }
    Animation& setDelay(double seconds);
    /// How many times it runs again after the first run; -1 repeats forever.
    int repeatCount() const { return repeat_; }
    Animation& setRepeat(int count);
    Animation& setRepeatDelay(double seconds);
    /// Every other run goes backwards (tweens only: a timeline repeats forwards).
    Animation& setYoyo(bool yoyo);

    /// When the first run begins (after the delay).
    Animation& onStart(std::function<void()> f);
    /// After every advance that moved it, once its values are applied.
    Animation& onUpdate(std::function<void()> f);
    /// When a repeat begins.
    Animation& onRepeat(std::function<void()> f);
    /// When it reaches its end.
    Animation& onComplete(std::function<void()> f);

    /// Ties the animation to the lifetime of something else: once `life` has expired the
    /// animation does nothing at all, callbacks included.
    Animation& tie(std::weak_ptr<void> life);

    /// Position in seconds on its own clock, in [0, totalDuration()].
    double time() const { return time_; }

    /// Runs on from where it stands. Without a parent it runs on its animator (the shared
    /// one unless another was given); inside a timeline it runs when the timeline does.
    void play();
    void pause();
    bool paused() const { return paused_; }
    /// Back to its beginning without callbacks, then plays.
    void restart();
    /// Moves its clock to `seconds`; without `suppressCallbacks`, a forward move runs the
    /// callbacks it passes. A backward move never runs any.
    void seek(double seconds, bool suppressCallbacks = true);
    /// Plays from `seconds`, the callbacks before it not run.
    void playFrom(double seconds);
    /// Jumps to the end: tweens take their end values; no callback runs, here or inside.
    /// An animation that repeats forever jumps to the end of its current run.
    void jumpToEnd();
    /// Leaves its parent or animator for good: it never runs again.
    void kill();
    bool killed() const { return killed_; }

    /// Whether it runs now: not paused or killed, its parents running, and its clock past
    /// its start and before its end.
    bool isActive() const;
    bool finished() const { return time_ >= totalDuration(); }

    Timeline* parent() const { return parent_; }
    /// The animator it plays on when it has no parent.
    Animator& animator() const;
    void setAnimator(Animator& animator);

protected:
    Animation();

    /// Applies one run at `runTime` in [0, duration()] (already mirrored for yoyo).
    /// `restarted` is set when a new run began since the previous call.
    virtual void renderRun(double runTime, bool suppress, bool restarted) = 0;
    /// Called once, when the first run begins: tweens read their start values here.
    virtual void init() {}
    /// The earliest moment after `runTime` (in run coordinates) at which something inside
    /// happens that needs a step of its own; Forever when none.
    virtual double nextEventInRun(double runTime) const;
    /// Resets what is inside to the beginning, silently.
    virtual void resetChildren() {}
    /// Whether it or anything inside holds callbacks, so that a long step must stop at its events.
    virtual bool hasCallbacks() const;
    bool alive() const;

    /// Moves the clock forwards to `t`, stopping at every event on the way.
    void advanceTo(double t, bool suppress);
    /// Moves the clock to `t` in one go (the caller has stopped at the events on the way).
    void render(double t, bool suppress);
    /// The earliest event strictly after `t` on this animation's clock.
    double nextEvent(double t) const;
    /// Back to time 0 and not started, recursively and silently.
    void reset();

    static void fire(std::function<void()>& slot);

    /// Raised on every reset, seek, kill and re-parenting, so that a render interrupted by a
    /// callback can tell that the ground moved under it.
    unsigned epoch_ = 0;

private:
    friend class Timeline;
    friend class Animator;

    double cycle() const;
    void detach();

    double delay_ = 0;
    int repeat_ = 0;
    double repeatDelay_ = 0;
    bool yoyo_ = false;
    std::function<void()> onStart_, onUpdate_, onRepeat_, onComplete_;
    std::weak_ptr<void> life_;
    bool tied_ = false;

    double time_ = 0;
    bool started_ = false;
    bool completed_ = false;
    long long iteration_ = 0;
    double lastRunTime_ = 0;
    bool paused_ = false;
    bool killed_ = false;

    Timeline* parent_ = nullptr;
    double startInParent_ = 0;
    Animator* animator_ = nullptr;
    bool onAnimator_ = false;
};

}  // namespace platform
