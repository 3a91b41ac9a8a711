/*
 * Steps a list of shared animations and then a list of raw animatable pointers by the seconds the
 * caller passes to advance(). Callbacks run inside that step and may add, remove or clear entries,
 * so both lists are walked by index and a removed entry only leaves a null slot. compact() erases
 * those slots once the outermost advance() has ended. The onAnimator_ flag of an animation is
 * changed together with its place in the list.
 */
#include "platform/tween/Animator.h"

#include <algorithm>

#include "platform/tween/Tween.h"

namespace platform {

Animator::~Animator() {
    for (auto& a : animations_) {
        if (a) {
            a->onAnimator_ = false;
            if (a->animator_ == this) {
                a->animator_ = nullptr;
            }
        }
    }
}

Animator& Animator::shared() {
    static Animator ticker;
    return ticker;
}

// Leaves the old place first, so that the animation does not end up listed twice. The flags are
// overwritten, so adding a paused or killed animation sets it going again. When added during
// advance() it lands behind the count taken there and waits for the next step.
void Animator::add(std::shared_ptr<Animation> animation) {
    if (!animation) {
        return;
    }
    animation->detach();
    animation->animator_ = this;
    animation->paused_ = false;
    animation->killed_ = false;
    animation->onAnimator_ = true;
    animations_.push_back(std::move(animation));
}

void Animator::remove(Animation& animation) {
    if (animation.onAnimator_ && &animation.animator() == this) {
        detach(animation);
    }
}

bool Animator::contains(const Animation& animation) const {
    return std::any_of(animations_.begin(), animations_.end(),
                       [&](const auto& a) { return a.get() == &animation; });
}

void Animator::detach(Animation& animation) {
    for (auto& a : animations_) {
        if (a.get() == &animation) {
            std::shared_ptr<Animation> keep = std::move(a);
            keep->onAnimator_ = false;
            needsCompact_ = true;
            break;
        }
    }
    compact();
}

void Animator::compact() {
    if (advancing_ > 0 || !needsCompact_) {
        return;
    }
    std::erase_if(animations_, [](const auto& a) { return !a; });
    std::erase(animatables_, nullptr);
    needsCompact_ = false;
}

void Animator::advance(double seconds) {
    if (seconds < 0) {
        seconds = 0;
    }
    ++advancing_;
    const std::size_t animationCount = animations_.size();
    for (std::size_t i = 0; i < animationCount; ++i) {
        // This copy keeps the animation alive while its own callbacks take it out of the list.
        std::shared_ptr<Animation> a = animations_[i];
        if (!a) {
            continue;
        }
        a->advanceTo(a->time_ + seconds, false);
        // Finished, dead or moved away during its own step: it leaves the clock.
        if (a->onAnimator_ && animations_[i] == a && ((a->finished() && a->completed_) || !a->alive())) {
            // The slot test matters when a callback has added the animation again: it then sits in
            // a later slot, and detaching it here would end the new play.
            detach(*a);
        }
    }
    // Counted after the animations have run, so an animatable added by one of their callbacks
    // already moves in this step.
    const std::size_t animatableCount = animatables_.size();
    for (std::size_t i = 0; i < animatableCount; ++i) {
        if (Animatable* p = animatables_[i]) {
            p->advanceTime(seconds);
        }
    }
    --advancing_;
    compact();
}

std::shared_ptr<Animation> Animator::delayedCall(double seconds, std::function<void()> call) {
    std::shared_ptr<Animation> tween = Tween::delayedCall(seconds, std::move(call));
    add(tween);
    return tween;
}

void Animator::add(Animatable& animatable) {
    if (std::find(animatables_.begin(), animatables_.end(), &animatable) == animatables_.end()) {
        animatables_.push_back(&animatable);
    }
}

void Animator::remove(Animatable& animatable) {
    auto it = std::find(animatables_.begin(), animatables_.end(), &animatable);
    if (it != animatables_.end()) {
        *it = nullptr;
        needsCompact_ = true;
        compact();
    }
}

void Animator::clear() {
    for (auto& a : animations_) {
        if (a) {
            std::shared_ptr<Animation> keep = std::move(a);
            keep->onAnimator_ = false;
        }
    }
    std::fill(animatables_.begin(), animatables_.end(), nullptr);
    needsCompact_ = true;
    compact();
}

std::size_t Animator::size() const {
    return static_cast<std::size_t>(
        std::count_if(animations_.begin(), animations_.end(), [](const auto& a) { return a; }));
}

}  // namespace platform
