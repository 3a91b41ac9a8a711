/*
 * Drives one animation along its own clock, which covers the delay, the runs and the gaps between
 * them. advanceTo() cuts a step at the moments nextEvent() reports, and render() turns each time
 * into a run number and a position in that run, draws it through renderRun() and fires the
 * callbacks. A callback may seek, restart or kill the animation it belongs to; such calls raise
 * `epoch_`, and the code underneath compares it after each callback and gives up its outdated
 * step. An animation is run either by a parent timeline or directly by an animator.
 */
#include "platform/tween/Animation.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "platform/tween/Animator.h"
#include "platform/tween/Timeline.h"

namespace platform {

namespace {
// Times that differ by less than this are the same moment; it absorbs the rounding of
// start times added up along nested timelines.
constexpr double Epsilon = 1e-9;
// A long step stops at each moment that holds a callback. This bounds the stops of one
// step, so that a mistake (a repeating timeline of almost no length) cannot hang a frame.
constexpr int MaxStopsPerStep = 100000;
}  // namespace

Animation::Animation() = default;

Animation::~Animation() = default;

double Animation::cycle() const {
    return duration() + repeatDelay_;
}

double Animation::totalDuration() const {
    double d = duration();
    if (d == Forever) {
        return Forever;
    }
    if (repeat_ < 0) {
        // Endless repeats of no length would never move on, so they count as a single run.
        return cycle() > 0 ? Forever : delay_ + d;
    }
    // A delay of 1, runs of 2, two repeats and gaps of 0.5 make 1 + 6 + 1 = 8: there is one gap
    // fewer than there are runs.
    return delay_ + d * (repeat_ + 1) + repeatDelay_ * repeat_;
}

// The timelines around keep their durations until a piece changes its length.
Animation& Animation::setDelay(double seconds) {
    delay_ = std::max(0.0, seconds);
    if (parent_ != nullptr) {
        parent_->forgetDuration();
    }
    return *this;
}
Animation& Animation::setRepeat(int count) {
    // Any negative count means repeating without end.
    repeat_ = std::max(-1, count);
    if (parent_ != nullptr) {
        parent_->forgetDuration();
    }
    return *this;
}
Animation& Animation::setRepeatDelay(double seconds) {
    repeatDelay_ = std::max(0.0, seconds);
    if (parent_ != nullptr) {
        parent_->forgetDuration();
    }
    return *this;
}
// Direction does not change the length, so the parent's duration stays valid.
Animation& Animation::setYoyo(bool yoyo) {
    yoyo_ = yoyo;
    return *this;
}
Animation& Animation::onStart(std::function<void()> f) {
    onStart_ = std::move(f);
    return *this;
}
Animation& Animation::onUpdate(std::function<void()> f) {
    onUpdate_ = std::move(f);
    return *this;
}
Animation& Animation::onRepeat(std::function<void()> f) {
    onRepeat_ = std::move(f);
    return *this;
}
Animation& Animation::onComplete(std::function<void()> f) {
    onComplete_ = std::move(f);
    return *this;
}
Animation& Animation::tie(std::weak_ptr<void> life) {
    life_ = std::move(life);
    tied_ = true;
    return *this;
}

bool Animation::alive() const {
    return !tied_ || !life_.expired();
}

Animator& Animation::animator() const {
    return animator_ != nullptr ? *animator_ : Animator::shared();
}

void Animation::setAnimator(Animator& animator) {
    if (animator_ == &animator) {
        return;
    }
    bool wasPlaying = onAnimator_;
    if (onAnimator_) {
        // Must come before the pointer changes, since animator() would otherwise name the new one.
        this->animator().detach(*this);
    }
    animator_ = &animator;
    if (wasPlaying) {
        animator.add(shared_from_this());
    }
}

void Animation::play() {
    paused_ = false;
    killed_ = false;
    // A piece whose timeline is over (or paused) would wait for ever: it plays on its own.
    if (parent_ != nullptr && !parent_->isActive()) {
        parent_->drop(*this);
    }
    // A finished animation stays put, unless something was added after its end.
    if (parent_ == nullptr && !onAnimator_ && (!finished() || !completed_)) {
        animator().add(shared_from_this());
    }
}

void Animation::pause() {
    // A piece of a timeline stays in its parent while paused; only an animator lets go of it.
    paused_ = true;
    if (onAnimator_) {
        animator().detach(*this);
    }
}

void Animation::restart() {
    reset();
    play();
}

void Animation::seek(double seconds, bool suppressCallbacks) {
    seconds = std::clamp(seconds, 0.0, totalDuration());
    if (seconds < time_) {
        // Time only runs forwards, so going back from 5 to 2 means starting again at 0 and
        // advancing to 2. That replay is silent, whatever the caller asked for.
        reset();
        suppressCallbacks = true;
    }
    if (seconds > 0) {
        ++epoch_;
        advanceTo(seconds, suppressCallbacks);
    }
}

void Animation::playFrom(double seconds) {
    seek(seconds, true);
    play();
}

void Animation::jumpToEnd() {
    double end = totalDuration();
    if (end == Forever) {
        double d = duration();
        // A run without end has no end to jump to, so nothing changes.
        if (d == Forever) {
            return;
        }
        long long run = started_ ? iteration_ : 0;
        end = delay_ + static_cast<double>(run) * cycle() + d;
    }
    // Detaching may release the last other owner; this keeps the object until the method returns.
    auto self = shared_from_this();
    ++epoch_;
    render(end, true);
    if (onAnimator_ && finished()) {
        animator().detach(*this);
    }
}

void Animation::kill() {
    // Not final: play() clears the mark.
    killed_ = true;
    ++epoch_;
    detach();
}

void Animation::detach() {
    if (parent_ != nullptr) {
        parent_->drop(*this);
    }
    if (onAnimator_) {
        animator().detach(*this);
    }
}

bool Animation::isActive() const {
    if (killed_ || paused_ || !alive() || finished()) {
        return false;
    }
    if (parent_ == nullptr) {
        return onAnimator_;
    }
    // A piece counts as active only once its parent has reached its start, and the parent must be
    // active itself, all the way up.
    return parent_->isActive() && parent_->lastRunTime_ + Epsilon >= startInParent_;
}

double Animation::nextEventInRun(double /*runTime*/) const {
    return Forever;
}

bool Animation::hasCallbacks() const {
    return onStart_ || onUpdate_ || onRepeat_ || onComplete_;
}

void Animation::fire(std::function<void()>& slot) {
    if (!slot) {
        return;
    }
    // The callback runs from a local: it may replace its own slot, or end the last owner of
    // this animation's other parts, while it runs. It goes back unless it was replaced.
    // Exchanged, not moved from: a moved-from std::function need not be empty.
    std::function<void()> call = std::exchange(slot, nullptr);
    call();
    if (!slot) {
        slot = std::move(call);
    }
}

void Animation::reset() {
    // Tells any render still under way that its state is gone. `initialized_` is left alone here,
    // so a restart does not by itself lead to a second init().
    ++epoch_;
    time_ = 0;
    started_ = false;
    completed_ = false;
    iteration_ = 0;
    lastRunTime_ = 0;
    resetChildren();
}

// Gives the next moment after `t` worth stopping at, on this animation's clock, or Forever at the
// end. With a delay of 1, runs of 2, gaps of 0.5, two repeats and an onRepeat, the stops are 1, 3,
// 3.5, 5.5, 6 and 8.
double Animation::nextEvent(double t) const {
    double total = totalDuration();
    if (t + Epsilon >= total) {
        return Forever;
    }
    if (t + Epsilon < delay_) {
        return delay_;
    }
    double best = total;
    double d = duration();
    double run = std::max(0.0, t - delay_);
    if (d == Forever) {
        return std::min(best, delay_ + nextEventInRun(run));
    }
    double c = cycle();
    if (c <= 0) {
        return best;
    }
    long long last = repeat_ < 0 ? LLONG_MAX : repeat_;
    // The tolerance puts a time just short of a boundary into the next run; otherwise the same
    // boundary would be reported again.
    auto iteration = static_cast<long long>(std::floor((run + Epsilon) / c));
    iteration = std::min(iteration, last);
    double base = delay_ + static_cast<double>(iteration) * c;
    double local = t - base;
    if (local + Epsilon < d) {
        double inner = nextEventInRun(std::max(0.0, local));
        if (inner < d) {
            best = std::min(best, base + inner);
        }
        if (repeatDelay_ > 0) {
            best = std::min(best, base + d);
        }
    }
    // Timelines restart their pieces at every repeat; tweens only need the moment for onRepeat.
    if (iteration < last && (onRepeat_ || hasCallbacks())) {
        best = std::min(best, base + c);
    }
    return best;
}

void Animation::advanceTo(double t, bool suppress) {
    auto self = shared_from_this();
    if (suppress || !hasCallbacks()) {
        // With nobody to call, the moments in between do not matter and one render is enough.
        render(t, suppress);
        return;
    }
    unsigned epoch = epoch_;
    for (int stops = 0; stops < MaxStopsPerStep; ++stops) {
        double next = nextEvent(time_);
        // Never goes back behind the current time, and lands exactly on `t` when the next event is
        // there or beyond.
        double step = next + Epsilon >= t ? t : std::max(next, time_);
        render(step, false);
        // A callback may have moved, paused, killed or orphaned the animation; the rest of the
        // step then no longer applies.
        if (epoch != epoch_ || killed_ || paused_ || step >= t || !alive()) {
            return;
        }
    }
    // Out of stops: the remaining time is covered in one silent jump.
    render(t, true);
}

void Animation::render(double t, bool suppress) {
    if (!alive()) {
        return;
    }
    double total = totalDuration();
    t = std::clamp(t, 0.0, total);
    double previous = time_;
    // Set before any callback runs, so callbacks see the new time.
    time_ = t;
    unsigned epoch = epoch_;
    // Pausing is not included: a render that is paused by its callback still completes, and
    // advanceTo() stops after it.
    auto interrupted = [&] {
        return epoch != epoch_ || killed_ || !alive();
    };

    bool begun = false;
    if (!started_) {
        if (t + Epsilon < delay_) {
            // Still in the delay: the clock has moved, but nothing is drawn and no callback fires.
            return;
        }
        started_ = true;
        begun = true;
        iteration_ = 0;
        lastRunTime_ = 0;
        if (!initialized_) {
            initialized_ = true;
            init();
        }
        if (!suppress) {
            fire(onStart_);
            if (interrupted()) {
                return;
            }
        }
    }

    double d = duration();
    double run = std::max(0.0, t - delay_);
    long long iteration = 0;
    double local = run;
    if (d != Forever) {
        double c = cycle();
        long long last = repeat_ < 0 ? LLONG_MAX : repeat_;
        if (c <= 0) {
            // Runs without length all end at once, and dividing by the cycle must be avoided.
            iteration = repeat_ < 0 ? 0 : last;
            local = d;
        } else if (t + Epsilon >= total) {
            iteration = last;
            // Set to the exact length, so rounding cannot leave the last run a hair short.
            local = d;
        } else {
            iteration = std::min(last, static_cast<long long>(std::floor((run + Epsilon) / c)));
            // During a gap the run is held at its end: with runs of 2 and gaps of 0.5, a time of
            // 2.2 gives 2.
            local = std::clamp(run - static_cast<double>(iteration) * c, 0.0, d);
        }
    }
    auto mirrored = [&](long long it, double x) {
        // On odd runs of length 2, position 0.5 is drawn as 1.5, so a yoyo with one repeat ends
        // where it began.
        return yoyo_ && it % 2 == 1 ? d - x : x;
    };

    bool restarted = false;
    if (iteration > iteration_) {
        // Finish the run that was under way, then begin the new one.
        if (lastRunTime_ < d) {
            lastRunTime_ = d;
            // Uses the old run number, because the direction may differ in the new run.
            renderRun(mirrored(iteration_, d), suppress, false);
            if (interrupted()) {
                return;
            }
        }
        iteration_ = iteration;
        restarted = true;
        if (!suppress) {
            // Fires once however many runs were crossed; it is the stops in advanceTo() that give
            // each repeat its own call.
            fire(onRepeat_);
            if (interrupted()) {
                return;
            }
        }
    }
    lastRunTime_ = local;
    renderRun(mirrored(iteration_, local), suppress, restarted);
    if (interrupted()) {
        return;
    }
    // Rendering the same time again is no update, except when it is the render that starts the
    // animation.
    if (!suppress && (t != previous || begun)) {
        fire(onUpdate_);
        if (interrupted()) {
            return;
        }
    }
    if (t >= total) {
        if (!completed_) {
            // Set before the callback and kept while the time stays at the end, so rendering the
            // end again does not fire it twice.
            completed_ = true;
            if (!suppress) {
                fire(onComplete_);
            }
        }
    } else {
        // The end may have moved away since, for instance when a repeat was added, and can then be
        // completed anew.
        completed_ = false;
    }
}

}  // namespace platform
