/*
 * Places animations on a common clock and renders each at the run time minus its own start. add()
 * turns a Position into a start time, and renderRun() and nextEventInRun() translate between the
 * two clocks from then on. Callbacks may change the timeline while it renders, so removed pieces
 * leave null slots until rendering_ is back at 0. The length is cached, and a change to the pieces
 * must call forgetDuration(), which also clears the cache of each timeline around this one.
 */
#include "platform/tween/Timeline.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/tween/Animator.h"
#include "platform/tween/Tween.h"

namespace platform {

namespace {
// Slack in seconds for rounding when clocks are subtracted. A piece placed at 0.1 + 0.2 and a run
// time of 0.3 give a local time of about -5.6e-17, which must still count as started.
constexpr double Epsilon = 1e-9;
}

// Defined only here, so other files cannot construct a timeline directly, while make_shared can
// still use the public constructor.
struct Timeline::Private {};

Timeline::Timeline(const Private&) {}

// Pieces can outlive the timeline through other shared pointers, and their parent_ is a raw
// pointer.
Timeline::~Timeline() {
    for (auto& piece : pieces_) {
        if (piece) {
            piece->parent_ = nullptr;
        }
    }
}

std::shared_ptr<Timeline> Timeline::create(bool paused) {
    auto timeline = std::make_shared<Timeline>(Private{});
    if (paused) {
        timeline->paused_ = true;
    } else {
        Animator::shared().add(timeline);
    }
    return timeline;
}

Timeline& Timeline::add(std::shared_ptr<Animation> piece, Position position) {
    if (!piece) {
        return *this;
    }
    // Walks up the parents before anything is changed, so a refused piece stays where it was. A
    // cycle would make the walks over parents and durations endless.
    for (const Animation* up = this; up != nullptr; up = up->parent_) {
        if (up == piece.get()) {
            throw std::invalid_argument("a timeline cannot hold itself or its parent");
        }
    }
    piece->detach();
    double start = 0;
    switch (position.kind) {
        case Position::Kind::At:
            start = position.seconds;
            break;
        case Position::Kind::AfterEnd:
            // With a duration of 2 and an offset of -0.5 the piece starts at 1.5. After a piece
            // that repeats forever the start is infinite and is never reached.
            start = duration() + position.seconds;
            break;
        case Position::Kind::WithPrevious:
            start = (last_ != nullptr ? last_->startInParent_ : 0) + position.seconds;
            break;
    }
    piece->parent_ = this;
    piece->startInParent_ = start;
    ++piece->epoch_;
    last_ = piece.get();
    pieces_.push_back(std::move(piece));
    // Nothing starts before 0: an early piece moves everything later instead.
    if (start < 0) {
        // The new piece is already in the list and moves too: with a start of -0.5 it goes to 0,
        // and a piece that stood at 0 goes to 0.5.
        for (auto& p : pieces_) {
            if (p) {
                p->startInParent_ -= start;
            }
        }
    }
    // A timeline that had completed completes again after what was added.
    completed_ = false;
    forgetDuration();
    return *this;
}

Timeline& Timeline::call(std::function<void()> call, Position position) {
    // The tween is born on the shared animator; add() takes it off again before a step can run it
    // there.
    return add(Tween::delayedCall(0, std::move(call)), position);
}

void Timeline::remove(Animation& piece) {
    if (piece.parent_ == this) {
        drop(piece);
    }
}

void Timeline::drop(Animation& piece) {
    for (auto& p : pieces_) {
        if (p.get() == &piece) {
            // Keep the piece alive until this function is done with it.
            std::shared_ptr<Animation> keep = std::move(p);
            needsCompact_ = true;
            keep->parent_ = nullptr;
            ++keep->epoch_;
            if (last_ == &piece) {
                last_ = nullptr;
            }
            forgetDuration();
            break;
        }
    }
    // The piece may be destroyed by now, as `keep` has gone out of scope, so it must not be used
    // here.
    compact();
}

void Timeline::clear() {
    for (auto& p : pieces_) {
        if (p) {
            std::shared_ptr<Animation> keep = std::move(p);
            keep->parent_ = nullptr;
            ++keep->epoch_;
        }
    }
    needsCompact_ = true;
    last_ = nullptr;
    forgetDuration();
    compact();
}

void Timeline::forgetDuration() {
    // The end of an outer timeline depends on the lengths inside it, so the whole chain of parents
    // has to measure again.
    for (Timeline* around = this; around != nullptr; around = around->parent_) {
        around->durationKnown_ = false;
    }
}

void Timeline::compact() {
    if (rendering_ > 0 || !needsCompact_) {
        return;
    }
    std::erase_if(pieces_, [](const std::shared_ptr<Animation>& p) { return !p; });
    needsCompact_ = false;
}

std::size_t Timeline::size() const {
    return static_cast<std::size_t>(
        std::count_if(pieces_.begin(), pieces_.end(), [](const auto& p) { return p; }));
}

double Timeline::startOf(const Animation& piece) const {
    return piece.parent_ == this ? piece.startInParent_ : -1;
}

bool Timeline::hasActive() const {
    for (const auto& p : pieces_) {
        if (!p) {
            continue;
        }
        if (p->isActive()) {
            return true;
        }
        if (auto* inner = dynamic_cast<const Timeline*>(p.get()); inner != nullptr && inner->hasActive()) {
            return true;
        }
    }
    return false;
}

double Timeline::duration() const {
    if (durationKnown_) {
        return duration_;
    }
    double end = 0;
    for (const auto& p : pieces_) {
        if (p) {
            end = std::max(end, p->startInParent_ + p->totalDuration());
        }
    }
    duration_ = end;
    durationKnown_ = true;
    return end;
}

void Timeline::renderRun(double runTime, bool suppress, bool restarted) {
    if (restarted) {
        resetChildren();
    }
    // Read after the reset, so that a later difference means a callback moved, killed or
    // re-parented this timeline. The loop then stops, because its run time no longer holds.
    unsigned epoch = epoch_;
    ++rendering_;
    // By index: a callback may add pieces, which moves the vector.
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        std::shared_ptr<Animation> p = pieces_[i];
        if (!p || p->paused_ || p->killed_) {
            continue;
        }
        double local = runTime - p->startInParent_;
        if (local < -Epsilon) {
            continue;
        }
        double total = p->totalDuration();
        // Snaps to the exact end within the slack, so that a piece can complete despite rounding,
        // and lifts a slightly negative local time to 0.
        double target = local + Epsilon >= total ? total : std::max(0.0, local);
        // Nothing to do when the piece already stands at the target. At its end it must also have
        // completed, or its completion would be lost.
        if (p->started_ && p->time_ == target && (target < total || p->completed_)) {
            continue;
        }
        p->render(target, suppress);
        if (epoch != epoch_ || killed_) {
            break;
        }
    }
    --rendering_;
    compact();
}

double Timeline::nextEventInRun(double runTime) const {
    double best = Forever;
    for (const auto& p : pieces_) {
        if (!p || p->paused_ || p->killed_) {
            continue;
        }
        double local = runTime - p->startInParent_;
        // A piece not yet reached offers its start as the next event; one already begun offers its
        // own next event, moved to this clock. A start at 2 with an inner event at 0.5 gives 2.5.
        if (local + Epsilon < 0) {
            best = std::min(best, p->startInParent_);
        } else {
            best = std::min(best, p->startInParent_ + p->nextEvent(local));
        }
    }
    return best;
}

void Timeline::resetChildren() {
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        // Paused and killed pieces are reset too, although rendering skips them.
        if (auto& p = pieces_[i]) {
            p->reset();
        }
    }
}

bool Timeline::hasCallbacks() const {
    if (Animation::hasCallbacks()) {
        return true;
    }
    return std::any_of(pieces_.begin(), pieces_.end(), [](const auto& p) { return p && p->hasCallbacks(); });
}

}  // namespace platform
